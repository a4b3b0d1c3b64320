#include "engine/render/PremultipliedAlpha.hpp"

#include <cstring>

namespace eng {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the pixel words below put red in the low byte");

namespace {

constexpr std::uint32_t kRedAndBlue = 0x00FF00FFu;
constexpr std::uint32_t kAlpha = 0xFF000000u;

// x / 255 rounded to nearest, exact for x up to 255 * 255, in both 16-bit halves of the word.
std::uint32_t halvesDividedBy255(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kRedAndBlue)) >> 8) & kRedAndBlue;
}

// One pixel word (R in the low byte, A in the high one): red and blue are scaled together in
// the word's two 16-bit halves, green alone, alpha kept.
std::uint32_t premultipliedPixel(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t redAndBlue = halvesDividedBy255((pixel & kRedAndBlue) * alpha);
    const std::uint32_t green = halvesDividedBy255(((pixel >> 8) & 0xFFu) * alpha);
    return redAndBlue | (green << 8) | (pixel & kAlpha);
}

} // namespace

// Branch-free and the same for every pixel, so the compiler turns it into vector code.
void premultiplyRgba(const std::uint8_t* straight, std::uint8_t* out, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, straight + i * 4, sizeof pixel);
        pixel = premultipliedPixel(pixel);
        std::memcpy(out + i * 4, &pixel, sizeof pixel);
    }
}

std::vector<std::uint8_t> premultipliedRgba(const std::vector<std::uint8_t>& straight) {
    std::vector<std::uint8_t> out(straight.size());
    premultiplyRgba(straight.data(), out.data(), straight.size() / 4);
    return out;
}

} // namespace eng
