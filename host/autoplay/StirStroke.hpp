#pragma once

#include "autoplay/AutoplayTurn.hpp"

class SkCookingTools;

// A finger holding a stirring tool over several turns: pressed on the tool, carried so the tool
// stands at the bowl's middle, swayed from side to side without a pause (a whisk stirs only
// while it moves), then lifted where it is or after rising out of the bowl.
class StirStroke {
public:
    static constexpr int kSwayFrames = 12;
    static constexpr int kRiseFrames = 15;
    static constexpr float kRise = 350.0f;

    bool holding() const { return _phase != Phase::Idle; }
    // Frames spent swaying in this stroke.
    int swayedFrames() const { return _swayedFrames; }

    // Presses on the tool, to carry it to the bowl's middle and sway it by `sway` each side;
    // false (nothing planned) when no point of its outline can be touched.
    bool begin(AutoplayTurn& turn, SkCookingTools& tool, eng::Vec2 bowlMiddle, float sway);
    // The next stretch: the carry first, then one sway to the other side; after a rise, the lift.
    void next(AutoplayTurn& turn);
    // Lifts the finger now, or rises out of the bowl first (the lift comes on the next turn, or
    // on the next call).
    void leave(AutoplayTurn& turn, bool outOfBowl);

private:
    enum class Phase { Idle, Pressed, Swaying, Rising };

    Phase _phase = Phase::Idle;
    eng::Vec2 _finger;
    eng::Vec2 _middle;
    float _sway = 0.0f;
    bool _right = true;
    int _swayedFrames = 0;
};
