#pragma once

#include "windows/WindowBase.hpp"
#include "windows/milkshake/StateMachine.hpp"

#include <memory>

class BlenderTool;
class FaceLoadingBar;
class SkHand;
namespace eng {
struct Acceleration;
class EventListenerAcceleration;
class Touch;
} // namespace eng

// The blending step (window type 6, scene 5): tap the machine's lid, shake the ice in, shake the
// mix in, press the button to blend and press again while the face bar smiles. Stopping too
// early or too late shows a result and lets the player try again; stopping in time ends the step.
class MakeMilkshakeWindow : public WindowBase {
public:
    static constexpr int kBarZOrder = 10;
    static constexpr int kHandZOrder = 10;
    static constexpr const char* kNormalFace = "kaoxiang_btn_zhengchang_.png";
    static constexpr const char* kHappyFace = "kaoxiang_btn_weixiao_.png";
    static constexpr const char* kUnhappyFace = "kaoxiang_btn_weiqv_.png";

    MakeMilkshakeWindow();
    // The accelerometer goes off and the shake detector forgets its reference, so that a later
    // visit starts from a closed machine.
    ~MakeMilkshakeWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void photoSetting() {}

    // Borrowed children of the layout; null before init.
    virtual BlenderTool* getBlenderTool() const { return _blenderTool; }
    virtual void setBlenderTool(BlenderTool* machine) { _blenderTool = machine; }
    virtual FaceLoadingBar* getFaceLoadingBar() const { return _faceLoadingBar; }
    virtual void setFaceLoadingBar(FaceLoadingBar* bar) { _faceLoadingBar = bar; }
    virtual SkHand* getSkHand() const { return _skHand; }
    virtual void setSkHand(SkHand* hand) { _skHand = hand; }
    StateMachine<MakeMilkshakeWindow>& getStateMachine() { return *_stateMachine; }
    // Whether the motor was stopped on the happy face; the button does nothing afterwards.
    bool hasBlendedInTime() const { return _blendedInTime; }

    void initUI();
    void initFaceLoadingBar();
    void initBlenderTool();
    void initSkHand();
    void remindClickCover();
    void remindRotateDevice();
    void waitShakeDevice();

    // The lid opens once; the state moves on when it has finished opening.
    void openCover();
    void pourIce();
    void pourMilkshake();
    // A press on the button while the machine waits: the motor and the bar start.
    void startBlending();
    void blenderIceAndMilkshake();
    void stopBlenderIceAndMilkshake();
    void playRemindClickBtnOnOff();
    void stopRemindClickBtnOnOff();

private:
    void addTouchListener();
    bool onTouchBegan(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    eng::Vec2 toMachineSpace(eng::Touch* touch) const;
    void onAcceleration(const eng::Acceleration& reading);
    // A pour stops listening for shakes and the hint, and plays on the machine.
    void beginPour(int machineIndex);
    void onBodyAnimationEnd(int trackIndex, const std::string& animationName);
    void onBowlAnimationEnd(int trackIndex, const std::string& animationName);
    void onFaceTurnsHappy();
    void onFaceTurnsUnhappy();
    // The motor stopped, by the button or a full bar.
    void judgeBlending();
    void retry(bool frozen);
    void bindButtons();

    BlenderTool* _blenderTool = nullptr;
    FaceLoadingBar* _faceLoadingBar = nullptr;
    SkHand* _skHand = nullptr;
    std::unique_ptr<StateMachine<MakeMilkshakeWindow>> _stateMachine;
    eng::EventListenerAcceleration* _accelerationListener = nullptr;
    bool _blendedInTime = false;
};
