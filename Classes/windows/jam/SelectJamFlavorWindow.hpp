#pragma once

#include "windows/WindowBase.hpp"

class SkGlassJamBase;
class SkHand;

namespace eng {
class Touch;
namespace ui {
class ImageView;
}
} // namespace eng

// The jam flavour step (window type 9, scene 8): the milkshake glass under a shelf of eight jam
// jars. Touching an empty jar asks whether to make that jam and starts the jam steps; when they
// are done the made jar grows full, and touching a full jar pours its jam over the milkshake and
// brings up Next, which leads to decoration. The jars belong to the jar manager: the window
// places them on every visit and lets go of them on every exit.
class SelectJamFlavorWindow : public WindowBase {
public:
    static constexpr int kHandZOrder = 10;
    static constexpr int kJarZOrder = 5;
    static constexpr int kPouringJarZOrder = 8;
    static constexpr float kPourX = 390.0f;
    static constexpr float kPourY = 550.0f;
    static constexpr float kPourMoveSpeed = 1200.0f; // points per second
    static constexpr float kNextAfterPour = 3.0f;    // seconds after the pour animation starts
    static constexpr float kMilkshakeFadeIn = 5.0f;

    SelectJamFlavorWindow();
    ~SelectJamFlavorWindow() override;

    // The drink with the jam of the jar of that place tag poured over it.
    static std::string pourPictureOf(int jarTag);

    bool init() override;
    void onExit() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    // The sequence the selected jar pours by: over the glass, the pour, and Next 3 s after it
    // starts.
    void pourJam();
    // Makes the selected jar's flavour and goes to the jam ingredients.
    void gotoNextScene();

    SkGlassJamBase* getSelectedJar() const { return _selectedJar; }
    SkHand* getHand() const { return _hand; }

private:
    void initUI();
    void initSkGlassJam();
    void addTouchListenerWithSelf();
    void refreshGlass();
    void startPour(SkGlassJamBase* jar);
    // Clears the jars and the play, then the scene before.
    void leaveForPreviousScene();

    SkGlassJamBase* _selectedJar = nullptr;
    eng::ui::ImageView* _milkshake = nullptr;
    eng::ui::ImageView* _milkshakeBack = nullptr;
    SkHand* _hand = nullptr;
};
