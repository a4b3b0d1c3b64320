/*
 * Checks the order in which a sprite frame name is resolved: the named frame if it is cached, else
 * the fallback card, else null. The cache is shared by the whole program, so the fixture empties
 * it after each test.
 */
#include "vex/Utils.hpp"

#include "data/WindowsPathTbl.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

class UtilsTest : public test::GameFixture {
protected:
    void TearDown() override {
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        test::GameFixture::TearDown();
    }
};

// The start-up atlases carry the fallback, so a missing name shows the sticker card.
TEST_F(UtilsTest, MissingFrameFallsBackToTheStartUpStickerCardElseNone) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // With an empty cache even the fallback is absent, which is the one case here that gives null.
    frames->removeSpriteFrames();
    EXPECT_EQ(Utils::getSpriteFrame("no-such-frame.png"), nullptr);

    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MESSAGE_BOX);
    eng::SpriteFrame* fallback = frames->getSpriteFrameByName(Utils::kFallbackFrameName);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(Utils::getSpriteFrame("no-such-frame.png"), fallback);
    EXPECT_EQ(Utils::getSpriteFrame("msgbox_ok.png"), frames->getSpriteFrameByName("msgbox_ok.png"));
    // Guards against a lookup that answers with the fallback for names that are cached.
    EXPECT_NE(Utils::getSpriteFrame("msgbox_ok.png"), fallback);
    EXPECT_EQ(Utils::getSpriteFrame(""), fallback);
}

} // namespace
