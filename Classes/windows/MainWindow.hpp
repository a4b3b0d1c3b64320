#pragma once

#include "engine/skeleton/SkeletonBounds.hpp"
#include "windows/WindowBase.hpp"

namespace eng {
class Touch;
namespace ui {
class Button;
}
} // namespace eng

// The title screen (window type 1, scene 0): the animated girl, clouds and logo, the big start
// button that begins a play, and small buttons for sharing, rating, the sound switch and the
// parents' page. The back key asks the host to leave the game.
class MainWindow : public WindowBase {
public:
    static constexpr int kStartEffectTag = 1001;
    static constexpr int kWingsEffectTag = 10012;
    static constexpr int kMagicEffectTag = 10013;

    MainWindow();
    ~MainWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void addSkStart();
    void addAniLogo();
    void addGirlAni();
    void addAniCloud();
    void addTouchListenerWithSelf();

    bool isStartLocked() const { return _startLocked; }
    eng::SkeletonAnimation* getStartSkeleton() const { return _skStart; }
    // The start button's outline in the start skeleton's coordinates; null without one.
    const eng::Polygon* getStartPolygon() const { return _startPolygon; }

private:
    void bindButtons();
    void showSoundButtons(bool soundOn);
    void onStartEnded(int trackIndex, const std::string& animationName);
    bool onTouchBegan(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void onBackgroundEvent(const std::string& name, int intValue);
    void onLogoEvent(const std::string& name, int intValue, const std::string& stringValue);

    eng::ui::Widget* _btnShare = nullptr;
    eng::ui::Widget* _btnRate = nullptr;
    eng::ui::Widget* _btnSoundOn = nullptr;
    eng::ui::Widget* _btnSoundOff = nullptr;
    eng::ui::Widget* _btnForParent = nullptr;
    eng::SkeletonAnimation* _skStart = nullptr;
    eng::SkeletonBounds _startBounds;
    const eng::Polygon* _startPolygon = nullptr;
    bool _startLocked = false;
    eng::SkeletonAnimation* _skBackground = nullptr;
    eng::SkeletonAnimation* _skLogo = nullptr;
};
