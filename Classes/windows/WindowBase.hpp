#pragma once

#include "data/WindowsPathTbl.hpp"
#include "engine/events/Event.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/ui/Widget.hpp"
#include "platform/SoundManage.hpp"

#include <functional>
#include <string>

namespace eng {
class Action;
class EventListenerKeyboard;
class FiniteTimeAction;
class RenderTexture;
class SkeletonAnimation;
class Touch;
namespace ui {
class Layout;
}
} // namespace eng

// The base of every window: a full-screen layer built from a UI layout file, registered under
// its window type, hearing the back key, and owning what the cooking steps share — the Return,
// Next, Refresh and OK buttons, a layer that swallows touches while a result animation plays,
// the "well done" skeleton with its fireworks, and reusable button and pop-up animations (their
// steps, names and z-orders are in WindowRecipes.hpp).
//
// Lifecycle: the registry constructs a window (keyboard listening starts), the derived init
// builds its layout, showWindow adds it to the running scene and calls update(), and a step
// change removes it; the destructor stops listening and writes the texture report to log.txt.
class WindowBase : public eng::Layer {
public:
    using TouchEventType = eng::ui::Widget::TouchEventType;
    // The twinkle on Next once a choice is made.
    static constexpr int kShowNextTag = 10001;
    static constexpr int kShowNextZOrder = 10;

    WindowBase();
    ~WindowBase() override;

    using eng::Layer::update;
    virtual void reset() {}
    // Refreshes the window's content when it is shown.
    virtual void update() {}
    // The window's picture for the share image, or null.
    virtual eng::RenderTexture* getPictureRender() = 0;
    virtual void hideMenu() {}
    virtual void showMenu() {}
    virtual int getWindowType() const { return _windowType; }
    virtual void setWindowType(int type) { _windowType = type; }
    virtual eng::ui::Widget* getMLayout() const { return _layout; }
    virtual void setMLayout(eng::ui::Widget* layout) { _layout = layout; }
    void onEnterTransitionDidFinish() override {}
    // Leaving the window stops the looping sound it plays.
    void onExit() override;

    // Keys, while the window runs.
    virtual void onKeyPressed(eng::KeyCode key, eng::Event* event);
    virtual void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // Buttons.
    void showBtnOK();
    void hideBtnOK();
    void btnOKCallBack(eng::Ref* sender, TouchEventType event);
    void showBtnReturnAndNext();
    void hideBtnReturnAndNext();
    void initSwallowTouchLayout();
    void showSwallowTouchLayout();
    void hideSwallowTouchLayout();

    // Result animations.
    void initSkAni();
    void playWellDonwAni();
    void playGreatAni();
    void playFrozenAni();
    void playNotFrozenAni();
    void hideSkAni();
    void playFireworksPartActionAndGoToNextScene();
    void addRandPart(const std::string& name);

    // Reusable actions; a null node does nothing.
    static void ButtonAction(eng::Node* node);
    static void PulseNode(eng::Node* node, float scaleUp, float scaleBack, float duration, bool repeatForever,
                          bool stopFirst);
    static eng::FiniteTimeAction* genBounceShowAction();
    static eng::FiniteTimeAction* genBounceDisappearAction();
    static void NodeElasticAppear(eng::Node* node, const std::function<void()>& callback, float delay);
    static void NodeElasticDisAppear(eng::Node* node, const std::function<void()>& callback, float delay);
    static void scaleInToNodeAction(float delay, eng::FiniteTimeAction* first, float upTime, float backTime,
                                    float after, eng::FiniteTimeAction* last, eng::Node* node);

    // Opens the mini-games over the running step, 1 second later; a second request before they
    // return does nothing. Their return restarts the play music.
    void gotoMiniGameScene();
    void popupSavePictureSuccessMsgBox();

