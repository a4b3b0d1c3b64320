/*
 * Builds widget trees from JSON layouts and checks the widgets, the log lines and what is left
 * alive afterwards. Full layouts come from a fixture file, while faulty ones are written inline
 * and read under the name "inline.json", which the expected log lines then repeat. A fault in the
 * file, its version or its root gives null with a reason, whereas a fault further down is logged
 * and the rest of the tree is still built. The last tests cover the queries that list a layout's
 * pictures, fonts and child tags from the file, where an absent or broken file gives an empty
 * list.
 */
#include "engine/ui/LayoutReader.hpp"

#include "engine/base/RefTracker.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "engine/ui/PageView.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAtlas.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using eng::Color3B;
using eng::Size;
using eng::Vec2;
using eng::ui::LayoutReader;
using eng::ui::Widget;

// Adds log capture and a short way to read inline JSON to the drawing fixture, whose render() and
// at() are used to check pixels.
class LayoutReaderTest : public test::UiDrawingTest {
protected:
    Widget* read(const std::string& json) { return LayoutReader::widgetFromJsonString(json, "inline.json"); }

    // As a member it is constructed before SetUp() runs and is new for each test, so no lines
    // carry over from one test to the next.
    test::LogCapture logs;
};

// Whether some logged line holds every fragment.
bool logged(const test::LogCapture& logs, const std::vector<std::string>& fragments) {
    for (const std::string& line : logs.lines()) {
        if (std::all_of(fragments.begin(), fragments.end(),
                        [&line](const std::string& f) { return line.find(f) != std::string::npos; })) {
            return true;
        }
    }
    return false;
}

// Finds a widget by name and type. A miss is recorded with the name but does not stop the test,
// because the fatal ASSERT macros cannot be used in a function that returns a value. The result is
// then null, so the name in the failure message is the clue to a crash that follows.
template <typename T> T* as(Widget* root, const std::string& name) {
    T* widget = test::seek<T>(root, name);
    EXPECT_NE(widget, nullptr) << name << " missing or of another class";
    return widget;
}

