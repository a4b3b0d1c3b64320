/*
 * Runs shader programs on a headless GL context and judges them by the pixels they produce. A test
 * gets a GLProgram from source or from the cache, wraps it in a GLProgramState, sets uniforms on
 * the state, and has drawWith render a quad and read back the middle pixel. The fixture empties
 * the program cache and drains the autorelease pool after each test, so programs and textures do
 * not carry over.
 */
#include "engine/render/GLProgram.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GLProgramCache.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

const std::string kFixtures = BRAMBLO_RENDER_FIXTURES;

// Shared vertex stage for the programs built from inline source, so that those tests differ only
// in their fragment shader.
const char* const kVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() { gl_Position = u_MVPMatrix * a_position; v_texCoord = a_texCoord; }
)";

class GLProgramTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A design area of 256 by 256 makes the quad in drawWith, which runs from 0 to 256 on both
        // axes, fill it exactly.
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
    }
    void TearDown() override {
        eng::GLProgramCache::getInstance()->removeAll();
        eng::AutoreleasePool::drain();
    }

    // Draws one full-frame quad with the state and returns the colour in the middle.
    eng::Color4B drawWith(eng::GLProgramState* state, eng::Texture2D* texture = nullptr) {
        eng::Renderer renderer;
        renderer.beginFrame(view);
        // Blending is disabled so that the pixel read back is the shader's own output, alpha
        // included, and not a mix with the background.
        eng::Vertex* v = renderer.allocateQuads({texture, state, eng::BlendFunc::DISABLE}, 1);
        const float xs[4] = {0, 256, 0, 256};
        const float ys[4] = {0, 0, 256, 256};
        // The corners go bottom left, bottom right, top left, top right. Dividing the position by
        // 256 gives texture coordinates of 0 or 1, and the white vertex colour leaves a program
        // that multiplies by it unchanged.
        for (int i = 0; i < 4; ++i) {
            v[i] = eng::Vertex{xs[i], ys[i], eng::Color4B::WHITE, xs[i] / 256, ys[i] / 256};
        }
        renderer.endFrame();
        // The capture comes after endFrame, when the quad has been drawn. The middle pixel lies
        // well away from the edges of the quad.
        return eng::ScreenCapture::captureImage(view)->getPixel(128, 128);
    }

    // A single texel gives the same colour at any texture coordinate, so the expected pixel does
    // not depend on sampling position.
    static eng::Texture2D* solid(eng::Color4B color) {
        const std::uint8_t texel[4] = {color.r, color.g, color.b, color.a};
        return eng::Texture2D::createWithData(texel, eng::Texture2D::PixelFormat::RGBA8888, 1, 1, true);
    }
};

TEST_F(GLProgramTest, ScalarVectorAndMatrixUniformsReachTheShader) {
    eng::GLProgram* scalars = eng::GLProgram::createWithSources(kVertex, R"(
precision mediump float;
uniform float u_float; uniform vec2 u_vec2; uniform vec3 u_vec3; uniform vec4 u_vec4;
void main() { gl_FragColor = vec4(u_float, u_vec2.y, u_vec3.z, u_vec4.w); }
)",
                                                                "scalars");
    ASSERT_NE(scalars, nullptr);
    eng::GLProgramState* state = eng::GLProgramState::create(scalars);
    // Each uniform feeds one colour channel, taken from a different component, and the unused
    // components are zero, so a value sent to the wrong place shows up. The channels are the
    // values times 255: 0.2 gives 51, 0.4 gives 102, 0.6 gives 153 and 0.8 gives 204.
    state->setUniformFloat("u_float", 0.2f);
    state->setUniformVec2("u_vec2", {0.0f, 0.4f});
    state->setUniformVec3("u_vec3", 0.0f, 0.0f, 0.6f);
    state->setUniformVec4("u_vec4", 0.0f, 0.0f, 0.0f, 0.8f);
    EXPECT_EQ(drawWith(state), eng::Color4B(51, 102, 153, 204));

    eng::GLProgram* matrix = eng::GLProgram::createWithSources(kVertex, R"(
precision mediump float;
uniform mat4 u_matrix;
void main() { gl_FragColor = u_matrix * vec4(0.0, 1.0, 0.0, 0.0); }
)",
                                                               "matrix");
    eng::GLProgramState* matrixState = eng::GLProgramState::create(matrix);
    eng::Mat4 m;
    // Elements 4 to 7 are the second column in GL's column-major layout, which is the column that
    // multiplying by (0, 1, 0, 0) selects. A transposed upload would pick other elements and
    // change the colour.
    m.m[4] = 0.8f, m.m[5] = 0.6f, m.m[6] = 0.4f, m.m[7] = 0.2f;
    matrixState->setUniformMat4("u_matrix", m);
    EXPECT_EQ(drawWith(matrixState), eng::Color4B(204, 153, 102, 51));
}

