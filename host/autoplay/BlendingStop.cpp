/*
 * Picks the percent to stop at from the attempt and the miss: with Late, the first press comes at
 * 80, the retry on a happy face from 50.
 */
#include "autoplay/BlendingStop.hpp"

bool BlendingStop::pressNow(int attempt, bool happyFace, float percent) const {
    if (meantInTime(attempt)) {
        return happyFace && percent >= kInTimePercent;
    }
    return percent >= (_miss == Miss::Early ? kEarlyPercent : kLatePercent);
}
