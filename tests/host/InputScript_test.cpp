/*
 * Checks that a text script becomes events grouped by frame, and that a bad line stops the parse
 * with an exact message. Good input is covered by one script, bad input by a table of lines.
 */
#include "InputScript.hpp"

#include <gtest/gtest.h>

namespace {

// Both touches fall on frame 10 and must keep their file order, or the finger would lift before it
// lands. Comments, also at a line's end, and blank lines yield no event, and a frame without
// events gives an empty list.
TEST(InputScript, ReadsEventsByFrameInFileOrder) {
    std::string error;
    auto script = InputScript::parse("# a tap and a picture\n"
                                     "10 down 320 480\n"
                                     "10 up 320.5 480   # same frame\n"
                                     "\n"
                                     "12 accel -1 0 0.5\n"
                                     "15 back\n"
                                     "20 shot title\n",
                                     error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->eventsAt(10).size(), 2u);
    EXPECT_EQ(script->eventsAt(10)[0].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(script->eventsAt(10)[1].kind, ScriptEvent::Kind::Up);
    EXPECT_FLOAT_EQ(script->eventsAt(10)[1].x, 320.5f);
    EXPECT_FLOAT_EQ(script->eventsAt(12)[0].z, 0.5f);
    EXPECT_EQ(script->eventsAt(15)[0].kind, ScriptEvent::Kind::Back);
    EXPECT_EQ(script->eventsAt(20)[0].name, "title");
    EXPECT_TRUE(script->eventsAt(11).empty());
    EXPECT_EQ(script->lastFrame(), 20);
}

struct BadLine {
    const char* text;
    const char* error;
};

class InputScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, StopAtTheLineWithItsReason) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(std::string("1 back\n") + GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

// Numbers must be finite and fit a float, whose limit is about 3.4e38: 1e39 and -3.5e38 are
// refused like plain text, and so is nan. A slash in a shot name is refused because it could lead
// outside the output folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    ::testing::Values(BadLine{"x down 1 2", "line 2: 'x' is not a frame number (1 or more)"},
                      BadLine{"0 back", "line 2: '0' is not a frame number (1 or more)"},
                      BadLine{"3", "line 2: an event is missing after the frame number"},
                      BadLine{"3 down 1", "line 2: down takes 2 numbers"},
                      BadLine{"3 move 1 y", "line 2: 'y' is not a number"},
                      BadLine{"3 move 1e39 2", "line 2: '1e39' is not a number"},
                      BadLine{"3 accel 0 0 -3.5e38", "line 2: '-3.5e38' is not a number"},
                      BadLine{"3 down nan 2", "line 2: 'nan' is not a number"},
                      BadLine{"3 accel 1 2", "line 2: accel takes 3 numbers"},
                      BadLine{"3 back now", "line 2: back takes no arguments"},
                      BadLine{"3 shot ../escape", "line 2: a shot name is a plain file name, without '/'"},
                      BadLine{"3 jump", "line 2: unknown event 'jump'"}));

} // namespace
