#pragma once

#include "engine/base/Rect.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Widget.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

#include <string>
#include <vector>

namespace eng::ui {
class ImageView;
}

// One decoration piece on the milkshake: an invisible container centred on its picture, with a
// ring around it. A free piece is dragged by its picture and scaled and turned by its ring, which
// wiggles while shown and hides after 2 s without use; dragged off every allowed zone it falls
// and ends. Back pieces stand still and take no touches. Every piece lists itself with the
// decoration manager while it is set up and leaves the list when it ends.
class Decorative : public eng::Sprite {
public:
    using TouchEventType = eng::ui::Widget::TouchEventType;

    static constexpr const char* kTouchEndMessage = "WindowDecorativeTouchEnd";
    static constexpr const char* kCardFallDownMessage = "WindowDecCardFallDown";
    static constexpr const char* kHandleIdleFrame = "ani_zhuangshi_btn_1.png";
    static constexpr const char* kHandleBusyFrame = "ani_zhuangshi_btn_2.png";
    static constexpr float kHandleIdleTime = 2.0f;
    static constexpr float kMaxScale = 2.0f;
    // Below this a piece could no longer be seen or grabbed.
    static constexpr float kMinScale = 0.1f;
    static constexpr float kFallTime = 0.6f;
    static constexpr float kFallDistance = 800.0f;

    // The piece of that kind (6 to 10) showing the picture file, not yet on a parent;
    // autoreleased, or null for another kind.
    static Decorative* create(const std::string& fileName, EDECORATIVE_TYPE kind);
    using eng::Sprite::init;
    bool init(const std::string& fileName, EDECORATIVE_TYPE kind);
    bool init() override;
    ~Decorative() override;

    virtual std::string getStrFileName() const { return StrFileName; }
    virtual void setStrFileName(const std::string& fileName) { StrFileName = fileName; }
    virtual eng::ui::ImageView* getImgDec() const { return ImgDec; }
    virtual void setImgDec(eng::ui::ImageView* picture) { ImgDec = picture; }
    // The allowed zones, in the parent's space; empty lets the piece go anywhere.
    virtual std::vector<eng::Rect> getVecRectCheckCollision() const { return VecRectCheckCollision; }
    virtual void setVecRectCheckCollision(const std::vector<eng::Rect>& zones) {
        VecRectCheckCollision = zones;
    }
    virtual EDECORATIVE_TYPE getDecorativeType() const { return DecorativeType; }
    // Whether the picture is being dragged.
    virtual bool getIsTouching() const { return IsTouching; }
    virtual int getColorTag() const { return ColorTag; }
    virtual void setColorTag(int tag) { ColorTag = tag; }

    // Shows the ring (idle look), wiggling, with the 2 s idle countdown.
    void showImgChange();
    // Hides the ring and posts kTouchEndMessage, also when it was hidden already.
    void hideImgChange();
    // Stops the ring's wiggle and countdown and gives it the busy look, before the piece is taken away.
    void clearAction();
    void imgDecCallBack(eng::Ref* sender, TouchEventType event);
    void imgChangeCallBack(eng::Ref* sender, TouchEventType event);

    eng::ui::ImageView* getImgChange() const { return _imgChange; }
    eng::ui::ImageView* getImgChangeArea() const { return _imgChangeArea; }

private:
    void runImgChangeAction();
    void hideImgChangeWhenOverIdleTime(float dt);
    void checkCollision();
    void fallDown();
    void setScaleWithPos(const eng::Vec2& point);
    void setRotateWithPos(const eng::Vec2& start, const eng::Vec2& point);
    void checkGestureType(const eng::Vec2& motion);
    void checkQuadrant(const eng::Vec2& offset);
    void checkRotateDirection(const eng::Vec2& motion);
    void checkFirstQuadrantRotateDirection(const eng::Vec2& motion);
    void checkSecondQuadrantRotateDirection(const eng::Vec2& motion);
    void checkThirdQuadrantRotateDirection(const eng::Vec2& motion);
    void checkFourthQuadrantRotateDirection(const eng::Vec2& motion);
    // A touch's world point in the space of the piece's position.
    eng::Vec2 toParentSpace(const eng::Vec2& worldPoint) const;
    void scheduleIdleCheck();
    void unscheduleIdleCheck();

    float _handleIdleTime = 0.0f;
    bool _canTouch = true;
    eng::Vec2 _lastDragPos;
    std::string StrFileName;
    eng::ui::ImageView* ImgDec = nullptr;
    std::vector<eng::Rect> VecRectCheckCollision;
    EDECORATIVE_TYPE DecorativeType = EDECORATIVE_TYPE_FREE;
    bool IsTouching = false;
    int ColorTag = 0;
    eng::Vec2 _lastChangePos;
    eng::ui::ImageView* _imgChange = nullptr;
    eng::ui::ImageView* _imgChangeArea = nullptr;
    int _gestureType = 0;
    int _quadrant = 0;
    int _rotateDirection = 0;
};
