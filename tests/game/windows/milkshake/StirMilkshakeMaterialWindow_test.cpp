#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "platform/SoundManage.hpp"
#include "props/Blender.hpp"
#include "props/SkHand.hpp"
#include "props/Stirrer.hpp"
#include "support/Storyboard.hpp"
#include "windows/milkshake/StirMilkshakeMaterialWindow.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kStirScene = 4;
constexpr int kFramesPerSecond = 60;
// Inside the bowl, clear of the walls and above both floors.
const eng::Vec2 kInBowl(320, 580);
const eng::Vec2 kAboveTheBowl(320, 800);

// The stirring step shown as the scene flow shows it, played with a finger.
class StirStepTest : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        SoundManage::getInstance()->setSoundOn(true);
        SceneManager::getInstance()->showScene(kStirScene);
        step();
        window = dynamic_cast<StirMilkshakeMaterialWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getStirrer(), nullptr);
        ASSERT_NE(window->getBlender(), nullptr);
    }

    // Takes the tool at its home and drags it to the point in steps of at most 20 points.
    void drag(const SkCookingTools* tool, const eng::Vec2& to) {
        eng::Vec2 at = tool->getInitPos();
        down(at.x, at.y);
        step();
        moveTo(at, to);
    }

    void moveTo(eng::Vec2& at, const eng::Vec2& to) {
        while (at.distance(to) > 0.5f) {
            const eng::Vec2 way = to - at;
            at = way.length() > 20.0f ? at + way.getNormalized() * 20.0f : to;
            move(at.x, at.y);
            step();
        }
    }

    // Moves the finger back and forth by 6 points every frame for the given frames.
    void whisk(eng::Vec2& at, int frames) {
        for (int i = 0; i < frames; ++i) {
            at.x += (i % 2 == 0) ? 6.0f : -6.0f;
            move(at.x, at.y);
            step();
        }
    }

    std::size_t played(std::size_t mark, const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    StirMilkshakeMaterialWindow* window = nullptr;
};

TEST_F(StirStepTest, FourSecondsOfWhiskAndTwoOfMixerFinishTheStep) {
    shot("01-tools-beside-the-bowl");
    eng::Vec2 at = window->getStirrer()->getInitPos();
    drag(window->getStirrer(), kInBowl);
    at = kInBowl;
    EXPECT_TRUE(window->isInBowl());
    whisk(at, 2 * kFramesPerSecond);
    shot("02-whisking");
    whisk(at, 2 * kFramesPerSecond);
    EXPECT_NEAR(window->getStirTimeLeft(), 2.0f, 0.2f); // the way into the bowl counts too
    moveTo(at, kAboveTheBowl);
    up(at.x, at.y);
    step(kFramesPerSecond);
    EXPECT_FALSE(window->isInputLocked());

    drag(window->getBlender(), kInBowl);
    step(kFramesPerSecond);
    shot("03-mixing");
    step(kFramesPerSecond + 10);
    EXPECT_EQ(window->getStirTimeLeft(), 0.0f);
    step(kFramesPerSecond);
    EXPECT_TRUE(window->isFinished());
    step(kFramesPerSecond);
    shot("04-well-done");
}

} // namespace
