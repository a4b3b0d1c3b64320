#pragma once

#include "engine/base/Log.hpp"

// The drawing board's check of a programming error: a failed condition is written to the log as
// "<source> function:<name> line:<n>" and the caller returns.
inline bool boardCheck(bool condition, const char* file, const char* function, int line) {
    if (!condition) {
        eng::log("%s function:%s line:%d", file, function, line);
    }
    return condition;
}

#define BOARD_CHECK(condition) boardCheck(static_cast<bool>(condition), __FILE__, __func__, __LINE__)
