/*
 * Stores gestures as single events under frame numbers, and take() hands them out and removes them
 * one frame at a time. Taps and drags are built from press, glide and lift, and events on one
 * frame keep the order they were added in.
 */
#include "autoplay/GesturePlan.hpp"

#include <algorithm>

void GesturePlan::add(int frame, ScriptEvent event) {
    _events[frame].push_back(std::move(event));
}

void GesturePlan::tap(int frame, eng::Vec2 point) {
    // With three tap frames, a tap at frame 10 goes down at 10 and up at 12, with no move between.
    drag(frame, point, point, kTapFrames - 1);
}

void GesturePlan::drag(int frame, eng::Vec2 from, eng::Vec2 to, int frames) {
    frames = std::max(1, frames);
    press(frame, from);
    if (from.x != to.x || from.y != to.y) {
        // The moves stop one step short of `to`: the lift lands there.
        const float lastStep = static_cast<float>(frames - 1) / static_cast<float>(frames);
        // Dragging x from 0 to 100 in 4 frames from frame 10 moves to 25, 50 and 75 on frames 11
        // to 13 and lifts at 100 on 14. A one-frame drag gets no moves.
        glide(frame + 1, from, from + (to - from) * lastStep, frames - 1);
    }
    lift(frame + frames, to);
}

void GesturePlan::press(int frame, eng::Vec2 point) {
    add(frame, {ScriptEvent::Kind::Down, point.x, point.y, 0.0f, {}});
}

void GesturePlan::glide(int frame, eng::Vec2 from, eng::Vec2 to, int frames) {
    for (int step = 1; step <= frames; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        add(frame + step - 1,
            {ScriptEvent::Kind::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f, {}});
    }
}

void GesturePlan::lift(int frame, eng::Vec2 point) {
    add(frame, {ScriptEvent::Kind::Up, point.x, point.y, 0.0f, {}});
}

void GesturePlan::back(int frame) {
    add(frame, {ScriptEvent::Kind::Back, 0.0f, 0.0f, 0.0f, {}});
}

void GesturePlan::accel(int frame, float x, float y, float z) {
    add(frame, {ScriptEvent::Kind::Accel, x, y, z, {}});
}

void GesturePlan::shot(int frame, const std::string& name) {
    add(frame, {ScriptEvent::Kind::Shot, 0.0f, 0.0f, 0.0f, name});
}

std::vector<ScriptEvent> GesturePlan::take(int frame) {
    const auto found = _events.find(frame);
    if (found == _events.end()) {
        return {};
    }
    // The events are moved out first because erasing the entry destroys its list.
    std::vector<ScriptEvent> events = std::move(found->second);
    _events.erase(found);
    return events;
}

void GesturePlan::holdUntil(int frame) {
    _heldUntil = std::max(_heldUntil, frame);
}

bool GesturePlan::busy(int frame) const {
    // A hold until 50 is busy at 49 and free at 50.
    return frame < _heldUntil || _events.lower_bound(frame) != _events.end();
}
