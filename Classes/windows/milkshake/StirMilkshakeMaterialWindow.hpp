#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

namespace eng {
class Touch;
}
class Blender;
class SkCookingTools;
class SkHand;
class Stirrer;

// The stirring step (window type 5, scene 4): the player stirs the bowl with the whisk or the
// electric mixer until six seconds of stirring have counted (the whisk only while it moves, the
// mixer all the time it is in the bowl); the tool goes home and the well-done sequence follows.
class StirMilkshakeMaterialWindow : public WindowBase {
public:
    static constexpr float kStirTime = 6.0f;
    static constexpr float kIdleTime = 5.0f;
    static constexpr float kWallMargin = 20.0f;
    static constexpr float kMixerFloor = 125.0f;
    static constexpr float kWhiskFloor = 90.0f;
    static constexpr int kRightSplashTag = 100008;
    static constexpr int kLeftSplashTag = 100009;
    static constexpr int kMixerEffectTag = 10020;
    static constexpr int kStandZOrder = 1;
    static constexpr int kSoundMixer = 2;
    static constexpr int kSoundWhisk = 12;

    StirMilkshakeMaterialWindow();
    ~StirMilkshakeMaterialWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void initSkeletonAni();
    void initTools();
    void initSkHand();
    void initTouchListener();
    void playReminderMoveTool();

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    bool isInBowl() const { return _inBowl; }
    bool isInputLocked() const { return _inputLock; }
    bool isFinished() const { return _finished; }
    float getStirTimeLeft() const { return _stirTimeLeft; }
    float getIdleTimeLeft() const { return _idleTimeLeft; }
    const eng::Rect& getBowlArea() const { return _bowlArea; }
    Stirrer* getStirrer() const { return _stirrer; }
    Blender* getBlender() const { return _blender; }
    SkCookingTools* getHeldTool() const { return _heldTool; }
    SkHand* getHand() const { return _hand; }
    eng::ui::Widget* getBowlBack() const { return _bowlBack; }
    eng::SkeletonAnimation* getContentSkeleton() const { return _content; }

private:
    bool pickUp(SkCookingTools* tool, SkCookingTools* other);
    // Moves the held tool by the delta, kept inside the bowl's walls and above its floor while
    // it stirs there.
    void setSkToolPos(const eng::Vec2& delta);
    void splash(bool rightWall);
    bool touchesBowl(SkCookingTools* tool) const;
    void checkCollisionAndMoveTool();
    void startStirring();
    void stopStirring();
    void resumeContent();
    void pauseContent();
    void playStirSound();
    void stopStirSound();
    void checkWhiskMoving(float dt);
    void countStirring(float dt);
    void countIdle(float dt);
    void startSchedule(const char* key, void (StirMilkshakeMaterialWindow::*step)(float));
    void moveToolToInitPos();
    void onToolHome();
    // The tools that could be made.
    std::vector<SkCookingTools*> tools() const;

    bool _inBowl = false;
    bool _inputLock = false;
    float _stirTimeLeft = kStirTime;
    float _idleTimeLeft = kIdleTime;
    eng::Rect _bowlArea;
    bool _contentStarted = false;
    eng::ui::Widget* _bowlBack = nullptr;
    eng::ui::Widget* _whiskHome = nullptr;
    eng::SkeletonAnimation* _content = nullptr;
    Stirrer* _stirrer = nullptr;
    Blender* _blender = nullptr;
    SkCookingTools* _heldTool = nullptr;
    SkHand* _hand = nullptr;
    bool _finished = false;
    eng::Vec2 _lastToolPos;
};