TEST_F(GLProgramTest, AnExtraSamplerReadsItsOwnTextureBesideTheNodesTexture) {
    eng::FileUtils::getInstance()->setSearchPaths({kFixtures});
    eng::GLProgram* program =
        eng::GLProgramCache::getInstance()->getGLProgramFromFiles("sampler.vsh", "sampler.fsh");
    ASSERT_NE(program, nullptr);
    // Asking again for the same pair of files must return the cached program, not compile a second
    // one.
    EXPECT_EQ(eng::GLProgramCache::getInstance()->getGLProgramFromFiles("sampler.vsh", "sampler.fsh"),
              program);
    eng::GLProgramState* state = eng::GLProgramState::create(program);
    eng::Texture2D* green = solid({0, 255, 0, 255});
    state->setUniformTexture("u_texture1", green);
    EXPECT_EQ(state->getUniformTexture("u_texture1"), green);
    // The node's texture is white, so green in the result can come only from the texture set on
    // u_texture1.
    EXPECT_EQ(drawWith(state, solid({255, 255, 255, 255})), eng::Color4B(0, 255, 0, 255));
    // The node's own texture stays on unit 0: a transparent one masks the extra sampler out.
    EXPECT_EQ(drawWith(state, solid({0, 0, 0, 0})), eng::Color4B(0, 0, 0, 0));
    eng::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(GLProgramTest, BrokenOrMissingShaderFilesGiveNoProgramAndALogLine) {
    eng::FileUtils::getInstance()->setSearchPaths({kFixtures});
    // The last row passes a fragment file as the vertex shader: the message must name the stage
    // the file was used for, not the one its extension suggests.
    const struct {
        const char* vertex;
        const char* fragment;
        std::vector<std::string> logged;
    } cases[] = {
        {"sampler.vsh", "broken.fsh", {"broken.fsh", "fragment shader does not compile"}},
        {"sampler.vsh", "missing.fsh", {"missing.fsh", "not found"}},
        {"broken.fsh", "sampler.fsh", {"broken.fsh", "vertex shader does not compile"}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message from an earlier case from satisfying a later
        // one.
        test::LogCapture log;
        EXPECT_EQ(eng::GLProgramCache::getInstance()->getGLProgramFromFiles(c.vertex, c.fragment), nullptr);
        for (const std::string& fragment : c.logged) {
            EXPECT_TRUE(log.contains({fragment})) << c.vertex << " + " << c.fragment << ": " << fragment;
        }
    }
    eng::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(GLProgramTest, AUniformTheProgramLacksIsLoggedAndIgnored) {
    eng::GLProgramState* state = eng::GLProgramState::create(
        eng::GLProgramCache::getInstance()->getGLProgram(eng::GLProgramCache::kPositionTextureColor));
    test::LogCapture log;
    state->setUniformFloat("u_nothing", 1.0f);
    state->setUniformTexture("u_texture9", solid(eng::Color4B::WHITE));
    EXPECT_TRUE(log.contains({"u_nothing"}));
    EXPECT_TRUE(log.contains({"u_texture9"}));
    // The rejected uniforms leave the state usable: the built-in program still draws the texture's
    // colour unchanged.
    EXPECT_EQ(drawWith(state, solid({10, 20, 30, 255})), eng::Color4B(10, 20, 30, 255));
}

} // namespace
