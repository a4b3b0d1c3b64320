#pragma once

#include "engine/base/Mat4.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/render/GLProgram.hpp"
#include "engine/render/Texture2D.hpp"

#include <string>
#include <vector>

namespace eng {

// A program together with the values of its own uniforms, applied whenever something drawn with
// it is flushed. Extra samplers (e.g. "u_texture1") take texture units 1, 2, ... in the order they
// are first set; unit 0 is the drawn node's own texture.
class GLProgramState : public Ref {
public:
    // A fresh state of its own. Autoreleased; null without a program.
    static GLProgramState* create(GLProgram* program);
    // One state shared by everything drawn with the program and no uniforms of its own. Borrowed;
    // kept for the life of the process.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The shared state of a built-in or cached program (GLProgramCache names). Borrowed.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return _program.get(); }

    // Setting a name the program does not declare is logged and ignored; setting a name again
    // replaces its value.
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformMat4(const std::string& name, const Mat4& value);
    // Retains the texture.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    // The texture bound to a sampler uniform, or null. Borrowed.
    Texture2D* getUniformTexture(const std::string& name) const;

    // Makes the program current and uploads the projection and every uniform value.
    void apply(const Mat4& projection) const;

protected:
    friend struct AutoreleaseAccess;
    GLProgramState() = default;
    bool init(GLProgram* program);

private:
    enum class UniformType { Float, Vec2, Vec3, Vec4, Mat4, Texture };
    struct Uniform {
        std::string name;
        int location = -1;
        UniformType type = UniformType::Float;
        float values[16] = {};
        RefPtr<Texture2D> texture;
        int textureUnit = 0;
    };

    // The stored uniform of that name, new when absent; null when the program lacks it.
    Uniform* uniformSlot(const std::string& name, UniformType type);
    void setFloats(const std::string& name, UniformType type, const float* values, int count);

    RefPtr<GLProgram> _program;
    std::vector<Uniform> _uniforms;
    int _nextTextureUnit = 1;
};

} // namespace eng
