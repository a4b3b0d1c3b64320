/*
 * Plays the machine's animations by index and checks what each one leaves behind: the animation on
 * track 0 of the body, button and bowl skeletons, the machine's state, and the child nodes added
 * for drops and particles. The first animation of an index is current as soon as the call returns,
 * but queued animations, events and drops need frames, which the tests run through the driver.
 * Sounds are read from the audio log after a mark. Tests that compare many indexes build a new
 * machine for each, so that one row cannot colour the next.
 */
#include "props/BlenderTool.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "platform/SoundManage.hpp"
#include "support/ContentDir.hpp"
#include "support/GameFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Turns seconds into driver steps. The casts to int cut off the fraction, so a count can come out
// one frame short of the exact number.
constexpr float kFrame = 1.0f / 60.0f;
// Touch points in the machine's own space, with its anchor as the origin, which is what the touch
// checks expect.
const eng::Vec2 kOnButton{0.0f, 78.0f};
const eng::Vec2 kOnLid{0.0f, 500.0f};
const eng::Vec2 kBesideButton{0.0f, 160.0f};

std::string currentName(eng::SkeletonAnimation* skeleton) {
    // A track whose animations have all ended has no entry; the empty name then makes a comparison
    // fail instead of reading through null.
    const eng::TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimationName() : std::string();
}

class BlenderToolTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The switch is a stored setting, and with the sound off no effect would reach the log
        // that played() counts.
        SoundManage::getInstance()->setSoundOn(true);
        machine = eng::makeAutoreleased<BlenderTool>();
        ASSERT_NE(machine, nullptr);
        machine->setPosition(320, 200);
        // Being in the scene is what makes the machine's animations and timers advance with the
        // driver's steps.
        scene->addChild(machine);
    }

    // The flying drops: the machine's skeleton children other than its own three.
    std::vector<eng::SkeletonAnimation*> drops() const {
        std::vector<eng::SkeletonAnimation*> found;
        for (eng::Node* child : machine->getChildren()) {
            auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(child);
            // Particles and other child nodes already fall out at the cast, which gives null for
            // them.
            if (skeleton && skeleton != machine->getSkAniBody() && skeleton != machine->getSkAniBtn() &&
                skeleton != machine->getSkAniBowl()) {
                found.push_back(skeleton);
            }
        }
        return found;
    }

    std::size_t played(std::size_t mark, RES_SOUND_ID id) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            // The log holds full paths, so the table's path is compared with the end of each. Ids
            // that share a file cannot be told apart here, and an id without a path would match
            // every effect.
            const std::string& name = SoundMapping::getSoundPath(id);
            count +=
                file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0;
        }
        return count;
    }

    // Runs frames until the skeleton has a child with the tag; null if none came.
    eng::Node* waitForChild(eng::SkeletonAnimation* skeleton, int tag, int maxFrames) {
        // The child is looked up again after the run, because the run also ends when maxFrames is
        // used up.
        driver.runUntil([&] { return skeleton->getChildByTag(tag) != nullptr; }, maxFrames);
        return skeleton->getChildByTag(tag);
    }

    BlenderTool* machine = nullptr;
};

TEST_F(BlenderToolTest, StartsEmptyWithLidClosedButtonOffAndNothingToPour) {
    EXPECT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_EMPTY);
    EXPECT_EQ(currentName(machine->getSkAniBody()), "bingsha_kong");
    EXPECT_EQ(currentName(machine->getSkAniBtn()), "off_anniu");
    EXPECT_EQ(currentName(machine->getSkAniBowl()), "kong");
    // A negative order draws the bowl behind the machine's other parts.
    EXPECT_EQ(machine->getSkAniBowl()->getLocalZOrder(), -1);
    EXPECT_TRUE(machine->checkClickBodyCoverWhenTouchBegan(kOnLid));
    EXPECT_FALSE(machine->checkClickBodyCoverWhenTouchBegan(kOnButton));
}

TEST_F(BlenderToolTest, ButtonCountsOnlyPressesThatBeganAndEndedOnIt) {
    struct Case {
        eng::Vec2 began;
        eng::Vec2 ended;
        bool counts;
    };
    // One machine takes all four presses in turn. The second case follows a counted press, so it
    // would count as well if a new touch did not overwrite the result of the earlier one.
    for (const Case& press : {Case{kOnButton, kOnButton, true}, Case{kBesideButton, kOnButton, false},
                              Case{kOnButton, kBesideButton, false}, Case{kOnLid, kOnLid, false}}) {
        machine->checkClickBtnWhenTouchBegan(press.began);
        EXPECT_EQ(machine->checkClickSameBtnWhenTouchEnd(press.ended), press.counts)
            << press.began.y << " -> " << press.ended.y;
    }
}

