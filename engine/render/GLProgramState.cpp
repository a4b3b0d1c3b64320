/*
 * Keeps uniform values on the CPU next to their program and sends them to GL when apply runs. Each
 * setter goes through uniformSlot, which finds or adds the record for a name, and then fills in
 * that record; no setter makes a GL draw-state call itself. States come either fresh from create
 * or from a process-wide map with one state per program, so a value set on a shared state reaches
 * everything drawn with it.
 */
#include "engine/render/GLProgramState.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/GLProgramCache.hpp"
#include "engine/render/GLStateCache.hpp"

#include <algorithm>
#include <unordered_map>

namespace eng {

GLProgramState* GLProgramState::create(GLProgram* program) {
    return makeAutoreleased<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    static auto* shared = new std::unordered_map<GLProgram*, RefPtr<GLProgramState>>();
    if (!program) {
        return nullptr;
    }
    // The stored state retains its program, so a program used as a key stays alive and its address
    // cannot come back as a different program.
    RefPtr<GLProgramState>& slot = (*shared)[program];
    if (!slot) {
        slot = create(program);
    }
    return slot.get();
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

bool GLProgramState::init(GLProgram* program) {
    if (!program) {
        log("GLProgramState: no program");
        return false;
    }
    _program = program;
    return true;
}

// The returned pointer points into _uniforms and is good only until the next push_back, so callers
// use it at once and do not keep it.
GLProgramState::Uniform* GLProgramState::uniformSlot(const std::string& name, UniformType type) {
    auto found =
        std::find_if(_uniforms.begin(), _uniforms.end(), [&](const Uniform& u) { return u.name == name; });
    if (found != _uniforms.end()) {
        // The last setter decides the type, and with it the glUniform call apply makes. It has to
        // match the shader's declaration, since GL rejects a mismatched call.
        found->type = type;
        return &*found;
    }
    const GLint location = _program->getUniformLocation(name);
    if (location < 0) {
        log("GLProgramState: %s: no uniform named %s", _program->getLabel().c_str(), name.c_str());
        return nullptr;
    }
    Uniform uniform;
    uniform.name = name;
    uniform.location = location;
    uniform.type = type;
    _uniforms.push_back(std::move(uniform));
    return &_uniforms.back();
}

void GLProgramState::setFloats(const std::string& name, UniformType type, const float* values, int count) {
    if (Uniform* uniform = uniformSlot(name, type)) {
        // count may be at most 16, the size of values, which a Mat4 fills exactly. Floats past
        // count keep their old contents, and apply does not upload them for the new type.
        std::copy(values, values + count, uniform->values);
    }
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    setFloats(name, UniformType::Float, &value, 1);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    const float values[2] = {value.x, value.y};
    setFloats(name, UniformType::Vec2, values, 2);
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    const float values[3] = {x, y, z};
    setFloats(name, UniformType::Vec3, values, 3);
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    const float values[4] = {x, y, z, w};
    setFloats(name, UniformType::Vec4, values, 4);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    setFloats(name, UniformType::Mat4, value.m, 16);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    Uniform* uniform = uniformSlot(name, UniformType::Texture);
    if (!uniform) {
        return;
    }
    // Unit 0 marks a sampler that has no unit yet. If u_texture1 gets unit 1 and u_texture2 gets
    // unit 2, setting u_texture1 again swaps its texture and keeps unit 1.
    if (uniform->textureUnit == 0) {
        if (_nextTextureUnit >= GLStateCache::kTextureUnits) {
            log("GLProgramState: %s: no texture unit left for %s", _program->getLabel().c_str(),
                name.c_str());
            return;
        }
        uniform->textureUnit = _nextTextureUnit++;
    }
    uniform->texture = texture;
}

Texture2D* GLProgramState::getUniformTexture(const std::string& name) const {
    for (const Uniform& uniform : _uniforms) {
        // The type is checked too because a slot reused for a float still holds its earlier
        // texture.
        if (uniform.name == name && uniform.type == UniformType::Texture) {
            return uniform.texture.get();
        }
    }
    return nullptr;
}

void GLProgramState::apply(const Mat4& projection) const {
    // glUniform calls write to the current program, so it has to be made current before any
    // upload.
    GLStateCache::useProgram(_program->getProgram());
    if (_program->getMVPLocation() >= 0) {
        glUniformMatrix4fv(_program->getMVPLocation(), 1, GL_FALSE, projection.m);
    }
    // GL keeps uniform values in the program object, and several states may use the same program.
    // Every value is therefore sent each time, even when the program was already current.
    for (const Uniform& uniform : _uniforms) {
        switch (uniform.type) {
        case UniformType::Float:
            glUniform1fv(uniform.location, 1, uniform.values);
            break;
        case UniformType::Vec2:
            glUniform2fv(uniform.location, 1, uniform.values);
            break;
        case UniformType::Vec3:
            glUniform3fv(uniform.location, 1, uniform.values);
            break;
        case UniformType::Vec4:
            glUniform4fv(uniform.location, 1, uniform.values);
            break;
        case UniformType::Mat4:
            // GLES2 accepts only GL_FALSE for transpose, so the 16 floats must already be in
            // column-major order.
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, uniform.values);
            break;
        case UniformType::Texture:
            glUniform1i(uniform.location, uniform.textureUnit);
            GLStateCache::bindTexture(uniform.textureUnit, uniform.texture ? uniform.texture->getName() : 0);
            break;
        }
    }
}

} // namespace eng
