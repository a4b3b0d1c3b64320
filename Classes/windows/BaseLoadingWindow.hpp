#pragma once

#include "windows/WindowBase.hpp"

namespace eng {
namespace ui {
class LoadingBar;
}
} // namespace eng

// What both loading screens share: the layout of row 0 with its "ProgressBar", the looping mascot,
// and a bar that fills by a fixed step every frame (not by time), so at 60 frames per second it
// is full on the 125th frame. Each screen says where the full bar leads.
class BaseLoadingWindow : public WindowBase {
public:
    static constexpr float kPercentPerFrame = 0.8f;
    static constexpr const char* kGrowTimerKey = "growUpLoadingBar";

    bool init() override;
    eng::RenderTexture* getPictureRender() override { return nullptr; }

    void initUI();
    void initSkAni();
    void growUpLoadingBar(float dt);
    void skAniEventListener(int trackIndex, const std::string& eventName, int intValue);


protected:
    // Runs once, on the frame the bar is full.
    virtual void onBarFull() = 0;

    eng::ui::LoadingBar* _progressBar = nullptr;

private:
    float _percent = 0.0f;
};