TEST_F(BlenderToolTest, TouchAreasStayWhereTheyWereTakenWhileTheLidMoves) {
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_OPEN_LID);
    // A full second into the opening the lid has moved, yet its old place still answers. The area
    // is therefore not worked out again from the current pose.
    driver.step(60);
    EXPECT_TRUE(machine->checkClickBodyCoverWhenTouchBegan(kOnLid));
}

TEST_F(BlenderToolTest, EachIndexPlaysItsAnimationsAndMovesTheState) {
    struct Case {
        int index;
        const char* body;
        const char* button; // "" when the index leaves the button alone
        const char* bowl;   // "" when it leaves the bowl alone
        EBLENDERTOOL_STATE state;
    };
    // The gaps in the numbering (12, 14 and 15) have their own test. An expected state of EMPTY
    // means that the index does not move the state away from its starting value.
    const Case cases[] = {
        {0, "bingsha_kong", "off_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {1, "bingshaji_open", "", "", EBLENDERTOOL_STATE_EMPTY},
        {2, "bingsha_1", "off_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {3, "bingsha_2", "off_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {4, "bingsha_3", "off_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {5, "daobingsha", "", "", EBLENDERTOOL_STATE_EMPTY},
        {6, "kongbeizi", "", "", EBLENDERTOOL_STATE_EMPTY},
        {7, "on_jiaobingsha01", "on_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {8, "on_jiaobingsha02", "on_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {9, "on_jiaobingsha03", "on_anniu", "", EBLENDERTOOL_STATE_EMPTY},
        {10, "bingshaji_opengaizi", "", "bingkuaiyichu", EBLENDERTOOL_STATE_LID_OPEN},
        {11, "bingshaji_closegaizi", "", "", EBLENDERTOOL_STATE_LID_CLOSED},
        {13, "bingshaji_bingkuai", "", "bingkuai_xuanzhuan", EBLENDERTOOL_STATE_ICE_POURED},
        {16, "bingshaji_naixi", "", "naixi_xuanzhuan", EBLENDERTOOL_STATE_MIX_POURED},
    };
    for (const Case& row : cases) {
        // A new machine starts as EMPTY, "off_anniu" and "kong", so a difference from these can
        // only come from the index played.
        BlenderTool* fresh = eng::makeAutoreleased<BlenderTool>();
        ASSERT_NE(fresh, nullptr);
        fresh->playAniWithAniIndex(row.index);
        EXPECT_EQ(currentName(fresh->getSkAniBody()), row.body) << row.index;
        // *row.button is the first character, which is zero for ""; the check then expects the
        // starting animation to be still there.
        EXPECT_EQ(currentName(fresh->getSkAniBtn()), *row.button ? row.button : "off_anniu") << row.index;
        EXPECT_EQ(currentName(fresh->getSkAniBowl()), *row.bowl ? row.bowl : "kong") << row.index;
        EXPECT_EQ(fresh->getBlenderToolState(), row.state) << row.index;
        // Relies on the three motor indexes being consecutive, 7 to 9. The motor loops until
        // something else is played, while the other animations run once.
        const bool motorRuns =
            row.index >= EBLENDERTOOL_ANI_MOTOR_SLOW && row.index <= EBLENDERTOOL_ANI_MOTOR_FAST;
        EXPECT_EQ(fresh->getSkAniBody()->getCurrent(0)->getLoop(), motorRuns) << row.index;
    }
}

TEST_F(BlenderToolTest, IndexesOutsideTheTableChangeNothing) {
    // Pouring ice first gives a state and entries that differ from the starting ones, so a reset
    // to the start would be noticed.
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_ICE);
    driver.step(5);
    // Entries are compared by address, not by name: playing the same animation again would keep
    // the name but put a new entry on the track.
    const eng::TrackEntry* body = machine->getSkAniBody()->getCurrent(0);
    const eng::TrackEntry* bowl = machine->getSkAniBowl()->getCurrent(0);
    for (int index : {12, 14, 15, 17, -1, 1000}) {
        machine->playAniWithAniIndex(index);
        EXPECT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_ICE_POURED) << index;
        EXPECT_EQ(machine->getSkAniBody()->getCurrent(0), body) << index;
        EXPECT_EQ(machine->getSkAniBowl()->getCurrent(0), bowl) << index;
    }
    // One more second shows that none of these indexes started the drops.
    driver.step(60);
    EXPECT_TRUE(drops().empty());
}

TEST_F(BlenderToolTest, PouringPlaysTheQueuedAnimationsInOrder) {
    struct Case {
        int index;
        std::vector<std::string> body;
        std::vector<std::string> bowl;
    };
    const Case cases[] = {
        {EBLENDERTOOL_ANI_POUR_ICE,
         {"bingshaji_bingkuai"},
         {"bingkuai_xuanzhuan", "daobingkuai", "naixiyichu"}},
        {EBLENDERTOOL_ANI_POUR_MIX,
         {"bingshaji_naixi", "bingshaji_closegaizi"},
         {"naixi_xuanzhuan", "daonaixi"}},
    };
    for (const Case& row : cases) {
        std::vector<std::string> body;
        std::vector<std::string> bowl;
        // Set before the index is played, because the first animation starts inside that call.
        // Each queued one reports itself later, when its turn comes.
        machine->getSkAniBody()->setStartListener(
            [&](eng::TrackEntry& entry) { body.push_back(entry.getAnimationName()); });
        machine->getSkAniBowl()->setStartListener(
            [&](eng::TrackEntry& entry) { bowl.push_back(entry.getAnimationName()); });
        machine->playAniWithAniIndex(row.index);
        // Both tracks are empty only after their queues have run out. The limit of 600 frames is
        // ten seconds.
        driver.runUntil(
            [&] {
                return !machine->getSkAniBody()->getCurrent(0) && !machine->getSkAniBowl()->getCurrent(0);
            },
            600);
        EXPECT_EQ(body, row.body) << row.index;
        EXPECT_EQ(bowl, row.bowl) << row.index;
        // The listeners hold references to this round's lists, so they have to go before the lists
        // do.
        machine->getSkAniBody()->setStartListener(nullptr);
        machine->getSkAniBowl()->setStartListener(nullptr);
    }
}

TEST_F(BlenderToolTest, FasterMotorKeepsTheButtonPressedWithoutResettingItsPose) {
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_SLOW);
    driver.step(10);
    const eng::Bone* press = machine->getSkAniBtn()->findBone("press");
    ASSERT_NE(press, nullptr);
    const float pressedY = press->getWorldY();
    // "bone12" gives the height of the unpressed button. If the two were equal here, the pose
    // checks below would prove nothing.
    ASSERT_NE(pressedY, machine->getSkAniBtn()->findBone("bone12")->getWorldY());

    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_MIDDLE);
    EXPECT_EQ(currentName(machine->getSkAniBody()), "on_jiaobingsha02");
    EXPECT_EQ(currentName(machine->getSkAniBtn()), "on_anniu");
    // Read without a step in between: a reset to the setup pose would already show as a jump back
    // to the height of "bone12".
    EXPECT_FLOAT_EQ(press->getWorldY(), pressedY);

    // The slow speed does reset the pose, so the button is up again until the next frame presses
    // it.
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_SLOW);
    EXPECT_FLOAT_EQ(press->getWorldY(), machine->getSkAniBtn()->findBone("bone12")->getWorldY());
}

