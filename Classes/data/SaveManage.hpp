#pragma once

#include "vex/Singleton.hpp"

#include <string>

// Ids of the settings the game keeps between launches.
enum SAVE_ID {
    SAVE_ID_IS_SOUND_ON = 1,
};

// The key of each save id in the settings store.
class SaveMapping {
public:
    // "" for an id without a key.
    static std::string getSaveKey(SAVE_ID id);
};

// Typed access to the engine's settings store by save id. Setters write and flush at once.
// An id without a key reads its default and writes nothing (with a log line).
class SaveManage : public vex::Singleton<SaveManage> {
public:
    int getIntSave(SAVE_ID id, int defaultValue);
    void setIntSave(SAVE_ID id, int value);
    float getFloatSave(SAVE_ID id, float defaultValue);
    void setFloatSave(SAVE_ID id, float value);
    bool getBoolSave(SAVE_ID id, bool defaultValue);
    void setBoolSave(SAVE_ID id, bool value);
};
