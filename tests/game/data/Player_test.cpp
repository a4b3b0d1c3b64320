/*
 * Checks the Player singleton: which glass pictures a tag selects, what a reset clears and when a
 * sensor reading counts as a shake. The tests share that one instance, so a value set by one test
 * is still there for the next. Each shake case therefore stops the accelerometer first and then
 * sets its own reference.
 */
#include "data/Player.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Player, CupTagsNameTheThreeCupPictures) {
    Player* player = Player::getInstance();
    player->refreshGlassImgPathByTag(405);
    EXPECT_EQ(player->getGlassTopImgPath(), "UI/Glass/ani_item_beizi_5_1.png");
    EXPECT_EQ(player->getGlassMidImgPath(), "UI/Glass/ani_item_beizi_5_2.png");
    EXPECT_EQ(player->getGlassShadowImgPath(), "UI/Glass/ani_item_beizi_5_sd.png");
    // Tag 405 chose picture set 5. The tags 400 and 410, zero and a negative tag match no set and
    // must leave the paths of 405 in place.
    for (int other : {400, 410, 0, -405}) {
        player->refreshGlassImgPathByTag(other);
        EXPECT_EQ(player->getGlassTopImgPath(), "UI/Glass/ani_item_beizi_5_1.png") << other;
    }
}

TEST(Player, ResetForgetsOnlyTheJamFlavours) {
    Player* player = Player::getInstance();
    player->setSelectGlassTag(403);
    player->setSuckerFileName("UI/Sucker/straw_2.png");
    player->setSelectStirJamFlaverTag(103);
    player->setSelectMakeJamFlaverTag(105);
    player->setSelectPerMakeJamFlaverTag(101);
    player->resetPlayerInfo();
    EXPECT_EQ(player->getSelectStirJamFlaverTag(), 0);
    EXPECT_EQ(player->getSelectMakeJamFlaverTag(), 0);
    EXPECT_EQ(player->getSelectPerMakeJamFlaverTag(), 0);
    EXPECT_EQ(player->getSelectGlassTag(), 403);
    EXPECT_EQ(player->getSuckerFileName(), "UI/Sucker/straw_2.png");
}

struct ShakeCase {
    double referenceX;
    double readingX;
    bool shake;
};

void PrintTo(const ShakeCase& c, std::ostream* out) {
    *out << c.referenceX << " -> " << c.readingX;
}

class PlayerShake : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(PlayerShake, OnlyTheXChangeBeyondPointNineCounts) {
    const ShakeCase& c = GetParam();
    Player* player = Player::getInstance();
    player->stopAcc();
    EXPECT_TRUE(player->useAcc({c.referenceX, 0.3, -0.9, 1.0}));
    EXPECT_FALSE(player->useAcc({5.0, 5.0, 5.0, 2.0})); // the first reference stays
    EXPECT_EQ(player->isShake({c.readingX, 1.0, 1.0, 3.0}), c.shake);
    player->stopAcc();
    // Stopping drops the reference, and without one even a reading that just counted is no shake.
    EXPECT_FALSE(player->isShake({c.readingX, 0, 0, 4.0}));
}

// The change must exceed the threshold, about 0.89999998. From 0.5 to -0.4f + 1e-9 it is about
// 0.900000005, which is just enough.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerShake,
                         // Readings come from a single-precision sensor: 0.9f is the threshold itself.
                         ::testing::Values(ShakeCase{0.0, 0.95f, true}, ShakeCase{0.0, -0.95f, true},
                                           ShakeCase{0.0, 0.9f, false}, ShakeCase{0.5f, -0.4f + 1e-9, true},
                                           ShakeCase{0.0, 0.9000001, true}, ShakeCase{0.5f, 1.45f, true},
                                           ShakeCase{0.5f, 0.0, false}));

} // namespace
