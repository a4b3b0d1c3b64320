/*
 * Small colour values that convert between byte and float channels. Bytes become floats by
 * dividing by 255, and floats return through toColorByte(), which clamps and rounds, so a byte
 * survives the round trip unchanged. Conversions between Color4B and Color4F are explicit, so none
 * happens unnoticed.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color4F;

// Colour with 8-bit channels, no alpha.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}

    // Only declared here because the class is still incomplete; the values are defined at the end
    // of the header.
    static const Color3B WHITE;
    static const Color3B BLACK;

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

// Colour with 8-bit channels and alpha.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(const Color3B& c, std::uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    // Defined below Color4F, whose members it reads and which is only declared at this point.
    explicit Color4B(const Color4F& c);

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B TRANSPARENT_BLACK;

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Colour with float channels in 0..1.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    static const Color4F WHITE;
    static const Color4F BLACK;

    // Compares exactly, so channels that differ only by rounding are unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 127.5, then 128. Clamping comes
// first because casting a float outside the byte's range is undefined.
inline std::uint8_t toColorByte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

inline Color4B::Color4B(const Color4F& c)
    : r(toColorByte(c.r)), g(toColorByte(c.g)), b(toColorByte(c.b)), a(toColorByte(c.a)) {}

// Being inline, these can be defined in a header that many sources include.
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color4B Color4B::WHITE{255, 255, 255, 255};
inline const Color4B Color4B::BLACK{0, 0, 0, 255};
inline const Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};
inline const Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace eng
