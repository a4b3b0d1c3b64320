#pragma once

#include "autoplay/StepPlayer.hpp"

class CutFriut;

// The cutting: the knife is dragged up over the fruit and down onto a cut line it has not cut,
// then left to cut by itself; both lines cut, the fallen pieces are pictured.
class CuttingPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "cutting"; }
    int windowType() const override;
    int boundFrames() const override { return 30 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr int kLiftFrames = 14;
    static constexpr int kLowerFrames = 8;
    // The knife comes down onto the line from this far above it.
    static constexpr float kAbove = 120.0f;
    // The praise has grown in by then.
    static constexpr int kPraiseFrames = 50;

    void moveKnifeOntoLine(AutoplayTurn& turn, const CutFriut& cutting);

    int _cutAt = -1;
};
