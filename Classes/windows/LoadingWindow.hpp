#pragma once

#include "windows/BaseLoadingWindow.hpp"
#include "windows/TitlePreloader.hpp"

// The first loading screen (window type 0): while its bar fills it reads the title screen's
// files a piece a frame; when the bar is full it opens the title screen.
class LoadingWindow : public BaseLoadingWindow {
public:
    static constexpr const char* kPreloadTimerKey = "preloadTitle";

    bool init() override;

protected:
    void onBarFull() override;

private:
    void preloadTitlePiece();

    TitlePreloader _titlePreloader;
};
