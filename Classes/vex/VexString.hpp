#pragma once

#include <string>

namespace vex {

// Small string helpers used to build file names and labels.
class VexString {
public:
    // Decimal text ("%lld" in a 16-byte buffer, so at most 15 characters).
    static std::string int2String(long long value);
    // "%f" in a 16-byte buffer.
    static std::string double2String(double value);
    // True when every character is '0'..'9' (also for an empty string).
    static bool isDigit(const std::string& text);
    // ASCII letters only.
    static void toUpper(std::string& text);
    static void toLower(std::string& text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
};

} // namespace vex
