/*
 * Turns a seed into bursts of scripted input. The planned events sit in a deque whose index is the
 * number of frames from now: nextFrame() pops the front slot, and when the deque is empty and the
 * event budget is not spent, planBurst() fills it with one more burst. The planners for single
 * gestures go through plan(), which grows the deque and counts the event. All random draws come
 * from one generator, so adding, removing or reordering a draw changes what follows for the same
 * seed.
 */
#include "Monkey.hpp"

#include <algorithm>

namespace {

constexpr int kMaxIdleFrames = 40;
constexpr int kMaxDragFrames = 40;
constexpr int kMaxTiltFrames = 90;
constexpr float kShakeG = 2.6f;

} // namespace

Monkey::Monkey(long events, std::uint32_t seed, float width, float height)
    : _events(events), _width(width), _height(height), _random(seed) {}

std::vector<ScriptEvent> Monkey::nextFrame() {
    // The budget is checked between bursts, not inside one. With 99 of 100 events sent, a drag of
    // 12 events still plays out in full, so its finger comes up and sent() ends at 111.
    if (_planned.empty() && _sent < _events) {
        planBurst();
    }
    if (_planned.empty()) {
        return {};
    }
    std::vector<ScriptEvent> events = std::move(_planned.front());
    _planned.pop_front();
    return events;
}

void Monkey::planBurst() {
    const int start = between(0, kMaxIdleFrames);
    // Weights out of 100: tap 40, drag 25, flurry 15, tilt 8, shake 8, back 4.
    const int kind = between(0, 99);
    if (kind < 40) {
        planTap(start);
    } else if (kind < 65) {
        planDrag(start);
    } else if (kind < 80) {
        // A flurry: taps a frame or two apart, the way a small child drums on the screen.
        for (int tap = 0, frame = start, taps = between(3, 8); tap < taps; ++tap) {
            // Counting on from the returned up frame keeps the taps apart: a tap down at 10 and up
            // at 14, with a gap of 2, puts the next down at 16.
            frame = planTap(frame) + between(1, 3);
        }
    } else if (kind < 88) {
        planTilt(start);
    } else if (kind < 96) {
        planShake(start);
    } else {
        ScriptEvent back;
        back.kind = ScriptEvent::Kind::Back;
        plan(start, back);
    }
    // Leaves one empty frame so the next burst never lands before this one ends.
    _planned.emplace_back();
}

int Monkey::planTap(int frame) {
    const float x = uniform(0.0f, _width);
    const float y = uniform(0.0f, _height);
    // The hold may be 0 frames; down and up then share a slot, and planning the down first keeps
    // them in order.
    const int up = frame + between(0, 6);
    plan(frame, finger(ScriptEvent::Kind::Down, x, y));
    plan(up, finger(ScriptEvent::Kind::Up, x, y));
    return up;
}

void Monkey::planDrag(int frame) {
    float x = uniform(0.0f, _width);
    float y = uniform(0.0f, _height);
    plan(frame, finger(ScriptEvent::Kind::Down, x, y));
    const int moves = between(2, kMaxDragFrames);
    const float stepX = uniform(-30.0f, 30.0f);
    const float stepY = uniform(-30.0f, 30.0f);
    for (int move = 1; move <= moves; ++move) {
        // Drags may leave the screen: children's fingers do.
        x += stepX + uniform(-4.0f, 4.0f);
        y += stepY + uniform(-4.0f, 4.0f);
        plan(frame + move, finger(ScriptEvent::Kind::Move, x, y));
    }
    // One frame after the last move: a drag from frame 5 with 3 moves has them at 6, 7 and 8 and
    // the up at 9.
    plan(frame + moves + 1, finger(ScriptEvent::Kind::Up, x, y));
}

void Monkey::planTilt(int frame) {
    const float x = uniform(-1.0f, 1.0f);
    const float y = uniform(-1.0f, 1.0f);
    const int frames = between(5, kMaxTiltFrames);
    // The gap is drawn anew on each pass, so the readings of one held tilt come 1 to 4 frames
    // apart.
    for (int step = 0; step < frames; step += between(1, 4)) {
        ScriptEvent reading;
        reading.kind = ScriptEvent::Kind::Accel;
        reading.x = x + uniform(-0.05f, 0.05f);
        reading.y = y + uniform(-0.05f, 0.05f);
        reading.z = -1.0f;
        plan(frame + step, reading);
    }
}

void Monkey::planShake(int frame) {
    const int readings = between(4, 16);
    for (int step = 0; step < readings; ++step) {
        ScriptEvent reading;
        reading.kind = ScriptEvent::Kind::Accel;
        // The sign flips on each reading, starting negative, with a strength between 2.08 and
        // 3.12.
        reading.x = (step % 2 ? kShakeG : -kShakeG) * uniform(0.8f, 1.2f);
        reading.y = uniform(-kShakeG, kShakeG);
        reading.z = uniform(-kShakeG, kShakeG);
        plan(frame + step, reading);
    }
}

void Monkey::plan(int frame, ScriptEvent event) {
    // Slots added on the way stay empty and become the idle frames: frame 12 on an empty deque
    // makes 13 slots, the first 12 without events. Slots that already hold events are kept.
    if (_planned.size() <= static_cast<std::size_t>(frame)) {
        _planned.resize(frame + 1);
    }
    _planned[frame].push_back(std::move(event));
    ++_sent;
}

ScriptEvent Monkey::finger(ScriptEvent::Kind kind, float x, float y) const {
    ScriptEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    return event;
}

float Monkey::uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}
