#include "autoplay/InputRecorder.hpp"

#include <gtest/gtest.h>

namespace {

// Every kind of event written as a line reads back as the same event on the same frame, points
// kept to the last bit so that a replay touches where the play did.
TEST(InputRecorder, LinesReadBackAsTheSameEvents) {
    using Kind = ScriptEvent::Kind;
    const std::vector<ScriptEvent> events = {
        {Kind::Down, 320.123456f, 359.5f, 0.0f, {}}, {Kind::Move, 1.0f / 3.0f, 2.0f / 7.0f, 0.0f, {}},
        {Kind::Up, 0.0f, 959.99f, 0.0f, {}},         {Kind::Back, 0.0f, 0.0f, 0.0f, {}},
        {Kind::Accel, -1.6f, 0.0f, -1.0f, {}},       {Kind::Shot, 0.0f, 0.0f, 0.0f, "02-scene-0-title"},
    };
    for (const ScriptEvent& event : events) {
        const std::string line = InputRecorder::line(42, event);
        std::string error;
        const auto script = InputScript::parse(line + "\n", error);
        ASSERT_TRUE(script) << line << ": " << error;
        ASSERT_EQ(script->eventsAt(42).size(), 1u) << line;
        const ScriptEvent& read = script->eventsAt(42).front();
        EXPECT_EQ(read.kind, event.kind) << line;
        EXPECT_EQ(read.x, event.x) << line;
        EXPECT_EQ(read.y, event.y) << line;
        EXPECT_EQ(read.z, event.z) << line;
        EXPECT_EQ(read.name, event.name) << line;
    }
}

} // namespace
