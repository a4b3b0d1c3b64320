#pragma once

#include "windows/BaseLoadingWindow.hpp"

// The first loading screen (window type 0): when its bar is full it opens the title screen.
class LoadingWindow : public BaseLoadingWindow {
protected:
    void onBarFull() override;
};
