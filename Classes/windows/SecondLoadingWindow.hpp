#pragma once

#include "windows/BaseLoadingWindow.hpp"

// The loading screen after the title (window type 2, scene 1): it loads the atlas of row 2 while
// it lives and leads on to the fridge gate.
class SecondLoadingWindow : public BaseLoadingWindow {
public:
    SecondLoadingWindow();
    ~SecondLoadingWindow() override;

protected:
    void onBarFull() override;
};
