#include "autoplay/GesturePlan.hpp"

#include <algorithm>

void GesturePlan::add(int frame, ScriptEvent event) {
    _events[frame].push_back(std::move(event));
}

void GesturePlan::tap(int frame, eng::Vec2 point) {
    drag(frame, point, point, kTapFrames - 1);
}

void GesturePlan::drag(int frame, eng::Vec2 from, eng::Vec2 to, int frames) {
    if (from.x == to.x && from.y == to.y) {
        add(frame, {ScriptEvent::Kind::Down, from.x, from.y, 0.0f, {}});
        add(frame + std::max(1, frames), {ScriptEvent::Kind::Up, to.x, to.y, 0.0f, {}});
        return;
    }
    stroke(frame, from, {{to, frames}});
}

void GesturePlan::stroke(int frame, eng::Vec2 from, const std::vector<Leg>& legs) {
    add(frame, {ScriptEvent::Kind::Down, from.x, from.y, 0.0f, {}});
    eng::Vec2 at = from;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const eng::Vec2 to = legs[leg].to;
        const int frames = std::max(1, legs[leg].frames);
        for (int step = 1; step <= frames; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(frames);
            const bool lift = leg + 1 == legs.size() && step == frames;
            add(frame + step, {lift ? ScriptEvent::Kind::Up : ScriptEvent::Kind::Move,
                               at.x + (to.x - at.x) * t,
                               at.y + (to.y - at.y) * t,
                               0.0f,
                               {}});
        }
        frame += frames;
        at = to;
    }
    if (legs.empty()) {
        add(frame + 1, {ScriptEvent::Kind::Up, from.x, from.y, 0.0f, {}});
    }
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
    std::vector<ScriptEvent> events = std::move(found->second);
    _events.erase(found);
    return events;
}

void GesturePlan::holdUntil(int frame) {
    _heldUntil = std::max(_heldUntil, frame);
}

bool GesturePlan::busy(int frame) const {
    return frame < _heldUntil || _events.lower_bound(frame) != _events.end();
}
