#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// One scripted event, delivered before the update of its frame.
struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, Accel, Shot };
    Kind kind = Kind::Down;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::string name;
};

// A replayable input script: events by frame number (from 1), in file order within a frame.
class InputScript {
public:
    // Nothing on the first malformed line; `error` then says "line N: reason".
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    const std::vector<ScriptEvent>& eventsAt(int frame) const;
    // The last frame that has an event (0 for an empty script).
    int lastFrame() const;

private:
    std::map<int, std::vector<ScriptEvent>> _events;
};
