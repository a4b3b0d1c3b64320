#pragma once

#include <cstddef>

namespace eng {
class FiniteTimeAction;
}

// The animation recipes and placements the windows share, as named steps: the step windows and
// the tests take their durations, scales, eases, names and z-orders from here.
namespace WindowRecipes {

enum class Ease { Linear, In, InOut, ElasticOut };

// Scales to (x, y) in `duration` seconds; `rate` is the power of In and InOut.
struct ScaleStep {
    float duration;
    float x;
    float y;
    Ease ease = Ease::Linear;
    float rate = 1.0f;
};

// A pressed button squashes, stretches and comes back.
inline constexpr ScaleStep kButtonPress[] = {{0.1f, 1.2f, 0.8f}, {0.1f, 0.8f, 1.2f}, {0.1f, 1.0f, 1.0f}};
// Appearing from nothing with a springy overshoot.
inline constexpr ScaleStep kBounceShow[] = {
    {0.0f, 0.0f, 0.0f},
    {0.08f, 0.3f, 1.1f, Ease::InOut, 1.2f},
    {0.08f, 0.8f, 1.1f, Ease::In, 1.3f},
    {0.14f, 1.1f, 0.6f, Ease::InOut, 1.3f},
    {0.4f, 1.0f, 1.0f, Ease::ElasticOut},
};
// Wobbling away to nothing.
inline constexpr ScaleStep kBounceDisappear[] = {
    {0.0f, 1.0f, 1.0f}, {0.1f, 1.1f, 0.65f}, {0.1f, 0.75f, 1.1f}, {0.1f, 0.3f, 1.1f}, {0.08f, 0.0f, 0.0f},
};

// A pop-up swells past its size and settles.
inline constexpr float kPopUpSwell = 1.2f;
inline constexpr float kPopUpRest = 1.0f;

// A pulse eases exponentially in to scaleUp and out back to scaleBack, each in `duration`.
struct Pulse {
    float scaleUp;
    float scaleBack;
    float duration;
};
inline constexpr Pulse kMiniGameButtonPulse{1.1f, 0.9f, 1.5f};

// The result banner ("well done", "great", frozen or not) and what it sets off.
namespace wellDone {
inline constexpr const char* kJson = "Ani/welldone.json";
inline constexpr const char* kAtlas = "Ani/welldone.atlas";
inline constexpr const char* kWellDone = "animation";
inline constexpr const char* kNotFrozen = "animation2";
inline constexpr const char* kGreat = "animation3";
inline constexpr const char* kFrozen = "animation4";
// In design points; y is stretched with the screen's height.
inline constexpr float kX = 320.0f;
inline constexpr float kY = 720.0f;
inline constexpr float kScale = 0.9f;
} // namespace wellDone

// Fireworks anywhere on the screen but its margin, a burst a second, before the step goes on.
namespace fireworks {
inline constexpr const char* kFile = "Particles/effect_yanhua.plist";
inline constexpr int kBursts = 4;
inline constexpr float kBetweenBursts = 1.0f;
inline constexpr float kAfterBursts = 3.0f;
inline constexpr int kMargin = 100;
} // namespace fireworks

// Drawing order inside a window.
namespace zOrder {
inline constexpr int kFireworks = 11;
inline constexpr int kWellDone = 15;
inline constexpr int kSparkles = 16;
inline constexpr int kSwallowLayer = 20;
} // namespace zOrder

// A skeleton placed on a window's layout: its files, where its origin goes (design points) and
// its z-order.
struct SkeletonPlacement {
    const char* json;
    const char* atlas;
    float x;
    float y;
    int zOrder;
};

// An effect that starts at a bone of a skeleton, as the skeleton's child.
struct BoneEffect {
    const char* file;
    const char* bone;
    int zOrder;
};

// The loading screens' mascot, stretched with the screen.
namespace loading {
inline constexpr SkeletonPlacement kMascot{"Ani/loading.json", "Ani/loading.atlas", 320.0f, 580.0f, 5};
inline constexpr const char* kMascotLoop = "animation";
} // namespace loading

// The title screen: the girl's background, the clouds, the logo and the start button.
namespace title {
inline constexpr SkeletonPlacement kBackground{"Ani/bg.json", "Ani/bg.atlas", 320.0f, 490.0f, 1};
inline constexpr SkeletonPlacement kClouds{"Ani/yun.json", "Ani/yun.atlas", 320.0f, 480.0f, 0};
inline constexpr SkeletonPlacement kLogo{"Ani/logo.json", "Ani/logo.atlas", 320.0f, 780.0f, 1};
inline constexpr SkeletonPlacement kStart{"Ani/start.json", "Ani/start.atlas", 320.0f, 360.0f, 5};

inline constexpr const char* kBackgroundAppears = "bg_chuxian";
inline constexpr const char* kBackgroundLoop = "bg_xunhuan";
inline constexpr const char* kCloudsLoop = "yun";
inline constexpr const char* kLogoAppears = "animation01";
inline constexpr const char* kLogoLoop = "animation02";
// The start button comes in (locked until it ends), then idles until pressed.
inline constexpr const char* kStartAppears = "animation";
inline constexpr const char* kStartPressed = "animation2";
inline constexpr const char* kStartIdle = "animation3";
inline constexpr const char* kStartOutlineSlot = "001";
inline constexpr const char* kStartOutlineAttachment = "001";

// Background events "effect_chibang" and "effect_mofa" start these; the logo's "effect01" starts
// kLogoSparkle at the bone its string names.
inline constexpr BoneEffect kWings{"Particles/effect_chibang.plist", "bone92", -1};
inline constexpr BoneEffect kMagic{"Particles/effect_mofa.plist", "bone91", 0};
inline constexpr const char* kLogoSparkle = "Particles/effect_qi1.plist";
inline constexpr const char* kStartBurst = "Particles/effect_start.plist";
inline constexpr int kStartBurstZOrder = 10;
} // namespace title

// The eating step: the tips bob, and pulse once on "ready" and once on "go"; the drink stands
// in the cup, with the hand over the straw; the drawing boards and the crumbs of a bite.
namespace eat {
// Up by kTipBob, down twice as far in twice the time, and back.
inline constexpr float kTipBob = 20.0f;
inline constexpr float kTipBobTime = 0.3f;
inline constexpr ScaleStep kTipPulse[] = {{0.3f, 1.2f, 1.2f}, {0.3f, 1.0f, 1.0f}};
// In the cup's shadow picture, from its lower-left corner.
inline constexpr float kMilkshakeX = 107.0f;
inline constexpr float kMilkshakeY = 178.0f;
inline constexpr float kHandX = 140.0f;
inline constexpr float kHandY = 450.0f;
inline constexpr const char* kStanding = "animation2";
inline constexpr const char* kDrinking = "animation";
// The clock's hand turns this far each frame of the countdown (degrees clockwise).
inline constexpr float kClockStep = -5.0f;
inline constexpr int kHandZOrder = 200;
inline constexpr int kBoardZOrder = 5;
inline constexpr int kCrumbsZOrder = 10;
} // namespace eat

// The steps one after another, as one action.
eng::FiniteTimeAction* scaleSequence(const ScaleStep* steps, std::size_t count);
template <std::size_t N> eng::FiniteTimeAction* scaleSequence(const ScaleStep (&steps)[N]) {
    return scaleSequence(steps, N);
}

} // namespace WindowRecipes