    bool isBtnActive() const { return _btnActive; }
    bool isLoopSoundPlaying() const { return _loopSoundPlaying; }
    bool isMiniGamePending() const { return _miniGamePending; }
    void setStepSucceeded(bool succeeded) { _stepSucceeded = succeeded; }
    eng::SkeletonAnimation* getWellDoneSkeleton() const { return _skWellDone; }
    eng::ui::Layout* getSwallowTouchLayout() const { return _swallowTouchLayout; }

protected:
    // Reads the layout file of the row, makes it the window's layout and adds it; null (logged)
    // when the file cannot be read.
    eng::ui::Widget* loadLayout(EWINDOW_INDEX index);
    // The layout's descendant of that name, or null, which counts as missing content.
    eng::ui::Widget* findWidget(const std::string& name) const;
    // The same for a widget only some layouts have: its absence is not missing content.
    eng::ui::Widget* findOptionalWidget(const std::string& name) const;
    // Stretches the layout's "bg" over the screen as the fitting rule says.
    void fitBackground() const;
    // A window-sized picture of the layout as the window shows it, centred on the window, for
    // getPictureRender; blank without a layout. Autoreleased; null when it cannot be made.
    eng::RenderTexture* pictureOfLayout() const;
    // Plays the press sound (4) when a touch on the button begins, if asked, and runs onEnded when
    // it ends on the button. A missing button is skipped.
    static void bindButton(eng::ui::Widget* button, std::function<void()> onEnded, bool pressSound = true);
    // Shows or hides a node that may be missing from the layout.
    static void setNodeVisible(eng::Node* node, bool visible);
    // Spreads a node's y as the screen is taller than the design; a missing node is skipped.
    static void scaleYByScreen(eng::Node* node);
    // Brightens an arrow and lets it take touches, or dims it and lets touches pass.
    static void setArrowActive(eng::ui::Widget* arrow, bool active);
    // Goes on from a finished step: scene 8 after jam stirring, else the next step.
    static void goOnFromFinishedStep();
    // A cooking step's buttons from the layout: Return and the back key leave the step by
    // `leave` (the previous scene when it is empty), Next (hidden) shows the next scene, OK
    // (hidden, in the layouts that have one) goes on from the finished step; "Image_WellDone" is fitted to the screen's height
    // and hidden.
    void bindStepButtons(std::function<void()> leave = {});
    // The back key of a cooking step: while the buttons are active and Return shows, it acts as
    // Return once (the buttons go inactive and Return stops taking touches).
    void leaveStepOnBackKey(eng::KeyCode key);
    // Shows or hides Return together with the menu overlay's list.
    void setStepMenuVisible(bool visible);
    // A swallowing one-by-one touch listener on the target (scene-graph priority); a cancelled
    // touch ends as a lift does, so nothing stays held when the system takes the finger away.
    static void listenToTouches(eng::Node* target, std::function<bool(eng::Touch*)> began,
                                std::function<void(eng::Touch*)> moved,
                                std::function<void(eng::Touch*)> ended);
    // pictureOfLayout with the Return button left out of the picture.
    eng::RenderTexture* pictureOfLayoutWithoutReturn() const;
    // Shows Next with its twinkle (tag kShowNextTag), once; without the effect file Next still shows.
    void addPartOnMenuNext();
    // Starts the window's looping sound (one at a time: the sound manager remembers the newest).
    void playLoopSound(RES_SOUND_ID id);
    // Stops the window's looping sound if it plays one; a sound another window started is left alone.
    void stopLoopSound();

    eng::ui::Widget* _btnNext = nullptr;
    eng::ui::Widget* _btnReturn = nullptr;
    eng::ui::Widget* _btnRefresh = nullptr;
    eng::ui::Widget* _btnOK = nullptr;
    bool _stepSucceeded = true;
    eng::SkeletonAnimation* _skWellDone = nullptr;
    bool _btnActive = true;
    int _windowType = -1;
    eng::ui::Widget* _layout = nullptr;
    bool _miniGamePending = false;
    eng::ui::Layout* _swallowTouchLayout = nullptr;

private:
    std::function<void()> _leaveStep;
    bool _loopSoundPlaying = false;

    void onWellDoneStart();
    void onWellDoneEnd(const std::string& animationName);
    void onWellDoneEvent(const std::string& eventName, int intValue, const std::string& stringValue);
    void playResultAnimation(const char* animationName);
    void onMiniGameResult(int result);

    eng::EventListenerKeyboard* _keyboardListener = nullptr;
};