TEST_F(LayoutReaderTest, ExampleLayoutBuildsEveryWidgetWithItsFields) {
    // Held by a RefPtr so that the tree stays alive for the whole test.
    eng::RefPtr<Widget> root = LayoutReader::widgetFromJsonFile("example_layout.json");
    ASSERT_NE(root, nullptr);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the unexpected lines.
    EXPECT_EQ(logs.lines(), std::vector<std::string>{});
    EXPECT_EQ(as<eng::ui::Layout>(root.get(), "root")->getContentSize(), Size(640, 960));

    auto* bg = as<eng::ui::ImageView>(root.get(), "bg");
    EXPECT_TRUE(bg->isScale9Enabled());
    EXPECT_EQ(bg->getCapInsets(), eng::Rect(4, 4, 4, 4));
    EXPECT_EQ(bg->getContentSize(), Size(640, 960));
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0, 0));

    auto* back = as<eng::ui::Button>(root.get(), "Button_Return");
    EXPECT_EQ(back->getPosition(), Vec2(60, 900));
    EXPECT_EQ(back->getContentSize(), Size(40, 20)); // the normal picture's
    EXPECT_TRUE(back->hasTexture(eng::ui::Button::Look::PRESSED));
    EXPECT_FALSE(back->hasTexture(eng::ui::Button::Look::DISABLED));
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_EQ(back->getTitleText(), "Back");
    auto* next = as<eng::ui::Button>(root.get(), "Button_Next");
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(next->isFlippedX());
    EXPECT_EQ(next->getLook(), eng::ui::Button::Look::DISABLED);

    auto* bar = as<eng::ui::LoadingBar>(root.get(), "ProgressBar");
    EXPECT_EQ(bar->getPercent(), 40.0f);
    EXPECT_EQ(bar->getDirection(), eng::ui::LoadingBar::Direction::LEFT);
    auto* label = as<eng::ui::Text>(root.get(), "Label_Text");
    EXPECT_EQ(label->getString(), "Pick a fruit!");
    EXPECT_EQ(label->getFontSize(), 28.0f);
    EXPECT_TRUE(label->hasFont());
    EXPECT_EQ(label->getColor(), Color3B(0x5a, 0x3c, 0x28));
    auto* coins = as<eng::ui::TextAtlas>(root.get(), "Label_Coin");
    EXPECT_EQ(coins->getString(), "120");
    // Three digits give a width of 12, so each is 4 wide. The scale of 4 is kept apart and does
    // not enter the content size.
    EXPECT_EQ(coins->getContentSize(), Size(12, 6));
    EXPECT_EQ(coins->getScale(), 4.0f);

    auto* material = as<eng::ui::Layout>(root.get(), "Panel_Material");
    EXPECT_TRUE(material->isClippingEnabled());
    EXPECT_EQ(material->getBackGroundColorType(), eng::ui::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(material->getBackGroundColor(), Color3B(0xff, 0xf3, 0xe0));
    EXPECT_EQ(material->getBackGroundColorOpacity(), 200);
    EXPECT_FALSE(material->isCascadeOpacityEnabled());
    EXPECT_TRUE(bg->isCascadeOpacityEnabled()); // widgets cascade unless told otherwise
    auto* fruit = as<eng::ui::ImageView>(root.get(), "Image_Fruit_2");
    EXPECT_EQ(fruit->getTag(), 602);
    EXPECT_EQ(fruit->getLocalZOrder(), 2);
    // The two axes differ on purpose, so a reader that used one value for both would fail.
    EXPECT_EQ(fruit->getScaleX(), 1.5f);
    EXPECT_EQ(fruit->getScaleY(), 1.2f);
    EXPECT_EQ(fruit->getOpacity(), 180);
    EXPECT_EQ(fruit->getColor(), Color3B(255, 220, 220));
    EXPECT_FALSE(fruit->isSwallowTouches());
    EXPECT_EQ(as<eng::ui::ImageView>(root.get(), "Image_Fruit_1")->getRotation(), 10.0f);

    auto* list = as<eng::ui::ListView>(root.get(), "ListView_Fruit");
    EXPECT_EQ(list->getDirection(), eng::ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(list->getItemsMargin(), 20.0f);
    EXPECT_FALSE(list->isScrollBarEnabled());
    EXPECT_FALSE(list->isTouchEnabled());
    // Fatal, because the lines below fetch the tenth item by index.
    ASSERT_EQ(list->getItems().size(), 10u);
    EXPECT_EQ(list->getItem(9)->getTag(), 911);
    EXPECT_FALSE(list->getItem(9)->isPropagateTouchEvents());
    // Ten items 48 wide and a margin of 20 between neighbours make 480 + 180 = 660. There are nine
    // margins, so none is added before the first or after the last item.
    EXPECT_EQ(list->getInnerContainerSize(), Size(10 * 48 + 9 * 20, 120));

    auto* pages = as<eng::ui::PageView>(root.get(), "PageView");
    ASSERT_EQ(pages->getPages().size(), 3u);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // Page indices start at 0, so page 1 is the second one. Showing it moves the inner container
    // left by one page width, 560.
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-560, 0));
    // The search starts at the third page and not at the root, which also proves that the button
    // sits on that page.
    EXPECT_EQ(as<eng::ui::Button>(pages->getPage(2), "Straw_3")->getTag(), 1103);

    auto* dim = as<eng::ui::Layout>(root.get(), "Panel_Dim");
    EXPECT_EQ(dim->getLocalZOrder(), 20);
    EXPECT_EQ(dim->getBackGroundColorOpacity(), 150);
    EXPECT_TRUE(dim->isTouchEnabled());
}

