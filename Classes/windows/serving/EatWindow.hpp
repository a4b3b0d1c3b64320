#pragma once

#include "windows/WindowBase.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

class GraphicsBoard;
class SkHand;

namespace eng {
class SkeletonAnimation;
class Sprite;
class TrackEntry;
namespace ui {
class ImageView;
class LoadingBar;
} // namespace ui
} // namespace eng

// The last step of a play: the decorated milkshake in its cup. The decorations are stamped into
// two drawing boards; after a "ready" / "go" count-in every tap bites a hole into both for ten
// seconds. With less than a tenth left the child taps the straw and the drink is drunk; with more,
// "not good" and a retry. How much is left is counted from the boards' pixels, once at "go" and
// once a second after that.
class EatWindow : public WindowBase {
public:
    static constexpr float kTurnTime = 10.0f; // seconds
    static constexpr int kCrumbsTag = 100006;
    // The RGBA textures of the visible size that opening makes: each board's black base and drawing.
    static constexpr std::size_t kBoardTextures = 4;

    EatWindow();
    ~EatWindow() override;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    eng::RenderTexture* getPictureRender() override;

    // Read by tests and the storyboard.
    GraphicsBoard* getFrontBoard() const { return _frontBoard; }
    GraphicsBoard* getBackBoard() const { return _backBoard; }
    eng::SkeletonAnimation* getMilkshake() const { return _milkshake; }
    SkHand* getHand() const { return _hand; }
    int getCoveredCount() const { return _coveredCount; }
    int getEatenThreshold() const { return _eatenThreshold; }
    float getTimeLeft() const { return _timeLeft; }
    bool isTurnStarted() const { return _turnStarted; }

private:
    void initUI();
    GraphicsBoard* addBoard(const char* panelName);
    void initMilkshake();
    void initGlass();
    // Stamps the play state's decorations into the boards (over what they hold) and makes both
    // boards erasers.
    void refreshDecorations();
    void startTipBobbing();
    void playStartAction();
    void onGo();
    void onCountInDone();
    void countDown(float dt);
    void stopTurn();
    void bite(const eng::Vec2& worldPoint);
    void pointAtStraw();
    void skipTurn();
    void drink();
    void onMilkshakeEnd(const eng::TrackEntry& entry);
    void retry();
    // The covered pixels of both boards in the counted window.
    int measureCovered();
    static bool hasDecorations();

    GraphicsBoard* _frontBoard = nullptr;
    GraphicsBoard* _backBoard = nullptr;
    eng::ui::Widget* _panelFront = nullptr;
    eng::ui::Widget* _panelBack = nullptr;
    eng::ui::ImageView* _tips = nullptr;
    eng::ui::ImageView* _number = nullptr;
    eng::ui::Widget* _rotate = nullptr;
    eng::ui::Widget* _numberBack = nullptr;
    eng::ui::LoadingBar* _timeBar = nullptr;
    eng::ui::ImageView* _glass = nullptr;
    eng::ui::Widget* _milkshakeReference = nullptr;
    eng::ui::ImageView* _sucker = nullptr;
    eng::SkeletonAnimation* _milkshake = nullptr;
    SkHand* _hand = nullptr;
    int _coveredCount = 0;
    int _eatenThreshold = 0;
    // The boards' read-back, kept from one measurement to the next: a fresh picture-sized buffer
    // costs more to map and free than to fill.
    std::vector<std::uint8_t> _readBack;
    float _timeLeft = kTurnTime;
    bool _turnStarted = false;
};
