/*
 * Gives particle tests a running scene, frame stepping, effect files made on the fly and ways to
 * inspect the result. A test adds a system to the scene, steps the driver, then reads either the
 * quads the system would write or the pixels of the captured frame. The director, texture cache
 * and search paths are shared by the whole process, so set-up puts them in a known state and
 * tear-down clears or restores them.
 */
#pragma once

#include "engine/base/AutoreleasePool.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace test {

// A running scene drawn into the headless view (256 x 256 points, black), with the particle
// fixtures on the search path. Everything is torn down after each test.
class ParticleSceneTest : public HeadlessGLTest {
protected:
    static constexpr float kSide = 256.0f;

    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(kSide, kSide, eng::ResolutionPolicy::SHOW_ALL);
        view->setClearColor(eng::Color4F::BLACK);
        // Saved before the paths are replaced, so that TearDown can put back what other tests
        // expect.
        _savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_PARTICLE_FIXTURES, effects.path()});
        director()->reset();
        director()->setOpenGLView(view);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        // One frame passes before the test body starts, which tests that work out time from the
        // frame number have to subtract.
        driver.step();
    }
    void TearDown() override {
        // The director lets go of the scene before the view and the cached textures are taken
        // away.
        director()->reset();
        director()->setOpenGLView(nullptr);
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::FileUtils::getInstance()->setSearchPaths(_savedPaths);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    const eng::Renderer::Stats& lastFrameStats() const {
        return director()->getRenderer()->getLastFrameStats();
    }

    // The last frame's pixel at design point (x, y) from the lower-left corner.
    eng::Color4B pixelAt(int x, int y) const {
        // Image rows count from the top while design points count from the bottom, so y = 40 reads
        // row 255 - 40 = 215. A failed capture gives transparent black.
        const eng::Image* frame = eng::ScreenCapture::captureImage(view);
        return frame ? frame->getPixel(x, static_cast<int>(kSide) - 1 - y) : eng::Color4B::TRANSPARENT_BLACK;
    }

    // The quads the system would draw now, in world points.
    static std::vector<eng::Vertex> quadsOf(const eng::ParticleSystemQuad* system) {
        // Four vertices per particle, so the particle count passed below is a quarter of the
        // vector's size.
        std::vector<eng::Vertex> vertices(system->getParticleCount() * 4);
        system->writeQuads(vertices.data(), system->getParticleCount(), system->getNodeToWorldTransform());
        return vertices;
    }
    // Vertices 0 and 3 are opposite corners, so their midpoint is the centre even when the quad is
    // rotated. The index must be below the number of quads.
    static eng::Vec2 centreOfQuad(const std::vector<eng::Vertex>& vertices, std::size_t quad) {
        const eng::Vertex& bottomLeft = vertices[quad * 4];
        const eng::Vertex& topRight = vertices[quad * 4 + 3];
        return {(bottomLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topRight.y) * 0.5f};
    }

    // An effect file in a temporary folder on the search path: the burst fixture's keys with the
    // given ones (key -> XML value element) replacing or adding to them.
    std::string writeEffect(const std::string& name,
                            const std::map<std::string, std::string>& overrides) const {
        // Fourteen particles living two seconds each give seven births a second, the rate the
        // frame counts in the tests rely on.
        std::map<std::string, std::string> keys = {
            {"maxParticles", "<integer>14</integer>"}, {"duration", "<real>1.04</real>"},
            {"particleLifespan", "<real>2</real>"},    {"startParticleSize", "<real>8</real>"},
            {"finishParticleSize", "<real>-1</real>"}, {"startColorRed", "<real>1</real>"},
            {"startColorGreen", "<real>1</real>"},     {"startColorBlue", "<real>1</real>"},
            {"startColorAlpha", "<real>1</real>"},     {"finishColorRed", "<real>1</real>"},
            {"finishColorGreen", "<real>1</real>"},    {"finishColorBlue", "<real>1</real>"},
            {"finishColorAlpha", "<real>1</real>"},    {"textureFileName", "<string>dot.png</string>"},
        };
        for (const auto& [key, value] : overrides) {
            // Assigning through the map replaces a default instead of writing the key twice.
            keys[key] = value;
        }
        std::string text = "<plist version=\"1.0\"><dict>";
        for (const auto& [key, value] : keys) {
            text += "<key>" + key + "</key>" + value;
        }
        text += "</dict></plist>";
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its name is returned. Writing the same name again replaces the earlier file.
        std::ofstream(effects.path() + "/" + name) << text;
        copyDot();
        return name;
    }

    TempDir effects;
    eng::Scene* scene = nullptr;
    eng::TestDriver driver;
    LogCapture logs;

private:
    // Puts the picture beside the written effect, so the default textureFileName is found in the
    // same folder.
    void copyDot() const {
        std::ifstream source(BRAMBLO_PARTICLE_FIXTURES "/dot.png", std::ios::binary);
        std::ofstream(effects.path() + "/dot.png", std::ios::binary) << source.rdbuf();
    }

    std::vector<std::string> _savedPaths;
};

} // namespace test