// Returns the whole file as a string, line ends included. A file that cannot be opened gives an
// empty string, as nothing is inserted from its buffer.
std::string fileText(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Keeps the documentation and the fixture in step: the example has to match the file byte for
// byte, so an edit to one needs the same edit to the other.
TEST(LayoutDocumentation, ShowsTheExampleTheTestsLoad) {
    const std::string doc = fileText(BRAMBLO_UI_LAYOUT_DOC);
    const std::string opening = "```json\n";
    // Searches from the end, so the example must stay the last json block of the document. Adding
    // another one after it would make the test compare the wrong text.
    const std::size_t start = doc.rfind(opening);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = doc.find("```", start + opening.size());
    ASSERT_NE(end, std::string::npos);
    // The text runs from after the opening line up to the closing fence. It includes the line
    // break before that fence, so the fixture has to end with one too.
    EXPECT_EQ(doc.substr(start + opening.size(), end - start - opening.size()),
              fileText(std::string(BRAMBLO_UI_FIXTURES) + "/example_layout.json"));
}

// Counts the live objects before and after a second showing of the same layout. The second tree is
// also used, with a list item added, a page scrolled and a button tapped, so that objects made by
// those actions are counted as well.
TEST_F(LayoutReaderTest, ShownUsedAndDroppedLayoutLeavesNothingAlive) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    eng::TestDriver driver;
    driver.step();
    // Caches keep the textures and glyphs of a first showing; a second tree must add nothing.
    Widget* warmUp = LayoutReader::widgetFromJsonFile("example_layout.json");
    eng::Director::getInstance()->getRunningScene()->addChild(warmUp);
    driver.step();
    warmUp->removeFromParent();
    driver.step();
    // Taken after the step that follows the removal, just as the final count is, so both are read
    // at the same point of the cycle.
    const std::size_t before = eng::RefTracker::liveCount();
    // Saved now because the report describes the present state. If the counts differ, the message
    // can show both lists side by side.
    const std::string beforeReport = eng::RefTracker::report();
    Widget* root = LayoutReader::widgetFromJsonFile("example_layout.json");
    ASSERT_NE(root, nullptr);
    eng::Director::getInstance()->getRunningScene()->addChild(root);
    auto* list = test::seek<eng::ui::ListView>(root, "ListView_Fruit");
    // The first item serves as the model, and the next call makes a new item from it. Both have to
    // go away with the list.
    list->setItemModel(list->getItem(0));
    list->pushBackDefaultItem();
    test::seek<eng::ui::PageView>(root, "PageView")->scrollToPage(2);
    driver.tapNode(test::seek(root, "Button_Return"));
    // Gives the page scroll and the tap some frames to run before the tree is taken down.
    driver.step(30);
    root->removeFromParent();
    driver.step();
    EXPECT_EQ(eng::RefTracker::liveCount(), before) << beforeReport << "\nnow:\n"
                                                    << eng::RefTracker::report();
}

