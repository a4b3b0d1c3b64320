/*
 * Names a sequence's numbered pictures, picks a frame for a slot's index and moves an index on
 * under a play mode.
 */
#include "engine/skeleton/AttachmentSequence.hpp"

#include <algorithm>

namespace eng {

std::string AttachmentSequence::frameName(const std::string& path, int index) const {
    std::string number = std::to_string(start + index);
    // A number already longer than the padding stays whole: start 1, index 99 and digits 2 give
    // "100".
    if (static_cast<int>(number.size()) < digits) {
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    }
    return path + number;
}

const Attachment* AttachmentSequence::frameAt(int index) const {
    if (frames.empty()) {
        return nullptr;
    }
    const int chosen = index < 0 ? setupIndex : index;
    const int last = static_cast<int>(frames.size()) - 1;
    return frames[static_cast<std::size_t>(std::clamp(chosen, 0, last))].get();
}

int AttachmentSequence::advance(Mode mode, int index, int framesPassed, int count) {
    if (count <= 0) {
        return 0;
    }
    const int reach = index + framesPassed;
    // A ping-pong runs 0 .. count - 1 .. 1 and again; its period is 2 * count - 2.
    const int period = count * 2 - 2;
    // With count 4 the period is 6, so steps 0 to 6 give 0, 1, 2, 3, 2, 1, 0. A count of 1 has
    // period 0, which must not reach the remainder.
    auto bounce = [&](int step) {
        const int at = period > 0 ? step % period : 0;
        return at >= count ? period - at : at;
    };
    switch (mode) {
    case Mode::Hold:
        return index;
    case Mode::Once:
        return std::min(count - 1, reach);
    case Mode::Loop:
        return reach % count;
    case Mode::Pingpong:
        return bounce(reach);
    case Mode::OnceReverse:
        return std::max(count - 1 - reach, 0);
    case Mode::LoopReverse:
        return count - 1 - reach % count;
    case Mode::PingpongReverse:
        // Starting count - 1 steps in puts reach 0 on the last frame, running down first.
        return bounce(reach + count - 1);
    }
    return index;
}

} // namespace eng
