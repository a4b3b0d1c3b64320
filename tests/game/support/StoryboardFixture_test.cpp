/*
 * Plays scripted and direct input through the storyboard fixture and checks what reaches the layer
 * and what a shot stores on disk. Listeners on the fixture's layer write down each touch and tilt
 * with the values they saw, and the test compares those lists with the script. The second test
 * reads the stored picture back and compares its size and two of its pixels.
 */
#include "support/Storyboard.hpp"

#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerAcceleration.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/Image.hpp"
#include "support/Pictures.hpp"

#include <gtest/gtest.h>

namespace {

using StoryboardHarness = test::StoryboardFixture;

struct Heard {
    std::vector<std::string> touches;
    std::vector<double> tilts;
};

// The callbacks keep references to heard and frame, so both must outlive the listeners. Because
// frame is a reference, a touch notes the frame on which it arrives, not the frame on which listen
// was called.
void listen(eng::Node* node, Heard& heard, const int& frame) {
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](eng::Touch* touch, eng::Event*) {
        heard.touches.push_back("down " + std::to_string(frame) + " " +
                                std::to_string(static_cast<int>(touch->getLocation().x)));
        // Returning true claims the touch; the later move and up are only delivered to a listener
        // that claimed it.
        return true;
    };
    touches->onTouchMoved = [&](eng::Touch* touch, eng::Event*) {
        heard.touches.push_back("move " + std::to_string(static_cast<int>(touch->getLocation().y)));
    };
    touches->onTouchEnded = [&](eng::Touch*, eng::Event*) { heard.touches.push_back("up"); };
    auto* tilts = eng::EventListenerAcceleration::create(
        [&](const eng::Acceleration& reading, eng::Event*) { heard.tilts.push_back(reading.x); });
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, node);
    dispatcher->addEventListenerWithSceneGraphPriority(tilts, node);
}

TEST_F(StoryboardHarness, ScriptAndCallsReachTheLayerOnTheFrameOfTheirLine) {
    Heard heard;
    listen(layer, heard, frame);
    eng::Device::setAccelerometerEnabled(true);
    play("2 down 100 200\n"
         "3 move 100 250\n"
         "3 accel -1 0 0\n"
         "5 up 100 250\n");
    EXPECT_EQ(frame, 5);
    // The script ended on frame 5, so a touch made by a direct call arrives with the next step, on
    // frame 6.
    down(300, 400);
    step(2);
    eng::Device::setAccelerometerEnabled(false);
    EXPECT_EQ(heard.touches, (std::vector<std::string>{"down 2 100", "move 250", "up", "down 6 300"}));
    EXPECT_EQ(heard.tilts, (std::vector<double>{-1.0}));
}

TEST_F(StoryboardHarness, ShotsAreFullDesignFramesInTheSuitesBoard) {
    auto* block = eng::LayerColor::create(eng::Color4B(200, 30, 40, 255), 100, 100);
    block->setPosition(500, 800);
    layer->addChild(block);
    play("1 shot harness-frame\n");
    const std::string path = test::StoryboardFixture::boardDirectory() + "/harness-frame.png";
    eng::Image* picture = eng::Image::createWithFile(path);
    ASSERT_NE(picture, nullptr) << path;
    EXPECT_EQ(picture->getWidth(), 640);
    EXPECT_EQ(picture->getHeight(), 960);
    // The block covers 500 to 600 across and 800 to 900 up, so (550, 850) is its middle, while
    // (50, 50) shows the bare background.
    EXPECT_TRUE(test::nearColor(test::pixelAt(picture, 550, 850), eng::Color4B(200, 30, 40, 255), 2));
    EXPECT_TRUE(test::nearColor(test::pixelAt(picture, 50, 50), eng::Color4B(250, 240, 226, 255), 2));
}

} // namespace