TEST_F(BlenderToolTest, JugAloneHidesTheButtonUntilTheButtonPlaysAgain) {
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_JUG_ONLY);
    EXPECT_FALSE(machine->getSkAniBtn()->isVisible());
    // Pouring out does not play a button animation, so the button stays hidden.
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_OUT);
    EXPECT_FALSE(machine->getSkAniBtn()->isVisible());
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_EMPTY);
    EXPECT_TRUE(machine->getSkAniBtn()->isVisible());
}

TEST_F(BlenderToolTest, FullSpeedThrowsOneToThreeDropsPerTickEachWithItsSound) {
    // Taken before the call, so a drop sound made by starting the motor itself would upset the
    // total at the end.
    const std::size_t start = audio->mark();
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_FAST);
    // Held, so that a landed drop's address is not taken for a new one.
    std::vector<eng::RefPtr<eng::SkeletonAnimation>> seen;
    std::vector<int> dropsPerTick;
    // Ten ticks in 6.05 s fit one tick every 0.6 s: the tenth falls at 6.0 s, and the remaining
    // 0.05 s is three frames of slack.
    const int frames = static_cast<int>(6.05f / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t mark = audio->mark();
        driver.step();
        int added = 0;
        for (eng::SkeletonAnimation* drop : drops()) {
            // A drop stays a child for many frames; only one not met before counts as thrown in
            // this frame.
            const auto known = [drop](const auto& held) { return held.get() == drop; };
            if (std::any_of(seen.begin(), seen.end(), known)) {
                continue;
            }
            seen.emplace_back(drop);
            ++added;
            // The bounds are those of a whole-number draw: -150 to 149 is 300 values, and -300 to
            // 299 is 600.
            EXPECT_GE(drop->getPositionX(), -150.0f);
            EXPECT_LE(drop->getPositionX(), 149.0f);
            EXPECT_GE(drop->getPositionY(), -300.0f);
            EXPECT_LE(drop->getPositionY(), 299.0f);
            EXPECT_GE(drop->getScale(), 0.1f - 1e-6f);
            EXPECT_LE(drop->getScale(), 1.0f + 1e-6f);
            EXPECT_EQ(drop->getLocalZOrder(), BlenderTool::kDropZOrder);
            EXPECT_EQ(currentName(drop), "shuidifeijian");
        }
        if (added > 0) {
            dropsPerTick.push_back(added);
        }
        // Compared on each frame, also on those without a drop, where no sound may be played.
        EXPECT_EQ(played(mark, 61), static_cast<std::size_t>(added)) << "frame " << frame;
    }
    ASSERT_EQ(dropsPerTick.size(), 10u);
    for (int count : dropsPerTick) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
    EXPECT_EQ(played(start, 61), seen.size());
    // A drop lives as long as its flight, so a few at most fly at once.
    EXPECT_LE(drops().size(), 6u);
}

