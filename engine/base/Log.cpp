/*
 * Turns printf-style calls into finished lines and hands each line to the outputs held in one
 * process-wide state. The setters only change that state and write() reads it for each line, so a
 * change counts from the next line on.
 */
#include "engine/base/Log.hpp"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
struct LogState {
    bool toStderr = true;
    std::FILE* file = nullptr;
    Log::Sink sink;
};

// The state is never deleted, so destructors that run at program exit can still log.
LogState& state() {
    static auto* s = new LogState();
    return *s;
}
} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its va_list, so it gets a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        // One extra char holds the terminator: "abc" measures 3, needs 4 and assigns 3.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    Log::write(line);
}

void Log::setStderrEnabled(bool enabled) {
    state().toStderr = enabled;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::setSink(Sink sink) {
    state().sink = std::move(sink);
}

void Log::write(const std::string& line) {
    LogState& s = state();
    if (s.toStderr) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        std::fflush(s.file);
    }
    if (s.sink) {
        s.sink(line);
    }
}

} // namespace eng
