#pragma once

// When the robot stops the milkshake machine's motor, as the face bar fills: on the happy face
// half way, unless the seed has it miss the first stop, too early (a runny shake) or too late
// (a frozen one), before stopping in time on the retry.
class BlendingStop {
public:
    enum class Miss { None, Early, Late };
    static constexpr int kMissChoices = 3;
    static constexpr float kEarlyPercent = 15.0f;
    static constexpr float kInTimePercent = 50.0f;
    static constexpr float kLatePercent = 80.0f;

    explicit BlendingStop(Miss miss) : _miss(miss) {}

    // Whether to press the button now, on the attempt (0 the first), with the face and percent.
    bool pressNow(int attempt, bool happyFace, float percent) const;
    // Whether the attempt is the one meant to stop in time.
    bool meantInTime(int attempt) const { return _miss == Miss::None || attempt > 0; }

private:
    Miss _miss;
};
