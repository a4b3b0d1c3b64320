/*
 * Filters out redundant GL calls by comparing each request with a record of what was last set and
 * calling GL only when they differ. The record is one process-wide object, while GL bindings
 * belong to a context, so it has to be invalidated whenever another context becomes current. The
 * forget functions drop single entries when a GL object is deleted, and invalidate drops the whole
 * record.
 */
#include "engine/render/GLStateCache.hpp"

#include <cassert>

namespace eng {

namespace {

// Zero would not do as the marker, because binding 0 is a real request to unbind. With all bits
// set, a first bind of 0 still differs from the record and reaches GL.
constexpr GLuint kUnknown = ~GLuint{0};

// Blend factors carry GL's numbers, so they pass to GL as they are.
static_assert(static_cast<GLenum>(BlendFactor::Zero) == GL_ZERO &&
              static_cast<GLenum>(BlendFactor::One) == GL_ONE);
static_assert(static_cast<GLenum>(BlendFactor::SrcColor) == GL_SRC_COLOR &&
              static_cast<GLenum>(BlendFactor::OneMinusSrcColor) == GL_ONE_MINUS_SRC_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::SrcAlpha) == GL_SRC_ALPHA &&
              static_cast<GLenum>(BlendFactor::OneMinusSrcAlpha) == GL_ONE_MINUS_SRC_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::DstAlpha) == GL_DST_ALPHA &&
              static_cast<GLenum>(BlendFactor::OneMinusDstAlpha) == GL_ONE_MINUS_DST_ALPHA);
static_assert(static_cast<GLenum>(BlendFactor::DstColor) == GL_DST_COLOR &&
              static_cast<GLenum>(BlendFactor::OneMinusDstColor) == GL_ONE_MINUS_DST_COLOR);
static_assert(static_cast<GLenum>(BlendFactor::SrcAlphaSaturate) == GL_SRC_ALPHA_SATURATE);

GLenum glFactor(BlendFactor factor) {
    return static_cast<GLenum>(factor);
}

struct CachedState {
    GLuint program = kUnknown;
    GLuint textures[GLStateCache::kTextureUnits];
    // No unit is -1, so the first texture bind that reaches GL also selects its unit.
    int activeUnit = -1;
    bool blendKnown = false;
    BlendFunc blend;
    GLuint arrayBuffer = kUnknown;
    GLuint elementBuffer = kUnknown;

    // The array has no initialiser of its own, so each unit is marked unknown here.
    CachedState() {
        for (GLuint& texture : textures) {
            texture = kUnknown;
        }
    }
};

CachedState& state() {
    static CachedState cached;
    return cached;
}

} // namespace

void GLStateCache::useProgram(GLuint program) {
    if (state().program != program) {
        state().program = program;
        glUseProgram(program);
    }
}

void GLStateCache::bindTexture(int unit, GLuint texture) {
    assert(unit >= 0 && unit < kTextureUnits && "GLStateCache::bindTexture: texture unit out of range");
    CachedState& s = state();
    if (s.textures[unit] == texture) {
        return;
    }
    // glBindTexture acts on the active unit, so the unit is switched first. Binding textures 5 and
    // 6 in turn to unit 1 selects the unit once and binds twice.
    if (s.activeUnit != unit) {
        s.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    }
    s.textures[unit] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GLStateCache::setBlendFunc(const BlendFunc& blend) {
    CachedState& s = state();
    // Blending is enabled only while the blend state is unknown. Code that disables GL_BLEND
    // directly must call invalidate(), or later calls here leave it off.
    if (!s.blendKnown) {
        glEnable(GL_BLEND);
    } else if (s.blend == blend) {
        return;
    }
    s.blendKnown = true;
    s.blend = blend;
    if (blend.isSeparate()) {
        glBlendFuncSeparate(glFactor(blend.src), glFactor(blend.dst), glFactor(blend.srcAlpha),
                            glFactor(blend.dstAlpha));
    } else {
        glBlendFunc(glFactor(blend.src), glFactor(blend.dst));
    }
}

void GLStateCache::bindArrayBuffer(GLuint buffer) {
    if (state().arrayBuffer != buffer) {
        state().arrayBuffer = buffer;
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
}

void GLStateCache::bindElementArrayBuffer(GLuint buffer) {
    if (state().elementBuffer != buffer) {
        state().elementBuffer = buffer;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    }
}

// GL may give a deleted name to a new object. If texture 5 is bound to unit 0, deleted, and its
// name reused, a remembered 5 would make bindTexture(0, 5) return early with nothing bound.
void GLStateCache::forgetTexture(GLuint texture) {
    for (GLuint& bound : state().textures) {
        if (bound == texture) {
            bound = kUnknown;
        }
    }
}

void GLStateCache::forgetProgram(GLuint program) {
    if (state().program == program) {
        state().program = kUnknown;
    }
}

void GLStateCache::forgetBuffer(GLuint buffer) {
    // One buffer name can be recorded for both targets, so both are checked.
    CachedState& s = state();
    if (s.arrayBuffer == buffer) {
        s.arrayBuffer = kUnknown;
    }
    if (s.elementBuffer == buffer) {
        s.elementBuffer = kUnknown;
    }
}

void GLStateCache::invalidate() {
    // A fresh record matches no request, so the next call of each kind goes through to GL,
    // including the glEnable for blending.
    state() = CachedState();
}

} // namespace eng
