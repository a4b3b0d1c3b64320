/*
 * Shifts six bits per character into a buffer and emits a byte whenever eight or more are waiting.
 */
#include "engine/base/Base64.hpp"

#include <cctype>

namespace eng {

namespace {
int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

std::optional<std::string> decodeBase64(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned int buffer = 0;
    int bits = 0;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            continue;
        }
        if (c == '=') {
            // Whatever follows the padding is not read, and fewer than eight leftover bits are
            // dropped.
            break;
        }
        const int value = sextet(c);
        if (value < 0) {
            return std::nullopt;
        }
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "TQ==", 19 and 16 make 1232 in 12 bits; shifted right by 4, that is 77, 'M'.
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

} // namespace eng
