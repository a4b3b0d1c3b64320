#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/GLProgram.hpp"

#include <string>
#include <unordered_map>

namespace eng {

// Programs by name: the built-in ones, compiled on first request, and programs built from shader
// files, keyed by their two full paths.
class GLProgramCache {
public:
    // Sprites, labels, colour layers and primitives: texel times vertex colour.
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    // Skeleton slots with two-colour tint: the vertex colour tints the texel's light, the uniform
    // "u_darkColor" (rgb; alpha 1 for premultiplied textures, 0 for straight) its dark.
    static constexpr const char* kTwoColorTint = "ShaderTwoColorTint";

    static GLProgramCache* getInstance();

    // A built-in or added program; null (logged) for an unknown name. Borrowed.
    GLProgram* getGLProgram(const std::string& name);
    // Compiles the pair once and keeps it. Borrowed; null (logged) when a file is missing or bad.
    GLProgram* getGLProgramFromFiles(const std::string& vertexFile, const std::string& fragmentFile);
    // Retains the program under the name, replacing any program of that name.
    void addGLProgram(GLProgram* program, const std::string& name);
    // Drops every program (the built-ins are made again on request).
    void removeAll();

private:
    GLProgramCache() = default;

    std::unordered_map<std::string, RefPtr<GLProgram>> _programs;
};

} // namespace eng
