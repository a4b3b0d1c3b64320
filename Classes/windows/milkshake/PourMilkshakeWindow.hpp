#pragma once

#include "windows/WindowBase.hpp"

class BlenderTool;
class SkHand;
namespace eng {
struct Acceleration;
class SkeletonAnimation;
} // namespace eng

// The pouring step (window type 8, scene 7): the chosen glass stands on the counter, the
// machine's jug slides in above it and a shake pours the milkshake, which rises in the glass;
// the great animation then leads on.
class PourMilkshakeWindow : public WindowBase {
public:
    static constexpr int kHandZOrder = 10;
    static constexpr float kSlideInTime = 0.5f;

    PourMilkshakeWindow();
    // The accelerometer goes off and the shake detector forgets its reference.
    ~PourMilkshakeWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void photoSetting() {}

    void initUI();
    void initBlenderTool();
    void initMilkshake();
    void refreshGlass();
    // When the machine has arrived: the tilt hint and the accelerometer.
    void waitShakeDevice();
    void growUpMilkshake();

    // Borrowed; null before init.
    BlenderTool* getBlenderTool() const { return _blenderTool; }
    eng::SkeletonAnimation* getMilkshake() const { return _skMilkshake; }
    SkHand* getSkHand() const { return _skHand; }
    bool hasPoured() const { return _poured; }

private:
    void onAcceleration(const eng::Acceleration& reading);
    void onMilkshakeEnd(int trackIndex, const std::string& animationName);

    eng::ui::Widget* _glass = nullptr;
    BlenderTool* _blenderTool = nullptr;
    eng::SkeletonAnimation* _skMilkshake = nullptr;
    SkHand* _skHand = nullptr;
    bool _poured = false;
};
