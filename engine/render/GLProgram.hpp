#pragma once

#include "engine/base/Ref.hpp"

#include <string>
#include <unordered_map>

namespace eng {

// A linked vertex + fragment shader pair. Attributes are bound to the engine's fixed slots by
// name (a_position, a_color, a_texCoord); u_MVPMatrix and the sampler u_texture (unit 0) are set
// by the renderer when the program declares them.
class GLProgram : public Ref {
public:
    static constexpr unsigned int kAttributePosition = 0;
    static constexpr unsigned int kAttributeColor = 1;
    static constexpr unsigned int kAttributeTexCoord = 2;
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

    unsigned int getProgram() const { return _program; }
    const std::string& getLabel() const { return _label; }
    // -1 when the program has no active uniform of that name.
    int getUniformLocation(const std::string& name) const;
    int getMVPLocation() const { return _mvpLocation; }
    int getTextureLocation() const { return _textureLocation; }

protected:
    friend struct AutoreleaseAccess;
    GLProgram() = default;
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& label);

private:
    unsigned int compile(unsigned int type, const std::string& source);

    unsigned int _program = 0;
    std::string _label;
    int _mvpLocation = -1;
    int _textureLocation = -1;
    mutable std::unordered_map<std::string, int> _uniformLocations;
};

} // namespace eng
