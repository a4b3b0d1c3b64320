#pragma once

#include <functional>
#include <string>

namespace eng {

// Writes one debug line (printf-style; a trailing newline is added) to the active sinks.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go: standard error (on by default), an optional file and an optional
// callable that tests use to capture lines.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void setStderrEnabled(bool enabled);
    // Appends every later line to the file; an empty path closes it. False if it cannot be opened.
    static bool setFile(const std::string& path);
    // Replaces the capture sink; an empty callable removes it.
    static void setSink(Sink sink);
    static void write(const std::string& line);
};

} // namespace eng
