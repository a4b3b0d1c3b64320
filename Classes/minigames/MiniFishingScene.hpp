#pragma once

#include "engine/base/Vec2.hpp"
#include "minigames/MiniBaseLayer.hpp"

#include <array>
#include <vector>

namespace eng {
class Scale9Sprite;
class Scene;
class Sprite;
namespace ui {
class Widget;
}
} // namespace eng
class Fish;

// The fish kinds: coins, seconds lost, seconds gained.
enum FISH_KIND { FISH_KIND_COIN = 0, FISH_KIND_TIME_LOSS = 1, FISH_KIND_TIME_GAIN = 2 };

// One row of the fish table.
struct _FishData {
    int id;
    const char* picture;
    float crossingTime;
    int kind;
    // Coins, or seconds.
    int value;
    float hookAnchorX;
    float hookAnchorY;
    float hookRotation;
    // Multiplies the reel-in time.
    float reelFactor;
};

// Fishing (game 2): a hook swings from the boat; a tap casts it along the rope and it reels in
// the first fish it meets. Coin fish pay coins, time fish add or take seconds; 120 seconds to
// reach the target.
class MiniFishingScene : public MiniBaseLayer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_Game_Fishing.json";
    static constexpr const char* kFrames = "Minigames/Fishing/Fishing.plist";
    static constexpr const char* kBubbles = "Minigames/Fishing/effect_diaoyu_paopao.plist";
    static constexpr const char* kRopePicture = "Minigames/Fishing/fishrope.png";
    static constexpr int kPlayTime = 120;
    static constexpr int kPhaseCountIn = 0;
    static constexpr int kPhaseReady = 1;
    static constexpr int kPhaseHookOut = 2;
    static constexpr int kCastTag = 1000;
    static constexpr int kReelTag = 1001;
    static constexpr float kClockInterval = 1.0f;
    static constexpr float kWaveInterval = 2.0f;
    static constexpr float kCastLength = 800.0f;
    static constexpr float kRestLength = 100.0f;
    static constexpr float kCastTime = 3.0f;
    static constexpr int kLaneRedraws = 20;
    static const std::array<_FishData, 9> fishLevelDatas;

    // Autoreleased; null when the game cannot be made.
    static eng::Scene* createScene();
    // The row for a draw in 0 .. 99, by the fish's chances.
    static int fishIdForRoll(long roll);

    // Loads the frames and the two time animations.
    MiniFishingScene();
    void onExit() override;
    void refresh() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    void startGame() override;
    // A tap; false (not claimed) unless the rope is ready.
    bool cast();
    void makeWave();

    int getTimeLeft() const { return _timeLeft; }
    void setTimeLeft(int seconds) { _timeLeft = seconds; }
    int getWave() const { return _wave; }
    eng::Scale9Sprite* getRope() const { return _rope; }
    eng::Sprite* getHook() const { return _hook; }
    Fish* getHookedFish() const { return _hookedFish; }
    const eng::Vec2& getOrigin() const { return _origin; }
    const eng::Vec2& getCatchPoint() const { return _catchPoint; }
    // The hook's tip in this layer's space.
    eng::Vec2 hookTip() const;
    // The live fish, oldest first.
    std::vector<Fish*> getLiveFish() const;
    unsigned int getRopeSound() const { return _ropeSound; }
    bool isRopeSoundOn() const { return _ropeSoundOn; }

protected:
    void createUI() override;
    void replaceWithNewGame() override;
    void countInOver() override;

private:
    void fitToWindow(eng::ui::Widget* root);
    void createBoat(eng::ui::Widget* root);
    void createBubbles(eng::ui::Widget* root);
    void createRope();
    void swingRope();
    void clockTick();
    void launchFish(int index);
    void addTimeAnimation(Fish* fish, int kind);
    float drawLane(float height);
    void frameTick();
    void pullBack();
    void catchFish(Fish* fish);
    void payOut();
    void hookHome();
    void loopRopeSound();
    void stopRopeSound();
    void flash();
    void changeTime(int seconds);
    void removeFinishedFish();
    void removeFish(Fish* fish);

    int _timeLeft = kPlayTime;
    int _wave = 0;
    eng::Sprite* _boat = nullptr;
    eng::Scale9Sprite* _rope = nullptr;
    eng::Sprite* _hook = nullptr;
    Fish* _hookedFish = nullptr;
    eng::Vec2 _origin;
    eng::Vec2 _catchPoint;
    unsigned int _ropeSound = 0;
    bool _ropeSoundOn = false;
    float _lastY = 0.0f;
    float _lastHalfHeight = 0.0f;
    eng::ui::Widget* _labelTime = nullptr;
    eng::ui::Widget* _labelCoin = nullptr;
};
