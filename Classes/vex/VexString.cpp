/*
 * Converts numbers to text and checks or changes the case of plain ASCII text.
 */
#include "vex/VexString.hpp"

#include <cstdio>

namespace vex {

namespace {
// Includes the closing zero: 12345678.5 becomes "12345678.500000", which fills the 15 usable
// characters exactly.
constexpr std::size_t kNumberBufferSize = 16;
}

std::string VexString::int2String(long long value) {
    char buffer[kNumberBufferSize];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    return buffer;
}

std::string VexString::double2String(double value) {
    char buffer[kNumberBufferSize];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

bool VexString::isDigit(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void VexString::toUpper(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            // Moves the letter by its distance from 'a': 'c' is 2 further, which gives 'C'.
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void VexString::toLower(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

std::string VexString::toUpper(const std::string& text) {
    std::string copy = text;
    // The copy is not const, so this picks the overload that changes in place, not this function
    // again.
    toUpper(copy);
    return copy;
}

std::string VexString::toLower(const std::string& text) {
    std::string copy = text;
    toLower(copy);
    return copy;
}

} // namespace vex
