#pragma once

#include "engine/base/Log.hpp"

#include <string>
#include <vector>

namespace test {

// Collects the engine's log lines while it lives (standard error stays quiet meanwhile).
class LogCapture {
public:
    LogCapture() {
        eng::Log::setStderrEnabled(false);
        eng::Log::setSink([this](const std::string& line) { _lines.push_back(line); });
    }
    ~LogCapture() {
        eng::Log::setSink(nullptr);
        eng::Log::setStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    // Whether some line holds every one of the fragments.
    bool contains(std::initializer_list<std::string> fragments) const {
        for (const std::string& line : _lines) {
            bool all = true;
            for (const std::string& fragment : fragments) {
                all = all && line.find(fragment) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

} // namespace test
