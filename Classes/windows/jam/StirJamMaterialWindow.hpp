#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

class Batter;
class Blender;
class SkCookingTools;
class SkHand;
class Stirrer;

namespace eng {
class Touch;
namespace ui {
class ImageView;
}
} // namespace eng

// The jam stirring step (window type 12, scene 11): pieces of the chosen fruit fall into the
// bowl, then the hand whisk or the electric mixer stirs them in. Only time with the tool in the
// bowl counts (for the whisk, only while it moves); after six seconds the tool goes home and the
// well-done sequence leads back to the jam flavours.
class StirJamMaterialWindow : public WindowBase {
public:
    static constexpr float kStirTime = 6.0f;
    static constexpr float kIdleTime = 5.0f;
    static constexpr int kMixerEffectTag = 10020;
    static constexpr int kLeftWallSplashTag = 100008;
    static constexpr int kRightWallSplashTag = 100009;
    static constexpr int kFallingFruit = 5;
    static constexpr float kWallMargin = 20.0f;
    static constexpr float kMixerFloor = 125.0f;
    static constexpr float kWhiskFloor = 90.0f;

    StirJamMaterialWindow();
    ~StirJamMaterialWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void initSkeletonAni();
    void initDropImgFruit();
    void initTools();
    void initSkHand();
    void playDorpFruitAction();
    void playFadeInDropFruit();
    void playReminderMoveTool();
    void playReminderStirMaterial();
    void stopReminderStirMaterial();
    void setSkToolPos(const eng::Vec2& delta);
    void checkCollisionAndMoveTool();
    void checkTouchMove(float dt);
    void cutdownTime(float dt);
    void cutDownIdleTime(float dt);
    void moveToolToInitPos();
    void moveToolToInitPosEnd();
    void playSkeletonAni();
    void pauseSkeletonAni();
    void resumSkeletonAni();
    void addStirPart();
    void removeStirPart();
    void addManulaStirLeftPart();
    void addManulaStirRightPart();
    void playStirSound();
    void stopStirSound();

    // The particle file of a tool effect for the jam type: stem + "0" + (9 - type) + ".plist".
    static std::string particleFileOf(const std::string& stem, int jamType);

    bool isStirring() const { return _stirring; }
    bool isFinished() const { return _finished; }
    bool isTouchListening() const { return _touchListening; }
    float getRemainingStirTime() const { return _remainingStirTime; }
    float getIdleTime() const { return _idleTime; }
    Batter* getBatter() const { return _batter; }
    Stirrer* getWhisk() const { return _whisk; }
    Blender* getMixer() const { return _mixer; }
    SkCookingTools* getCurTool() const { return _curTool; }
    eng::ui::Widget* getBowl() const { return _bowl; }
    const eng::Rect& getCollisionRect() const { return _collisionRect; }

private:
    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void addTouchListener();
    bool toolTouchesBowl() const;
    bool isWhisk() const;
    void addSplash(const std::string& stem, int tag, float x);
    int jamType() const;

    bool _stirring = false;
    bool _returning = false;
    float _remainingStirTime = kStirTime;
    float _idleTime = kIdleTime;
    eng::ui::Widget* _electricPlace = nullptr;
    eng::ui::Widget* _whiskPlace = nullptr;
    eng::ui::Widget* _bowl = nullptr;
    eng::ui::Widget* _collisionPanel = nullptr;
    eng::Rect _collisionRect;
    bool _bowlStarted = false;
    std::vector<eng::ui::ImageView*> _fallingFruit;
    Batter* _batter = nullptr;
    Blender* _mixer = nullptr;
    Stirrer* _whisk = nullptr;
    SkCookingTools* _curTool = nullptr;
    SkHand* _hand = nullptr;
    bool _finished = false;
    eng::Vec2 _lastToolPos;
    bool _touchListening = false;
};
