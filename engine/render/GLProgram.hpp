#pragma once

#include "engine/base/Ref.hpp"
#include "engine/render/GL.hpp"

#include <string>
#include <unordered_map>

namespace eng {

// A linked vertex + fragment shader pair. Attributes are bound to the engine's fixed slots by
// name (a_position, a_color, a_texCoord); u_MVPMatrix and the sampler u_texture (unit 0) are set
// by the renderer when the program declares them.
class GLProgram : public Ref {
public:
    static constexpr GLuint kAttributePosition = 0;
    static constexpr GLuint kAttributeColor = 1;
    static constexpr GLuint kAttributeTexCoord = 2;
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";
    static constexpr const char* kUniformNameMVP = "u_MVPMatrix";
    static constexpr const char* kUniformNameTexture = "u_texture";

    // Compiles and links; label names the program in log lines. Autoreleased; null (logged with
    // the compiler's message) on failure.
    static GLProgram* createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        const std::string& label);
    // Reads both files through FileUtils. Autoreleased; null (logged) on a missing file or bad shader.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    ~GLProgram() override;

    GLuint getProgram() const { return _program; }
    const std::string& getLabel() const { return _label; }
    // -1 when the program has no active uniform of that name.
    GLint getUniformLocation(const std::string& name) const;
    GLint getMVPLocation() const { return _mvpLocation; }
    GLint getTextureLocation() const { return _textureLocation; }

protected:
    friend struct AutoreleaseAccess;
    GLProgram() = default;
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& label);

private:
    GLuint compile(GLenum type, const std::string& source);

    GLuint _program = 0;
    std::string _label;
    GLint _mvpLocation = -1;
    GLint _textureLocation = -1;
    mutable std::unordered_map<std::string, GLint> _uniformLocations;
};

} // namespace eng
