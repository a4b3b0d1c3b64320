/*
 * Writes input events to a text file, one line each, starting with the frame number. A successful
 * open has to come first, since recording without a file does nothing.
 */
#include "autoplay/InputRecorder.hpp"

InputRecorder::~InputRecorder() {
    if (_file) {
        std::fclose(_file);
    }
}

bool InputRecorder::open(const std::string& path) {
    _file = std::fopen(path.c_str(), "w");
    if (_file) {
        std::fputs("# recorded by bramblo: replay with --input\n", _file);
    }
    return _file != nullptr;
}

void InputRecorder::record(int frame, const ScriptEvent& event) {
    if (_file) {
        std::fputs((line(frame, event) + "\n").c_str(), _file);
        // Flushing after each event hands the line to the system at once, so a run that ends
        // abruptly still leaves the input that led there.
        std::fflush(_file);
    }
}

std::string InputRecorder::line(int frame, const ScriptEvent& event) {
    char text[160];
    switch (event.kind) {
    case ScriptEvent::Kind::Down:
    case ScriptEvent::Kind::Move:
    case ScriptEvent::Kind::Up: {
        const char* word = event.kind == ScriptEvent::Kind::Down   ? "down"
                           : event.kind == ScriptEvent::Kind::Move ? "move"
                                                                   : "up";
        // Nine significant digits are enough for a float to come back as the same value when the
        // line is read.
        std::snprintf(text, sizeof text, "%d %s %.9g %.9g", frame, word, event.x, event.y);
        break;
    }
    case ScriptEvent::Kind::Back:
        std::snprintf(text, sizeof text, "%d back", frame);
        break;
    case ScriptEvent::Kind::Accel:
        std::snprintf(text, sizeof text, "%d accel %.9g %.9g %.9g", frame, event.x, event.y, event.z);
        break;
    case ScriptEvent::Kind::Shot:
        std::snprintf(text, sizeof text, "%d shot %s", frame, event.name.c_str());
        break;
    }
    return text;
}