TEST_F(LayoutReaderTest, UnusableFileGivesNullWithTheReason) {
    // Each case holds its read as a function, so that nothing is read while the table is built.
    // The loop can then clear the log first and tie the lines to one case.
    const struct {
        const char* name;
        std::function<Widget*()> read;
        std::vector<std::string> logged;
    } cases[] = {
        {"malformed file",
         [] { return LayoutReader::widgetFromJsonFile("malformed_layout.json"); },
         {"malformed_layout.json", "not valid JSON"}},
        {"missing file",
         [] { return LayoutReader::widgetFromJsonFile("no_such_layout.json"); },
         {"no_such_layout.json", "not found"}},
        {"empty path", [] { return LayoutReader::widgetFromJsonFile(""); }, {"not found"}},
        {"not an object", [this] { return read("[1, 2]"); }, {"inline.json", "not a JSON object"}},
        {"no root", [this] { return read("{\"version\": 1}"); }, {"inline.json", "no root widget"}},
        {"root of the wrong shape",
         [this] { return read("{\"root\": 5}"); },
         {"inline.json", "'root'", "object"}},
        {"newer version",
         [this] { return read("{\"version\": 2, \"root\": {\"type\": \"Panel\"}}"); },
         {"inline.json", "version 2"}},
        {"root of an unknown type",
         [this] { return read("{\"root\": {\"type\": \"Gizmo\"}}"); },
         {"inline.json", "'type'", "names no widget type"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line from an earlier case could satisfy a later one, as several expect
        // the same fragments.
        logs.clear();
        EXPECT_EQ(c.read(), nullptr);
        EXPECT_TRUE(logged(logs, c.logged))
            << (logs.lines().empty() ? "nothing logged" : logs.lines().front());
    }
}

TEST_F(LayoutReaderTest, BadFieldsAreLoggedAndTheRestIsRead) {
    // Mixes faults with good entries at the same level. "Wrong_Shapes" has a valid anchor among
    // its bad fields, and "Kept" comes after every faulty sibling, which shows that reading goes
    // on past each fault.
    Widget* root = read(R"({
        "root": { "type": "Panel", "name": "root", "size": [100, 100], "colour": "#ff0000",
          "children": [
            { "type": "Widget", "name": "Wrong_Shapes", "position": "left", "tag": 1.5, "opacity": 300,
              "visible": "no", "color": "#12345", "anchor": [0, 0], "size": [-1, 4] },
            { "type": "Gizmo", "name": "Unknown_Kind", "children": [ { "type": "Widget", "name": "Lost" } ] },
            7,
            { "type": "LoadingBar", "name": "Bar", "direction": "up", "percent": 120 },
            { "type": "Widget", "name": "Kept", "tag": 3 }
          ] }
    })");
    ASSERT_NE(root, nullptr);
    // One entry for each message. The quoted widget and field names tie a line to its cause, so
    // changing the wording of a log message may mean changing it here.
    const std::vector<std::vector<std::string>> expectedLogs = {
        {"inline.json", "'root'", "'colour'", "unknown"},
        {"inline.json", "'Wrong_Shapes'", "'position'"},
        {"'Wrong_Shapes'", "'tag'", "whole number"},
        {"'Wrong_Shapes'", "'opacity'", "clamped"},
        {"'Wrong_Shapes'", "'visible'"},
        {"'Wrong_Shapes'", "'color'"},
        {"'Wrong_Shapes'", "'size'", "negative"},
        {"'Unknown_Kind'", "'type'", "names no widget type"},
        {"a child of 'root' is not an object"},
        {"'Bar'", "'direction'", "\"left\" \"right\""},
        {"'Bar'", "'percent'", "clamped"},
    };
    for (const auto& fragments : expectedLogs) {
        EXPECT_TRUE(logged(logs, fragments)) << fragments.back();
    }
    Widget* wrong = test::seek(root, "Wrong_Shapes");
    ASSERT_NE(wrong, nullptr);
    // A value of the wrong shape leaves the default in place, while a number out of range is
    // clamped: opacity 300 becomes 255, and the bar's percent of 120 becomes 100.
    EXPECT_EQ(wrong->getPosition(), Vec2(0, 0));
    EXPECT_EQ(wrong->getTag(), eng::Node::kInvalidTag);
    EXPECT_EQ(wrong->getOpacity(), 255);
    EXPECT_TRUE(wrong->isVisible());
    EXPECT_EQ(wrong->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(test::seek(root, "Unknown_Kind"), nullptr);
    // The children of a widget with an unknown type are dropped with it and are not moved up to
    // its parent.
    EXPECT_EQ(test::seek(root, "Lost"), nullptr);
    EXPECT_EQ(test::seek<eng::ui::LoadingBar>(root, "Bar")->getPercent(), 100.0f);
    EXPECT_EQ(test::seek(root, "Kept")->getTag(), 3);
    // Of the five entries, the unknown type and the bare 7 are left out. "Wrong_Shapes", "Bar" and
    // "Kept" remain.
    EXPECT_EQ(root->getChildrenCount(), 3u);
}

TEST_F(LayoutReaderTest, MissingPicturesDrawNothingButKeepTheLayoutsSize) {
    Widget* root = read(R"({
        "root": { "type": "Panel", "name": "root", "size": [100, 100],
          "children": [
            { "type": "ImageView", "name": "Image_Glass", "image": "UI/Glass/missing.png", "size": [50, 40],
              "anchor": [0, 0] },
            { "type": "Button", "name": "Button_OK", "normal": { "frame": "missing_frame.png" }, "size": [30, 20] }
          ] }
    })");
    ASSERT_NE(root, nullptr);
    auto* glass = test::seek<eng::ui::ImageView>(root, "Image_Glass");
    EXPECT_FALSE(glass->hasTexture());
    // The size comes from the layout, as there is no picture to take it from, so a missing file
    // does not shift or shrink the interface.
    EXPECT_EQ(glass->getContentSize(), Size(50, 40));
    EXPECT_TRUE(logs.contains({"inline.json", "'Image_Glass'", "'image'"}));
    auto* ok = test::seek<eng::ui::Button>(root, "Button_OK");
    EXPECT_EQ(ok->getContentSize(), Size(30, 20));
    EXPECT_TRUE(logs.contains({"inline.json", "'Button_OK'", "'normal'"}));
    eng::Image* shot = render(root, 100, 100);
    // The image has its anchor at its corner and measures 50 x 40, which makes (25, 20) the centre
    // of its box. Nothing may be drawn there in place of the missing picture.
    EXPECT_EQ(at(shot, 25, 20), kNothing);
}

TEST_F(LayoutReaderTest, HandWritingNicetiesAndDepthLimit) {
    // Comments and trailing commas are welcome in hand-written files.
    Widget* friendly =
        read("// a comment\n{ \"root\": { \"type\": \"Panel\", /* inline */ \"name\": \"a\", }, }");
    ASSERT_NE(friendly, nullptr);
    EXPECT_EQ(friendly->getName(), "a");

    // Nests 200 panels around a last one. Every opening is closed again, so the text is valid JSON
    // and only its depth can be objected to.
    std::string deep;
    for (int i = 0; i < 200; ++i) {
        deep += "{\"type\": \"Panel\", \"children\": [";
    }
    deep += "{\"type\": \"Panel\"}";
    for (int i = 0; i < 200; ++i) {
        deep += "]}";
    }
    Widget* root = read("{\"root\": " + deep + "}");
    // Too much depth is not fatal: a root still comes back, and the log tells that children lie
    // deeper than is allowed.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logs.contains({"inline.json", "'children'", "deeper"}));
}

TEST_F(LayoutReaderTest, ThePicturesOfALayoutAreItsFilesOnceEachAndNotItsFrames) {
    test::TempDir folder;
    const std::string path = folder.path() + "/pictures.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before it is read.
    std::ofstream(path) << R"({"root": {"type": "Panel", "children": [
        {"type": "ImageView", "image": "a.png"},
        {"type": "Button", "normal": {"file": "b.png"}, "pressed": {"frame": "frame.png"}, "name": "c.png.txt"},
        {"type": "Panel", "children": [{"type": "ImageView", "image": "a.png"},
                                       {"type": "LoadingBar", "texture": "d.png"}]}]}})";
    // The list follows the order of first appearance, with the repeated "a.png" given once.
    // "frame.png" is left out because it is named as a frame, and "c.png.txt" because it is only a
    // widget's name. None of the pictures exists in the folder, so the paths are taken from the
    // text alone.
    EXPECT_EQ(LayoutReader::picturesOf(path), (std::vector<std::string>{"a.png", "b.png", "d.png"}));
    EXPECT_TRUE(LayoutReader::picturesOf(folder.path() + "/none.json").empty());
    std::ofstream(folder.path() + "/broken.json") << "{\"root\": [";
    EXPECT_TRUE(LayoutReader::picturesOf(folder.path() + "/broken.json").empty());
}

