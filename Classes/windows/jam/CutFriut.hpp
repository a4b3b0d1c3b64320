#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

namespace eng {
class Touch;
namespace ui {
class ImageView;
}
} // namespace eng

// The fruit cutting step (window type 11, scene 10): the chosen jam's fruit lies on the board in
// three pieces with two blinking cut lines. The player drags the knife onto a line; the knife
// then cuts along it by itself and the outer piece tips away. Both lines cut, praise and
// fireworks lead to the jam stirring.
class CutFriut : public WindowBase {
public:
    static constexpr float kKnifeSpeed = 1200.0f; // points per second, to and from a cut
    static constexpr float kStrokeSpeed = 200.0f; // points per second along a line
    static constexpr float kCutTilt = 45.0f;
    static constexpr float kPieceTilt = 24.0f;
    static constexpr int kLeftCutZOrder = 3;
    static constexpr int kRightCutZOrder = 1;
    static constexpr int kKnifeZOrder = 5;
    static constexpr float kRestScale = 1.8f;

    CutFriut();
    ~CutFriut() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void ImgKnifCallBack(eng::Ref* sender, TouchEventType event);
    void checkCollisionKnife();
    void playCutDownAction(const eng::Vec2& top, const eng::Vec2& bottom, const eng::Vec2& knifePos);
    void checkSecondKnifeFace();
    void moveKnifeToInitPos();
    void playTipAction();
    void playLineTipAction();
    void stopOneLineTipAction();
    void stopLineTipAction();
    void playRotatLeftFruitAction();
    void playRotatRightFruitAction();
    void photoSetting(bool show);

    // The jam being made: the flavour tag modulo 100.
    static int jamType();

    bool isBusy() const { return _busy; }
    bool isLeftCut() const { return _leftCutDone; }
    bool isRightCut() const { return _rightCutDone; }
    eng::ui::ImageView* getKnife() const { return _knife; }
    eng::ui::ImageView* getLeftPiece() const { return _leftPiece; }
    eng::ui::ImageView* getMiddlePiece() const { return _middlePiece; }
    eng::ui::ImageView* getRightPiece() const { return _rightPiece; }
    eng::ui::ImageView* getLeftLine() const { return _leftLine; }
    eng::ui::ImageView* getRightLine() const { return _rightLine; }
    eng::ui::Widget* getFruitPanel() const { return _fruitPanel; }

private:
    eng::ui::ImageView* findImage(const std::string& name) const;
    static eng::Rect lineRect(const eng::ui::Widget* line);
    void showKnifeFrame(const char* frame);
    void endCut();

    bool _busy = false;
    bool _leftCutDone = false;
    bool _rightCutDone = false;
    eng::Vec2 _knifeHome;
    eng::Vec2 _lastTouch;
    eng::Vec2 _leftKnifePos;
    eng::Vec2 _rightKnifePos;
    eng::ui::ImageView* _knife = nullptr;
    eng::ui::ImageView* _leftPiece = nullptr;
    eng::ui::ImageView* _middlePiece = nullptr;
    eng::ui::ImageView* _rightPiece = nullptr;
    eng::ui::ImageView* _leftLine = nullptr;
    eng::ui::ImageView* _rightLine = nullptr;
    eng::ui::Widget* _fruitPanel = nullptr;
    eng::ui::Widget* _leftTop = nullptr;
    eng::ui::Widget* _leftBottom = nullptr;
    eng::ui::Widget* _rightTop = nullptr;
    eng::ui::Widget* _rightBottom = nullptr;
    eng::Rect _leftLineRect;
    eng::Rect _rightLineRect;
};
