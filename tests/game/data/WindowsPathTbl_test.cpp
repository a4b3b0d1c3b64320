/*
 * Checks that the atlas textures of closed windows are released gradually instead of in one go.
 * The fixture builds three windows with separate atlases, the test loads and clears them, and the
 * release timer then drops one texture per tick, starting with the window cleared last. Time
 * advances only through the frame driver, so the counts of frames decide which texture should
 * still be cached.
 */
#include "data/WindowsPathTbl.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scheduler.hpp"
#include "support/ContentDir.hpp"
#include "support/GameReset.hpp"
#include "support/HeadlessGL.hpp"
#include "support/SceneFixture.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Returns the whole fixture file as bytes. Binary mode keeps the PNG data unchanged on platforms
// that translate line ends.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BRAMBLO_TEST_FIXTURES_DIR) + "/render/" + name, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class WindowsPathTblTest : public test::SceneFixture {
protected:
    void SetUp() override {
        // The textures need a graphics context, so SetUp stops here when there is none.
        ASSERT_NE(test::headlessView(), nullptr);
        test::resetGame(dataDir.path());
        test::SceneFixture::SetUp();
        // Three windows, each with its own atlas (the same frames under three names).
        std::string rows = "[";
        for (int id : {3, 4, 5}) {
            const std::string stem = "UI/W" + std::to_string(id) + "/atlas";
            std::string plist = fixture("atlas_format2.plist");
            const std::string texture = "atlas.png";
            // Points the copied plist at this window's own picture. Only the first occurrence of
            // the name is replaced, and the plist must contain it, because replace throws when
            // find has returned npos.
            plist.replace(plist.find(texture), texture.size(), "atlas" + std::to_string(id) + ".png");
            content.write(stem + ".plist", plist);
            content.write("UI/W" + std::to_string(id) + "/atlas" + std::to_string(id) + ".png",
                          fixture("atlas.png"));
            // Joins the rows by hand: each id but the first, 3, puts a comma in front, which keeps
            // the array valid JSON.
            rows += std::string(id == 3 ? "" : ",") + "{\"ID\": " + std::to_string(id) +
                    ", \"File\": \"x.json\"," + " \"ImgPath\": \"UI/W" + std::to_string(id) + "/atlas" +
                    std::to_string(id) + ".png\"," + " \"PlistPath\": \"" + stem + ".plist\"}";
        }
        content.write(WindowsPathTbl::kFile, rows + "]");
        WindowsPathTbl::getInstance()->loadTbl();
    }

    // Rebuilds the ImgPath written in SetUp, because the texture cache uses that path as its key.
    bool cached(int id) const {
        return eng::TextureCache::getInstance()->getTextureForKey("UI/W" + std::to_string(id) + "/atlas" +
                                                                  std::to_string(id) + ".png") != nullptr;
    }

    test::ContentDir content;
    test::TempDir dataDir;
};

TEST_F(WindowsPathTblTest, TexturesOfDestroyedWindowsGoOneATickNewestFirst) {
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (int id : {3, 4, 5}) {
        paths->loadImgByWindowIndex(static_cast<EWINDOW_INDEX>(id));
        paths->loadImgByWindowIndex(static_cast<EWINDOW_INDEX>(id)); // loaded once
        ASSERT_TRUE(cached(id));
    }
    eng::Director* director = eng::Director::getInstance();
    for (int id : {3, 4, 5}) {
        paths->clearImgByWindowIndex(static_cast<EWINDOW_INDEX>(id));
    }
    // Each window was loaded twice but is queued for removal once.
    EXPECT_EQ(paths->getPendingRemovals().size(), 3u);
    // At 60 fps the 0.02 s tick first fires on the second frame, then on each frame after.
    driver.step(2);
    EXPECT_TRUE(cached(3));
    EXPECT_TRUE(cached(4));
    EXPECT_FALSE(cached(5));
    driver.step();
    EXPECT_FALSE(cached(4));
    EXPECT_TRUE(cached(3));
    driver.step(); // 4 frames, about 0.06 s after the windows went
    EXPECT_FALSE(cached(3));
    // Removing the last texture does not end the timer yet. It stays scheduled until a tick finds
    // the queue empty.
    EXPECT_TRUE(director->getScheduler()->isScheduled(WindowsPathTbl::kReleaseTimerKey, paths));
    driver.step(); // the next tick finds nothing and stops its timer
    EXPECT_FALSE(director->getScheduler()->isScheduled(WindowsPathTbl::kReleaseTimerKey, paths));
}

} // namespace
