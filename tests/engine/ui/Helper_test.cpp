#include "engine/ui/Helper.hpp"

#include "engine/ui/ListView.hpp"
#include "ui/UiTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using eng::ui::Helper;

class HelperTest : public test::LayoutSceneTest {
protected:
    void SetUp() override {
        LayoutSceneTest::SetUp();
        load("tree_layout.json");
    }
};

TEST_F(HelperTest, FindsWidgetsByNameAndByTagAtAnyDepth) {
    const struct {
        const char* name;
        int tag;
    } cases[] = {
        {"root", eng::Node::kInvalidTag}, // the root itself
        {"Panel_Material", 10},
        {"Item_Deep", 412}, // three panels down
        {"Entry_3", 803},   // an item inside a list's inner container
        {"Straw_2", 502},   // on the second page of a page view
        {"Item_Same", 7},   // depth first: the nested one comes before its parent's sibling
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::ui::Widget* byName = Helper::seekWidgetByName(root, c.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName->getTag(), c.tag);
        if (c.tag != eng::Node::kInvalidTag) {
            EXPECT_EQ(Helper::seekWidgetByTag(root, c.tag), byName);
        }
    }
}

TEST_F(HelperTest, AnswersNullForWhatIsNotThere) {
    EXPECT_EQ(Helper::seekWidgetByName(root, "Button_Missing"), nullptr);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 999), nullptr);
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "root"), nullptr);
    // Look-up stays below the root it is given.
    EXPECT_EQ(Helper::seekWidgetByName(widget("ListView_Fruit"), "Item_Deep"), nullptr);
}

} // namespace
