#pragma once

#include "engine/render/GL.hpp"

namespace eng {

// Source and destination blend factors, with separate factors for the alpha channel when they differ.
struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    GLenum srcAlpha = GL_ONE;
    GLenum dstAlpha = GL_ONE_MINUS_SRC_ALPHA;

    constexpr BlendFunc() = default;
    // The same factors for colour and alpha.
    constexpr BlendFunc(GLenum source, GLenum destination)
        : src(source), dst(destination), srcAlpha(source), dstAlpha(destination) {}
    constexpr BlendFunc(GLenum source, GLenum destination, GLenum sourceAlpha, GLenum destinationAlpha)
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

inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};
inline const BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};

} // namespace eng
