/*
 * Presses, dims and clones a button built from atlas frames, then checks its look by rendering it
 * and reading one pixel. The fixture puts the button into a running scene, so that touches sent
 * through the driver act on it. A step follows each touch before the picture is read, and a look
 * is known by the flat colour of its frame.
 */
#include "engine/ui/Button.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ui::Button;
using eng::ui::Widget;

const Color4B kNormalGreen{60, 180, 75, 255}, kPressedBlue{0, 130, 200, 255}, kStarYellow{250, 200, 40, 255};
// The normal green times the dimming grey (128 / 255), as the GPU rounds it.
const Color4B kDimmedGreen{30, 90, 38, 255};

// A button of atlas frames, lower-left corner at (0, 0) of a running scene.
class ButtonTest : public test::UiDrawingTest {
protected:
    void SetUp() override {
        UiDrawingTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        button = Button::create("button_normal.png", "button_pressed.png", "", Widget::TextureResType::PLIST);
        button->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
        button->setTouchEnabled(true);
        scene->addChild(button);
        driver.step();
    }

    // Renders afresh on every call and samples the middle of the 40 x 20 button, so it reports the
    // state at the moment of the call.
    Color4B shown() { return at(render(button, 40, 20), 20, 10); }

    Button* button = nullptr;
    eng::TestDriver driver;
};

TEST_F(ButtonTest, ShowsThePressedPictureOnlyWhileHeldInside) {
    EXPECT_EQ(button->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(shown(), kNormalGreen);
    driver.touchDown({20, 10});
    driver.step();
    EXPECT_EQ(button->getLook(), Button::Look::PRESSED);
    EXPECT_EQ(shown(), kPressedBlue);
    // x = 60 lies 20 points past the right edge at 40: the finger is still down, yet the normal
    // picture returns until it comes back to x = 30.
    driver.touchMove({60, 10});
    driver.step();
    EXPECT_EQ(shown(), kNormalGreen);
    driver.touchMove({30, 10});
    driver.step();
    EXPECT_EQ(shown(), kPressedBlue);
    driver.touchUp({30, 10});
    driver.step();
    EXPECT_EQ(shown(), kNormalGreen);
}

TEST_F(ButtonTest, NotBrightOrDisabledShowsTheDisabledLook) {
    const struct {
        const char* name;
        void (*dim)(Button*);
    } ways[] = {{"not bright", [](Button* b) { b->setBright(false); }},
                {"disabled", [](Button* b) { b->setEnabled(false); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Both passes share one button, and a pass ends with the star loaded; without this reset
        // the second pass would not see the dimmed picture.
        button->loadTextureDisabled("");
        way.dim(button);
        EXPECT_EQ(button->getLook(), Button::Look::DISABLED);
        // For green, 180 * 128 / 255 = 90.35, drawn as 90; alpha stays 255.
        EXPECT_EQ(shown(), kDimmedGreen); // no disabled picture: the normal one dimmed
        button->loadTextureDisabled("star.png", Widget::TextureResType::PLIST);
        EXPECT_EQ(at(render(button, 40, 20), 8, 8), kStarYellow);
        // Both flags are restored whichever one was changed, so the table needs no undo step.
        button->setBright(true);
        button->setEnabled(true);
        EXPECT_EQ(shown(), kNormalGreen);
    }
}

TEST_F(ButtonTest, CloneKeepsTheLooks) {
    button->setBright(false);
    eng::RefPtr<Widget> copy = button->clone();
    EXPECT_EQ(static_cast<Button*>(copy.get())->getLook(), Button::Look::DISABLED);
    EXPECT_EQ(at(render(copy.get(), 40, 20), 20, 10), kDimmedGreen);
    // Getting the normal colour back shows that the copy holds the picture itself and not just the
    // dimmed state.
    copy->setBright(true);
    EXPECT_EQ(at(render(copy.get(), 40, 20), 20, 10), kNormalGreen);
}

} // namespace
