/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up its uniforms.
 * Creation from files only reads the texts and passes them on to creation from sources. Each stage
 * logs its failure with the program's label, and a failed stage makes initialisation return false.
 * Attribute slots are fixed before linking, so vertex data can be laid out the same way for every
 * program built here. A current GL context is needed throughout, including for destruction.
 */
#include "engine/render/GLProgram.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GLStateCache.hpp"

#include <vector>

namespace eng {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length GL reports includes the terminating null, so 1 means an empty message.
    if (length <= 1) {
        return "no message";
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    std::string message(text.data());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

} // namespace

GLProgram* GLProgram::createWithSources(const std::string& vertexSource, const std::string& fragmentSource,
                                        const std::string& label) {
    return makeAutoreleased<GLProgram>(vertexSource, fragmentSource, label);
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // Both files are checked before either is read, so a missing one is reported by name and not
    // as a compile error on empty text.
    for (const std::string& file : {vertexFile, fragmentFile}) {
        if (!files->isFileExist(file)) {
            log("GLProgram: shader file %s not found", file.c_str());
            return nullptr;
        }
    }
    return createWithSources(files->getStringFromFile(vertexFile), files->getStringFromFile(fragmentFile),
                             vertexFile + " + " + fragmentFile);
}

GLProgram::~GLProgram() {
    if (_program != 0) {
        // GL may give a deleted program's number to a later one, so the state cache must not go on
        // remembering it.
        GLStateCache::forgetProgram(_program);
        glDeleteProgram(_program);
    }
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& label) {
    // Set first because compile puts it in its log lines.
    _label = label;
    const GLuint vertexShader = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentShader = vertexShader ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragmentShader) {
        // If the vertex shader failed, this is 0, which glDeleteShader ignores; otherwise it
        // releases the vertex shader left without a partner.
        glDeleteShader(vertexShader);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertexShader);
    glAttachShader(_program, fragmentShader);
    // Bindings take effect at link time, so they must come before glLinkProgram.
    glBindAttribLocation(_program, kAttributePosition, kAttributeNamePosition);
    glBindAttribLocation(_program, kAttributeColor, kAttributeNameColor);
    glBindAttribLocation(_program, kAttributeTexCoord, kAttributeNameTexCoord);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; GL frees them once the program is
    // deleted.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log("GLProgram: %s: link failed: %s", _label.c_str(), infoLog(_program, true).c_str());
        // The program is not deleted here: _program is already set, so the destructor does it.
        return false;
    }
    _mvpLocation = glGetUniformLocation(_program, kUniformNameMVP);
    _textureLocation = glGetUniformLocation(_program, kUniformNameTexture);
    // The location is -1 when the program does not use the texture uniform. glUniform1i writes to
    // the current program, hence useProgram first; the sampler then stays on texture unit 0, and
    // this program remains current.
    if (_textureLocation >= 0) {
        GLStateCache::useProgram(_program);
        glUniform1i(_textureLocation, 0);
    }
    return true;
}

// Returns 0 on failure, with the reason logged and the shader deleted. The info log has to be read
// before that deletion.
GLuint GLProgram::compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    if (shader == 0) {
        log("GLProgram: %s: cannot create a shader (no GL context?)", _label.c_str());
        return 0;
    }
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        log("GLProgram: %s: %s shader does not compile: %s", _label.c_str(),
            type == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLint GLProgram::getUniformLocation(const std::string& name) const {
    if (auto found = _uniformLocations.find(name); found != _uniformLocations.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(_program, name.c_str());
    // Locations do not change after linking, so they can be kept. A -1 for an unknown name is kept
    // too, which spares GL repeated lookups.
    _uniformLocations.emplace(name, location);
    return location;
}

} // namespace eng
