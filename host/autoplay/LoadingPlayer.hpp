#pragma once

#include "autoplay/StepPlayer.hpp"

// A loading screen: nothing to touch; its picture once the bar has grown a while, then it waits
// for the screen to go on by itself.
class LoadingPlayer : public StepPlayer {
public:
    LoadingPlayer(const char* stepName, int windowType) : _stepName(stepName), _windowType(windowType) {}

    const char* stepName() const override { return _stepName; }
    int windowType() const override { return _windowType; }
    int boundFrames() const override { return 10 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr int kPictureFrame = 60;

    const char* _stepName;
    int _windowType;
    bool _pictured = false;
};
