// The yardstick for engine_sprites: the same scene drawn by hand with raw GLES2, one vertex
// upload and one draw call per frame, no scene graph. Only the context comes from the engine.

#include "BenchRun.hpp"
#include "SpriteBenchScene.hpp"

#include "engine/render/GL.hpp"
#include "engine/render/HeadlessGLView.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Positions arrive as two floats; GL fills in z = 0 and w = 1, and that w is what lets the
// matrix's translation column take effect.
const char* const kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// The texel is multiplied by the vertex colour, so the white that buildVertices writes leaves it
// unchanged.
const char* const kFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); })";

// One interleaved vertex as uploaded to GL: position, colour as four bytes, then texture
// coordinates. The attribute pointers in main take their stride and offsets from this struct, but
// their component counts and types must be kept in step with it by hand.
struct Vertex {
    float x, y;
    std::uint8_t color[4];
    float u, v;
};

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    // The null length array tells GL that the source is a null-terminated string.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint createProgram(float width, float height) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // Locations only take effect at the next link, so they are bound before it. The numbers 0, 1
    // and 2 are the ones main uses for its attribute pointers.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // glUniform calls act on the program in use, so this has to come before them.
    glUseProgram(program);
    // The matrix is column-major, with the translation in the last four values. It maps pixels
    // with the origin at the bottom left to clip space: at width 800, x = 0 becomes -1, x = 400
    // becomes 0 and x = 800 becomes 1.
    const float projection[16] = {2.0f / width, 0, 0, 0, 0, 2.0f / height, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_MVPMatrix"), 1, GL_FALSE, projection);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return program;
}

// Leaves the texture bound to unit 0, the unit the sampler uniform names. The draw relies on that
// binding, so the handle is not returned.
void createAtlas() {
    const std::vector<std::uint8_t> texels = bench::atlasTexels();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bench::kAtlasSide, bench::kAtlasSide, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    // Only level 0 is uploaded, and the default minifying filter expects mipmaps; without this
    // setting the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Fills the index buffer once for the whole run and leaves it bound for glDrawElements. Indices
// are 32 bits wide because 16 bits can address only 65536 vertices, which is 16384 quads.
void createQuadIndices(std::size_t quads) {
    std::vector<std::uint32_t> indices(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        const auto first = static_cast<std::uint32_t>(q * 4);
        // Two triangles share the diagonal from bottom-right to top-left, following the corner
        // order of buildVertices. Quad 1 starts at vertex 4 and gets 4, 5, 6, 6, 5, 7.
        const std::uint32_t quad[6] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
        std::copy(quad, quad + 6, &indices[q * 6]);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                 GL_STATIC_DRAW);
}

// Corners bottom-left, bottom-right, top-left, top-right of each sprite, centred on its position.
void buildVertices(const std::vector<bench::Motion>& motions, float height, std::vector<Vertex>& out) {
    const float half = bench::kCellSide / 2.0f;
    // Size of one texel in texture coordinates, which turns atlas pixels into the range 0 to 1.
    const float texel = 1.0f / bench::kAtlasSide;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const bench::Motion& m = motions[i];
        const float radians = m.angle * kDegreesToRadians;
        // Scale is folded into sine and cosine, so the corner formula below rotates and scales in
        // one go. Positive angles turn clockwise with y pointing up: at 90 degrees and scale 1,
        // the offset (1, 0) becomes (0, -1).
        const float c = std::cos(radians) * m.scale, s = std::sin(radians) * m.scale;
        const float px = m.x, py = height - m.y;
        // Must pick cells the same way as createSprites in engine_sprites, or the two programs
        // would draw different pictures.
        const int cell = static_cast<int>(i % bench::kCellCount);
        const float u0 = static_cast<float>(cell % bench::kCellsPerRow * bench::kCellSide) * texel;
        const float v0 = static_cast<float>(cell / bench::kCellsPerRow * bench::kCellSide) * texel;
        const float u1 = u0 + bench::kCellSide * texel, v1 = v0 + bench::kCellSide * texel;
        const float lx[4] = {-half, half, -half, half};
        const float ly[4] = {-half, -half, half, half};
        const float us[4] = {u0, u1, u0, u1};
        // The bottom corners take the larger v, so the first texel rows of a cell end up at the
        // top of the sprite.
        const float vs[4] = {v1, v1, v0, v0};
        // Vertices are overwritten in place, so out must already hold four for each motion.
        Vertex* quad = &out[i * 4];
        for (int k = 0; k < 4; ++k) {
            quad[k] = {
                c * lx[k] + s * ly[k] + px, -s * lx[k] + c * ly[k] + py, {255, 255, 255, 255}, us[k], vs[k]};
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    bench::Options options;
    if (!bench::parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: raw_sprites N F [WxH]   (env: BENCH_QUAD=<px>, BENCH_DUMP=<file.ppm>)\n");
        return 2;
    }
    eng::HeadlessGLView* view = bench::openView("raw_sprites", options);
    if (!view) {
        return 1;
    }
    const float width = static_cast<float>(options.width), height = static_cast<float>(options.height);
    glBindFramebuffer(GL_FRAMEBUFFER, view->getFramebuffer());
    glViewport(0, 0, options.width, options.height);
    createProgram(width, height);
    createAtlas();
    createQuadIndices(static_cast<std::size_t>(options.count));
    GLuint vertexBuffer = 0;
    glGenBuffers(1, &vertexBuffer);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the binding comes
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(bench::kClearColor[0] / 255.0f, bench::kClearColor[1] / 255.0f,
                 bench::kClearColor[2] / 255.0f, 1.0f);

    std::vector<bench::Motion> motions = bench::createMotions(options);
    std::vector<Vertex> vertices(motions.size() * 4);
    int frame = 0;
    std::uint8_t pixel[4];
    // Does the same work per frame as its counterpart in engine_sprites, ending with the same
    // one-pixel read so that both timings include the finished drawing.
    auto runFrame = [&] {
        bench::advance(motions, options, frame++);
        buildVertices(motions, height, vertices);
        glClear(GL_COLOR_BUFFER_BIT);
        // Respecifying the whole store each frame lets the driver hand out new memory instead of
        // waiting for a draw that still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        // With an index buffer bound, the last argument is an offset into it, so null means the
        // first index.
        glDrawElements(GL_TRIANGLES, options.count * 6, GL_UNSIGNED_INT, nullptr);
        glReadPixels(options.width / 2, options.height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    };
    const double elapsed = bench::timeFrames(runFrame, options.frames);
    if (!options.dumpPath.empty()) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(options.width) * options.height * 4);
        glReadPixels(0, 0, options.width, options.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<std::uint8_t> topDown(rgba.size());
        const std::size_t row = static_cast<std::size_t>(options.width) * 4;
        // GL returns the bottom row first and the dump is written top row first, so rows are
        // copied in reverse: at height 4, output row 0 comes from row 3.
        for (int y = 0; y < options.height; ++y) {
            std::copy_n(&rgba[static_cast<std::size_t>(options.height - 1 - y) * row], row,
                        &topDown[y * row]);
        }
        bench::writePpm(options.dumpPath, options.width, options.height, topDown);
    }
    std::printf("raw_sprites %d %d fps=%.2f ms_per_frame=%.3f\n", options.count, options.frames,
                options.frames / elapsed, elapsed * 1000.0 / options.frames);
    return 0;
}
