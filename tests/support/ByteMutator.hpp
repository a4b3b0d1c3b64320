#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace test {

// Mutations for any file format, text or binary: bit flips, odd bytes, cut, copied and doubled
// spans, truncation, and tokens the text formats give meaning to (brackets, tags, odd numbers).
// Deterministic on every platform: it draws raw words from mt19937, whose sequence the standard fixes.
class ByteMutator {
public:
    explicit ByteMutator(std::uint32_t seed) : _random(seed) {}

    std::string mutate(std::string text) {
        const std::size_t mutations = 1 + below(kMaxStackedMutations);
        for (std::size_t i = 0; i < mutations; ++i) {
            mutateOnce(text);
        }
        return text;
    }

    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : _random() % bound; }

private:
    static constexpr std::size_t kMaxStackedMutations = 4;
    static constexpr std::size_t kMaxSpan = 32;

    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(N)]; }

    void mutateOnce(std::string& text) {
        const std::size_t at = below(text.size() + 1);
        switch (below(7)) {
        case 0:
            if (at < text.size()) {
                text[at] ^= static_cast<char>(1u << below(8));
            }
            break;
        case 1:
            if (at < text.size()) {
                text[at] = kOddBytes[below(sizeof kOddBytes - 1)];
            }
            break;
        case 2:
            text.erase(std::min(at, text.size()), 1 + below(kMaxSpan));
            break;
        case 3:
            text.insert(below(text.size() + 1), text.substr(std::min(at, text.size()), 1 + below(kMaxSpan)));
            break;
        case 4:
            text.resize(at);
            break;
        case 5:
            replaceNumber(text);
            break;
        default:
            text.insert(at, pick(kTokens));
            break;
        }
    }

    // A run of digits becomes an odd number, so checks on values are reached past the syntax.
    void replaceNumber(std::string& text) {
        const std::size_t start = text.find_first_of("0123456789", below(text.size() + 1));
        if (start == std::string::npos) {
            return;
        }
        const std::size_t end = text.find_first_not_of("0123456789.-e", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, pick(kOddNumbers));
    }

    static constexpr const char* kOddNumbers[] = {
        "-1",         "0",           "-0",  "1e-30", "3.4e38", "1e39",  "-1e39", "1e300",
        "2147483648", "-2147483649", "nan", "inf",   "-inf",   "65536", "8193",  "99999999999999999999",
        "0x10",       "1e",          ".",   ""};
    static constexpr const char* kTokens[] = {
        "{",      "}",       "[",        "]",      "[[[[[[[[",  "{\"a\":{\"a\":",
        "\"",     ",",       ":",        "null",   "true",      "\"\\u0000\"",
        "<",      ">",       "</",       "<dict>", "</dict>",   "<key>",
        "</key>", "<array>", "<string>", "<real>", "<integer>", "<true/>",
        "<!--",   "&amp;",   "\n",       "#",      " down ",    " move ",
        " up ",   " back",   " accel ",  " shot ", "\t",        "\xff\xfe"};
    static constexpr char kOddBytes[] = "<>/\"&;=-.e0123456789{}[] \n\t\x00\x01\x7f\x80\xff";

    std::mt19937 _random;
};

} // namespace test
