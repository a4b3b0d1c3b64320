#pragma once

#include "engine/render/BlendFunc.hpp"
#include "engine/render/GL.hpp"

namespace eng {

// Remembers the GL state the engine last set, so that repeated binds of the same program, texture
// or blend function cost nothing. Every engine GL state change goes through it; code that touches
// GL behind its back calls invalidate().
class GLStateCache {
public:
    static constexpr int kTextureUnits = 8;

    static void useProgram(GLuint program);
    static void bindTexture(int unit, GLuint texture);
    static void setBlendFunc(const BlendFunc& blend);
    static void bindArrayBuffer(GLuint buffer);
    static void bindElementArrayBuffer(GLuint buffer);
    // Forgets a deleted object so that a reused name is bound again.
    static void forgetTexture(GLuint texture);
    static void forgetProgram(GLuint program);
    static void forgetBuffer(GLuint buffer);
    static void invalidate();
};

} // namespace eng
