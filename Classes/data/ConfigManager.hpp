#pragma once

#include "vex/Singleton.hpp"

// Loads every JSON table once at start-up, in a fixed order.
class ConfigManager : public vex::Singleton<ConfigManager> {
public:
    void loadConfig();
    void clearConfig();
};
