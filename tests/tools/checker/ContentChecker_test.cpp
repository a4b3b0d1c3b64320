/*
 * Checks that ContentChecker finds nothing wrong with the built content and reports damage under
 * the right file and name. Each test gets its own copy of the tree, damages it by editing,
 * overwriting, cutting or removing files, then runs the checker and searches the problem lines it
 * returns. Small text edits are table-driven, one row per kind of damage. The damage has to be
 * done before the check, since the lines describe the tree as it was during that run.
 */
#include "ContentChecker.hpp"
#include "support/HeadlessGL.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A copy of the built content tree and of the required names, to break on purpose.
class ContentCheckerTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        test::HeadlessGLTest::SetUp();
        // The copy is made anew for each test, so damage reaches neither the built tree nor the
        // next test.
        fs::copy(BRAMBLO_TEST_CONTENT_DIR, tree(), fs::copy_options::recursive);
        fs::copy_file(BRAMBLO_TEST_REQUIRED_NAMES, required());
    }

    std::string tree() const { return dir.path() + "/content"; }
    // Lies beside the content folder rather than in it, so the copied tree holds only what the
    // built one does.
    std::string required() const { return dir.path() + "/required.json"; }

    // Replaces the first occurrence of `from` in a file of the copied tree.
    void edit(const std::string& file, const std::string& from, const std::string& to) const {
        const std::string path = tree() + "/" + file;
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        const auto at = text.find(from);
        // A text that has gone from the content fails here, instead of leaving the tree whole and
        // the test without its damage.
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the new text is on disk
        // before a check reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    // Builds a new checker for each call, so no state is carried over from an earlier one.
    std::vector<std::string> check() const { return ContentChecker(tree(), required()).run(); }

    static bool mentions(const std::vector<std::string>& problems, const std::string& file,
                         const std::string& name) {
        for (const std::string& line : problems) {
            // The path has to open the line, while the name may follow anywhere. A line shorter
            // than the path simply compares unequal.
            if (line.compare(0, file.size(), file) == 0 && line.find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::TempDir dir;
};

TEST_F(ContentCheckerTest, TheBuiltTreeHasEveryNameTheGameNeeds) {
    const std::vector<std::string> problems = check();
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& line : problems) {
        ADD_FAILURE() << line;
    }
}

// One edit and the report it must cause. The reported file can differ from the edited one, because
// a fault may show where an entry is used: with tag 812 turned into 899 in Config/Item.json, it is
// entry 812 of UI/Decorative/decorative.json that has no row.
struct Breakage {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* reportedFile;
    const char* reportedName;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Breakage& b, std::ostream* out) {
    *out << b.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ContentCheckerBreakage : public ContentCheckerTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(ContentCheckerBreakage, NamesTheFileAndTheMissingName) {
    const Breakage& b = GetParam();
    edit(b.file, b.from, b.to);
    EXPECT_TRUE(mentions(check(), b.reportedFile, b.reportedName)) << b.name;
}

// The last argument turns each row's name into the test's suffix, as in
// NamesTheFileAndTheMissingName/Widget, so names must be unique and made of letters and digits.
// The quotes inside the searched texts keep a name such as animation2 from matching the start of a
// longer one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckerBreakage,
    ::testing::Values(
        Breakage{"Widget", "UI/Main/main.json", "\"Button_Share\"", "\"Button_Gone\"", "UI/Main/main.json",
                 "Button_Share"},
        Breakage{"Animation", "Ani/start.json", "\"animation2\"", "\"animationX\"", "Ani/start.json",
                 "animation2"},
        Breakage{"Outline", "Ani/start.json", "\"boundingbox\"", "\"region\"", "Ani/start.json", "001"},
        Breakage{"Bone", "Ani/bg.json", "\"bone91\"", "\"boneXX\"", "Ani/bg.json", "bone91"},
        Breakage{"Frame", "UI/Menu/menu.plist", "<key>menu_camera.png</key>", "<key>menu_gone.png</key>",
                 "UI/Menu/menu.plist", "menu_camera.png"},
        Breakage{"ArmatureName", "Minigames/HitMouse/HitMouseAni.json", "\"name\":\"HitMouseAni\"",
                 "\"name\":\"HitRat\"", "Minigames/HitMouse/HitMouseAni.json", "HitMouseAni"},
        Breakage{"MovementCount", "Minigames/HitMouse/HitMouseAni.json", "{\"name\":\"hit0\"}",
                 "{\"name\":\"gone\"}", "Minigames/HitMouse/HitMouseAni.json", "7 movements"},
        Breakage{"MessageRow", "Config/messageBox.json", "\"MessageID\": 11", "\"MessageID\": 12",
                 "Config/messageBox.json", "row 11"},
        Breakage{"EntryWithoutItem", "Config/Item.json", "\"Tag\": 812", "\"Tag\": 899",
                 "UI/Decorative/decorative.json", "entry 812 has no row"},
        Breakage{"EntryPictureMissing", "Config/Item.json", "Pieces/cherry.png", "Pieces/gone.png",
                 "UI/Decorative/decorative.json", "entry 812: its picture"},
        Breakage{"Shader", "Shaders/GraphicsBoard_Stencil.fsh", "gl_FragColor", "gl_FragColour",
                 "Shaders/GraphicsBoard_Stencil.vsh", "does not build"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContentCheckerTest, ATableNestedMillionsDeepIsAProblemNotACrash) {
    // Deep enough that a parser recursing once per level would run out of an ordinary stack.
    constexpr std::size_t kDepth = 2000000;
    // The brackets balance, so this is well-formed JSON of 4,000,000 bytes, and the complaint
    // expected is about the row it lacks.
    std::ofstream(tree() + "/Config/messageBox.json", std::ios::trunc)
        << std::string(kDepth, '[') << std::string(kDepth, ']');
    // These braces never close, so here the syntax itself must be reported.
    std::ofstream(tree() + "/Config/Item.json", std::ios::trunc) << std::string(kDepth, '{');
    const std::vector<std::string> problems = check();
    EXPECT_TRUE(mentions(problems, "Config/messageBox.json", "row 11 is missing"));
    EXPECT_TRUE(mentions(problems, "Config/Item.json", "not JSON"));
}

TEST_F(ContentCheckerTest, AMissingSoundFileIsNamed) {
    fs::remove(tree() + "/Sound/android/effect_button.ogg");
    fs::remove(tree() + "/Minigames/Sound/rope.ogg");
    // One run has to name both files, so the first missing sound must not end the check.
    const std::vector<std::string> problems = check();
    EXPECT_TRUE(mentions(problems, "Sound/android/effect_button.ogg", "sound 4"));
    EXPECT_TRUE(mentions(problems, "Minigames/Sound/rope.ogg", "mini-game sound 11"));
}

TEST_F(ContentCheckerTest, AMissingLoosePictureIsNamed) {
    fs::remove(tree() + "/Minigames/Common/countdown_go.png");
    EXPECT_TRUE(mentions(check(), "Minigames/Common/countdown_go.png", "cannot be loaded"));
}

TEST_F(ContentCheckerTest, ASoundCutShortOrDamagedIsNamed) {
    const auto cut = [&](const std::string& file, bool damage) {
        const std::string path = tree() + "/" + file;
        std::ifstream in(path, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (damage) {
            // Flips four bits of the middle byte and keeps the length: in a file of 1001 bytes,
            // byte 500 changes. Without damage, the same file would be cut to its first 500 bytes.
            bytes[bytes.size() / 2] ^= 0x55;
        } else {
            bytes.resize(bytes.size() / 2);
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    cut("Sound/android/effect_button.ogg", false);
    cut("Minigames/Sound/rope.ogg", true);
    const std::vector<std::string> problems = check();
    EXPECT_TRUE(mentions(problems, "Sound/android/effect_button.ogg", "cut short"));
    // Only the start of the message is expected, as the wording after the colon is left open for a
    // damaged file.
    EXPECT_TRUE(mentions(problems, "Minigames/Sound/rope.ogg", "mini-game sound 11: "));
}

} // namespace
