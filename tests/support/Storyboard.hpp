#pragma once

#include "InputScript.hpp"
#include "ScriptDelivery.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/LayerColor.hpp"
#include "support/GameFixture.hpp"
#include "vex/Random.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace test {

// Actors played the way `bramblo --headless` plays the game: a 640 x 960 frame at the design
// size, the built content, a fixed 1/60 s per frame, repeatable random numbers, and input that
// goes through the same delivery as a script's lines. Tests put their actors on `layer`, drive
// them like a script and write named shots to BRAMBLO_TEST_STORYBOARD_DIR/<test suite>/.
class StoryboardFixture : public GameFixture {
protected:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 960.0f;
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr long kRandomSeed = 20261223;

    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        savedFrameSize = view->getFrameSize();
        view->setFrameSize({kWidth, kHeight});
        view->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::SHOW_ALL);
        srand48(kRandomSeed);
        vex::Random::setClock(
            [] { return static_cast<long>(eng::Director::getInstance()->getTotalFrames()); });
        backdrop = eng::LayerColor::create(eng::Color4B(250, 240, 226, 255), kWidth, kHeight);
        scene->addChild(backdrop);
        layer = eng::Layer::create();
        scene->addChild(layer);
    }

    void TearDown() override {
        vex::Random::setClock(nullptr);
        GameFixture::TearDown();
        if (view) {
            view->setFrameSize(savedFrameSize);
            view->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
        }
    }

    // Input for the next frame, in design points (origin lower left) and g.
    void down(float x, float y) { queue(ScriptEvent::Kind::Down, x, y); }
    void move(float x, float y) { queue(ScriptEvent::Kind::Move, x, y); }
    void up(float x, float y) { queue(ScriptEvent::Kind::Up, x, y); }
    void accel(float x, float y, float z) { queue(ScriptEvent::Kind::Accel, x, y, z); }
    void back() { queue(ScriptEvent::Kind::Back); }

    // Runs frames: queued input is delivered before the update of the first, as a script's
    // lines are before the update of their frame.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            for (const ScriptEvent& event : pending) {
                ScriptDelivery::deliver(event, frame * static_cast<double>(kFrameTime));
            }
            pending.clear();
            eng::Director::getInstance()->mainLoop(kFrameTime);
        }
    }

    // Plays a script whose frame 1 is the next frame, shots included, up to its last line.
    void play(const std::string& scriptText) {
        std::string error;
        const auto script = InputScript::parse(scriptText, error);
        ASSERT_TRUE(script) << error;
        for (int line = 1; line <= script->lastFrame(); ++line) {
            for (const ScriptEvent& event : script->eventsAt(line)) {
                if (event.kind != ScriptEvent::Kind::Shot) {
                    pending.push_back(event);
                }
            }
            step();
            for (const ScriptEvent& event : script->eventsAt(line)) {
                if (event.kind == ScriptEvent::Kind::Shot) {
                    shot(event.name);
                }
            }
        }
    }

    // Writes the frame drawn last as <board>/<name>.png; the full path, or "" (a failure).
    std::string shot(const std::string& name) {
        const std::string path = boardDirectory() + "/" + name + ".png";
        // CTest runs a test alone and within the shuffled whole at the same time: each process
        // writes a picture of its own and moves it into place.
        const std::string own = boardDirectory() + "/." + std::to_string(::getpid()) + "-" + name + ".png";
        const bool written = eng::FileUtils::createDirectory(boardDirectory()) &&
                             eng::ScreenCapture::captureToFile(view, own) &&
                             std::rename(own.c_str(), path.c_str()) == 0;
        EXPECT_TRUE(written) << "could not write " << path;
        return written ? path : std::string();
    }

    static std::string boardDirectory() {
        return std::string(BRAMBLO_TEST_STORYBOARD_DIR) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    }

    eng::Layer* layer = nullptr;
    eng::LayerColor* backdrop = nullptr;
    // Frames stepped since the set-up.
    int frame = 0;

private:
    void queue(ScriptEvent::Kind kind, float x = 0, float y = 0, float z = 0) {
        ScriptEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        event.z = z;
        pending.push_back(event);
    }

    std::vector<ScriptEvent> pending;
    eng::Size savedFrameSize;
};

} // namespace test
