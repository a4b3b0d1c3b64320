/*
 * Answers requests from one map that holds two kinds of key: program names, and pairs of resolved
 * shader paths. A miss compiles the program and stores it through addGLProgram, whose reference
 * keeps the autoreleased result alive for the caller. A failed compile is not stored, so the next
 * request tries again.
 */
#include "engine/render/GLProgramCache.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/ShaderSources.hpp"

namespace eng {

GLProgramCache* GLProgramCache::getInstance() {
    static auto* cache = new GLProgramCache();
    return cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    if (auto found = _programs.find(name); found != _programs.end()) {
        return found->second.get();
    }
    // Both built-ins share one vertex shader; a null fragment means the name is not a built-in.
    const char* fragment = name == kPositionTextureColor  ? shaders::kPositionTextureColorFrag
                           : name == kTwoColorTint ? shaders::kTwoColorTintFrag
                                                   : nullptr;
    if (fragment) {
        GLProgram* program = GLProgram::createWithSources(shaders::kPositionTextureColorVert, fragment, name);
        if (program) {
            addGLProgram(program, name);
        }
        return program;
    }
    log("GLProgramCache: no program named %s", name.c_str());
    return nullptr;
}

GLProgram* GLProgramCache::getGLProgramFromFiles(const std::string& vertexFile,
                                                 const std::string& fragmentFile) {
    const FileUtils* files = FileUtils::getInstance();
    // Keying by resolved paths lets different spellings of the same two files share one program.
    const std::string key =
        files->fullPathForFilename(vertexFile) + "|" + files->fullPathForFilename(fragmentFile);
    if (auto found = _programs.find(key); found != _programs.end()) {
        return found->second.get();
    }
    GLProgram* program = GLProgram::createWithFilenames(vertexFile, fragmentFile);
    if (program) {
        addGLProgram(program, key);
    }
    return program;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    // A replaced program loses the map's reference, so pointers lent out earlier stay valid only
    // while something else retains it.
    _programs[name] = program;
}

void GLProgramCache::removeAll() {
    _programs.clear();
}

} // namespace eng
