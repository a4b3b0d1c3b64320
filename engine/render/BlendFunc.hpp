#pragma once

#include <cstdint>

namespace eng {

// A blend factor. Its value is the number effect files store for it (OpenGL's own), so readers
// can take the number as it is.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
    SrcAlphaSaturate = 0x0308,
};

// Whether the stored number names a blend factor.
constexpr bool isBlendFactorCode(long code) {
    return code == 0 || code == 1 ||
           (code >= static_cast<long>(BlendFactor::SrcColor) &&
            code <= static_cast<long>(BlendFactor::SrcAlphaSaturate));
}

// Source and destination blend factors, with separate factors for the alpha channel when they differ.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    BlendFactor srcAlpha = BlendFactor::One;
    BlendFactor dstAlpha = BlendFactor::OneMinusSrcAlpha;

    constexpr BlendFunc() = default;
    // The same factors for colour and alpha.
    constexpr BlendFunc(BlendFactor source, BlendFactor destination)
        : src(source), dst(destination), srcAlpha(source), dstAlpha(destination) {}
    constexpr BlendFunc(BlendFactor source, BlendFactor destination, BlendFactor sourceAlpha,
                        BlendFactor destinationAlpha)
        : src(source), dst(destination), srcAlpha(sourceAlpha), dstAlpha(destinationAlpha) {}

    // Over-compositing of premultiplied colours: the engine's default for textures it loads.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // Over-compositing of straight (not premultiplied) colours.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    // Writes the source as it is.
    static const BlendFunc DISABLE;

    constexpr bool isSeparate() const { return srcAlpha != src || dstAlpha != dst; }
    constexpr bool operator==(const BlendFunc& o) const {
        return src == o.src && dst == o.dst && srcAlpha == o.srcAlpha && dstAlpha == o.dstAlpha;
    }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SrcAlpha,
                                                          BlendFactor::OneMinusSrcAlpha};
inline const BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};
inline const BlendFunc BlendFunc::DISABLE{BlendFactor::One, BlendFactor::Zero};

} // namespace eng
