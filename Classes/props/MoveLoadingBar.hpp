#pragma once

#include "engine/scene/Sprite.hpp"

#include <functional>
#include <string>

namespace eng {
class FiniteTimeAction;
namespace ui {
class LoadingBar;
}
} // namespace eng

// A progress bar that fills by itself, one percentage point per frame, up to the target it is
// given; on arrival it drops a burst at the fill's edge and calls its end listener. Built from up
// to four sprite frames: background, trough, fill and the rim drawn over the fill.
class MoveLoadingBar : public eng::Sprite {
public:
    static constexpr float kPercentPerFrame = 1.0f;
    static constexpr int kBurstTag = 100001;

    // Frame names; empty background, top or back names leave that picture out. Autoreleased;
    // null when it cannot be made.
    static MoveLoadingBar* create(const std::string& barTextureName, const std::string& bgName,
                                  const std::string& topName, const std::string& backName);
    bool init(const std::string& barTextureName, const std::string& bgName, const std::string& topName,
              const std::string& backName);
    bool init() override;

    void setEndListener(std::function<void()> listener) { _endListener = std::move(listener); }
    // Fills towards the target from what the fill shows now, replacing any earlier target. The
    // end is reported through the end listener only: the action is not used.
    void moveLoadingToPercent(float targetPercent, eng::FiniteTimeAction* callback = nullptr);
    void update(float dt) override;

    // Children; borrowed, null when left out.
    virtual eng::Sprite* getLoadingBarBg() const { return _loadingBarBg; }
    virtual void setLoadingBarBg(eng::Sprite* sprite) { _loadingBarBg = sprite; }
    virtual eng::Sprite* getLoadingBarTop() const { return _loadingBarTop; }
    virtual void setLoadingBarTop(eng::Sprite* sprite) { _loadingBarTop = sprite; }
    virtual eng::Sprite* getLoadingBarBack() const { return _loadingBarBack; }
    virtual void setLoadingBarBack(eng::Sprite* sprite) { _loadingBarBack = sprite; }
    virtual eng::ui::LoadingBar* getLoadingBarMove() const { return _loadingBarMove; }
    virtual void setLoadingBarMove(eng::ui::LoadingBar* bar) { _loadingBarMove = bar; }

private:
    // A sprite of the frame as a child, or nothing for an empty name.
    eng::Sprite* addFramePicture(const std::string& frameName, int zOrder);
    void dropBurst();

    eng::Sprite* _loadingBarBg = nullptr;
    eng::Sprite* _loadingBarTop = nullptr;
    eng::Sprite* _loadingBarBack = nullptr;
    eng::ui::LoadingBar* _loadingBarMove = nullptr;
    std::string _bgName;
    std::string _topName;
    std::string _backName;
    std::string _barTextureName;
    float _currentPercent = 0.0f;
    float _targetPercent = 0.0f;
    std::function<void()> _endListener;
};
