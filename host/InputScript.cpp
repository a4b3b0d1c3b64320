/*
 * Reads input scripts into events grouped by frame and looks them up again during a run. `load`
 * reads the file and passes its text to `parse`, which cuts each line into words, checks the frame
 * number and lets `readEvent` fill in the rest. Reasons travel back as text, with "" for success,
 * and the first bad line discards the whole script. Afterwards `eventsAt` and `lastFrame` only
 * read what was stored.
 */
#include "InputScript.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

constexpr int kMaxFrame = 100000000;

bool parseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Infinity and values too large for a float fail here; "nan" passes this comparison and is
    // caught by the last test.
    if (text.empty() || *end != '\0' || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    // Checked after narrowing too: a double past the float range becomes infinity.
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// Splits the line into words, dropping a comment.
std::vector<std::string> wordsOf(const std::string& line) {
    // Without a '#', find gives npos and the whole line is kept. The cut may fall inside a word:
    // "5 shot a#b" names the shot a.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Fills the event from the words after the frame; "" when fine, else the reason.
std::string readEvent(const std::vector<std::string>& words, ScriptEvent& event) {
    const std::string& verb = words[1];
    // Needs at least two words, or this unsigned difference would wrap round; `parse` calls in
    // only after checking that.
    const std::size_t arguments = words.size() - 2;
    auto numbers = [&](std::size_t count) -> std::string {
        if (arguments != count) {
            return verb + " takes " + std::to_string(count) + " numbers";
        }
        // The targets are in the order of the script's numbers, so "down 10 20" fills x and y and
        // leaves z alone.
        float* targets[] = {&event.x, &event.y, &event.z};
        for (std::size_t i = 0; i < count; ++i) {
            if (!parseNumber(words[2 + i], *targets[i])) {
                return "'" + words[2 + i] + "' is not a number";
            }
        }
        return "";
    };
    if (verb == "down" || verb == "move" || verb == "up") {
        event.kind = verb == "down"   ? ScriptEvent::Kind::Down
                     : verb == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
        return numbers(2);
    }
    if (verb == "accel") {
        event.kind = ScriptEvent::Kind::Accel;
        return numbers(3);
    }
    if (verb == "back") {
        event.kind = ScriptEvent::Kind::Back;
        return arguments == 0 ? "" : "back takes no arguments";
    }
    if (verb == "shot") {
        event.kind = ScriptEvent::Kind::Shot;
        if (arguments != 1) {
            return "shot takes one name";
        }
        event.name = words[2];
        // The name becomes part of a path in the picture folder, and a '/' could lead out of it.
        const bool plain =
            event.name.find('/') == std::string::npos && event.name != "." && event.name != "..";
        return plain ? "" : "a shot name is a plain file name, without '/'";
    }
    return "unknown event '" + verb + "'";
}

} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in an
    // editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        char* end = nullptr;
        const long frame = std::strtol(words[0].c_str(), &end, 10);
        std::string reason;
        // The range is checked while the value is still a long, so the later cast to int cannot
        // lose anything.
        if (*end != '\0' || frame < 1 || frame > kMaxFrame) {
            reason = "'" + words[0] + "' is not a frame number (1 or more)";
        } else if (words.size() < 2) {
            reason = "an event is missing after the frame number";
        }
        ScriptEvent event;
        if (reason.empty()) {
            reason = readEvent(words, event);
        }
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        // Lines may come in any frame order, but events of the same frame keep the order they have
        // in the text, such as a down before its up.
        script._events[static_cast<int>(frame)].push_back(event);
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    // A folder opens as a stream on Linux and reads as nothing, which would pass for an empty script.
    if (std::filesystem::is_directory(path)) {
        error = "is a folder, not an input script";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    // An empty file leaves the buffer empty and so parses as a script without events, not as an
    // error.
    buffer << in.rdbuf();
    return parse(buffer.str(), error);
}

const std::vector<ScriptEvent>& InputScript::eventsAt(int frame) const {
    // Static, so the reference returned for a frame without events stays valid after the call.
    static const std::vector<ScriptEvent> none;
    auto found = _events.find(frame);
    return found == _events.end() ? none : found->second;
}

int InputScript::lastFrame() const {
    // Relies on the container being sorted by frame. The 0 for an empty script lies below the
    // first valid frame, 1.
    return _events.empty() ? 0 : _events.rbegin()->first;
}