TEST_F(LayoutReaderTest, TheFontsOfALayoutAreItsTextsAndTitlesLedByTheDefaultEachOnce) {
    test::TempDir folder;
    const std::string path = folder.path() + "/fonts.json";
    std::ofstream(path) << R"({"root": {"type": "Panel", "children": [
        {"type": "Text", "font": "Fonts/Bold.ttf", "fontSize": 34},
        {"type": "Button", "title": {"text": "Go", "fontSize": 30}},
        {"type": "Panel", "children": [{"type": "Text", "font": "Fonts/Bold.ttf", "fontSize": 34},
                                       {"type": "Text", "text": "plain"}]}]}})";
    using eng::ui::Text;
    const std::string regular = Text::kDefaultFontFile;
    // Each entry pairs a font file with a size, so one file can appear at several sizes. The
    // default pair leads although the text that uses it comes last in the file. The bold font at
    // 34 is used twice and listed once, and the button's title names no font, so it takes the
    // default file at its own size of 30.
    EXPECT_EQ(LayoutReader::fontsOf(path),
              (std::vector<std::pair<std::string, float>>{
                  {regular, Text::kDefaultFontSize}, {"Fonts/Bold.ttf", 34.0f}, {regular, 30.0f}}));
    std::ofstream(folder.path() + "/pictures.json") << R"({"root": {"type": "ImageView", "image": "a.png"}})";
    // A layout without any text needs no font, so not even the default is listed.
    EXPECT_TRUE(LayoutReader::fontsOf(folder.path() + "/pictures.json").empty());
    EXPECT_TRUE(LayoutReader::fontsOf(folder.path() + "/none.json").empty());
}

TEST_F(LayoutReaderTest, TheChildTagsOfANamedWidgetAreReadWithoutBuildingTheLayout) {
    test::TempDir folder;
    const std::string path = folder.path() + "/tags.json";
    // The tag 5 lies one level below the shelf's own children, and the tag "3" is text and not a
    // number. Neither may appear in the result for "Shelf".
    std::ofstream(path) << R"({"root": {"type": "Panel", "name": "Root", "children": [
        {"type": "Panel", "name": "Shelf", "tag": 99, "children": [
            {"type": "ImageView", "tag": 8}, {"type": "ImageView"}, {"type": "ImageView", "tag": "3"},
            {"type": "ImageView", "tag": 2, "children": [{"type": "ImageView", "tag": 5}]}]}]}})";
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"Root", {99}},    // children only, not grandchildren
        {"Shelf", {8, 2}}, // untagged children and text tags are passed over
        {"Nowhere", {}},
    };
    for (const auto& [name, tags] : cases) {
        // The comparison includes the order. The tags come as they stand in the file, 8 before 2,
        // and are not sorted.
        EXPECT_EQ(LayoutReader::childTagsOf(path, name), tags) << name;
    }
    EXPECT_TRUE(LayoutReader::childTagsOf(folder.path() + "/none.json", "Shelf").empty());
    std::ofstream(folder.path() + "/broken.json") << "{\"root\": [";
    EXPECT_TRUE(LayoutReader::childTagsOf(folder.path() + "/broken.json", "Shelf").empty());
}

} // namespace