TEST_F(BlenderToolTest, StoppingTheDropsRemovesTheSplashAndLetsTheLastDropsLand) {
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_FAST);
    // The splash hangs on the body skeleton, not on the machine, so drops() does not see it.
    ASSERT_NE(waitForChild(machine->getSkAniBody(), BlenderTool::kSplashTag, 5), nullptr);
    driver.runUntil([&] { return !drops().empty(); }, 60);
    ASSERT_FALSE(drops().empty());

    machine->stopPlayRandomSkEffect();
    // The splash goes within the call itself, while drops in flight are left to finish.
    EXPECT_EQ(machine->getSkAniBody()->getChildByTag(BlenderTool::kSplashTag), nullptr);
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_RESULT_FROZEN);
    // Marked after the stop, so the sounds of earlier drops are left out. Two seconds would hold
    // about three more ticks if the throwing went on.
    const std::size_t mark = audio->mark();
    driver.step(static_cast<int>(2.0f / kFrame));
    EXPECT_TRUE(drops().empty());
    EXPECT_EQ(played(mark, 61), 0u);
}

TEST_F(BlenderToolTest, EffectEventsKeepOneParticleAtTheirBone) {
    struct Case {
        int index;
        bool onBowl;
        int tag;
        const char* bone;
        int zOrder;
        RES_SOUND_ID sound;
    };
    const Case cases[] = {
        {EBLENDERTOOL_ANI_POUR_ICE, true, BlenderTool::kIceBitsTag, "bone6", 1, 53},
        {EBLENDERTOOL_ANI_POUR_MIX, true, BlenderTool::kMixSplashTag, "bone6", 1, 57},
        {EBLENDERTOOL_ANI_POUR_OUT, false, BlenderTool::kPourBurstTag, "bone9", 0, 56},
    };
    for (const Case& row : cases) {
        BlenderTool* fresh = eng::makeAutoreleased<BlenderTool>();
        ASSERT_NE(fresh, nullptr);
        // The events fire while the animation advances, so the new machine has to be in the
        // running scene.
        scene->addChild(fresh);
        eng::SkeletonAnimation* skeleton = row.onBowl ? fresh->getSkAniBowl() : fresh->getSkAniBody();
        const std::size_t mark = audio->mark();
        fresh->playAniWithAniIndex(row.index);
        eng::Node* effect = waitForChild(skeleton, row.tag, 120);
        ASSERT_NE(effect, nullptr) << row.index;
        // Compared in the same frame in which the effect appears, before another step can move the
        // bone away from it.
        const eng::Bone* bone = skeleton->findBone(row.bone);
        EXPECT_FLOAT_EQ(effect->getPositionX(), bone->getWorldX()) << row.index;
        EXPECT_FLOAT_EQ(effect->getPositionY(), bone->getWorldY()) << row.index;
        EXPECT_EQ(effect->getLocalZOrder(), row.zOrder) << row.index;
        EXPECT_EQ(played(mark, row.sound), 1u) << row.index;
        for (int frame = 0; frame < 60; ++frame) {
            driver.step();
            std::size_t tagged = 0;
            for (eng::Node* child : skeleton->getChildren()) {
                // An event that fires again has to replace or reuse its particle; a second child
                // with the same tag would pile up.
                tagged += child->getTag() == row.tag ? 1 : 0;
            }
            ASSERT_LE(tagged, 1u) << row.index;
        }
        // Leaves the scene so that its sounds and effects do not run on into the next case.
        fresh->removeFromParent();
    }
}

TEST_F(BlenderToolTest, MissingSkeletonsGiveNoMachine) {
    // Has to live until the creation below is done: while it is in force the skeleton files are
    // not found, and a machine that cannot load them is given back as null.
    test::ContentDir empty;
    EXPECT_EQ(eng::makeAutoreleased<BlenderTool>(), nullptr);
}

} // namespace
