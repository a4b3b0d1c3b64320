/*
 * Taps and drags on widgets from layout fixtures, then compares the order of the events they
 * report, and checks that cloned widgets match their source without sharing state with it. In the
 * touch tests a TouchLog gathers "name:EVENT" lines from four watched widgets, and a test clears
 * it before each new round. Panel_Below covers the screen, so a touch that the widget above
 * refuses shows up as the panel's lines and not as silence. The clone tests look up widgets by
 * name in both trees and compare them.
 */
#include "engine/ui/Widget.hpp"

#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/ListView.hpp"
#include "ui/UiTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;
using eng::ui::Widget;
using Lines = std::vector<std::string>;

// touch_layout.json: "Button_Play" covers (100..300, 100..200) above "Panel_Below", which covers
// the screen; "Panel_Hidden" is hidden at (100..300, 300..400); "Panel_Clip" clips
// (400..500, 100..200) and holds "Widget_Wide" reaching out to x = 600.
class WidgetTouchTest : public test::LayoutSceneTest {
protected:
    void SetUp() override {
        LayoutSceneTest::SetUp();
        load("touch_layout.json");
        // Panel_Hidden and Panel_Clip are not watched, so a touch taken by either of them would
        // leave no line.
        for (const char* name : {"Panel_Below", "Button_Play", "Widget_InHidden", "Widget_Wide"}) {
            touches.watch(widget(name));
        }
    }

    // Sends the whole gesture before stepping a frame. With no moves the finger goes up at a new
    // place without a MOVED event, so the release point alone must decide between ENDED and
    // CANCELED.
    void press(const Vec2& down, const std::vector<Vec2>& moves, const Vec2& up) {
        driver.touchDown(down);
        for (const Vec2& move : moves) {
            driver.touchMove(move);
        }
        driver.touchUp(up);
        driver.step();
    }

    test::TouchLog touches;
};

TEST_F(WidgetTouchTest, ReleaseInsideEndsAndReleaseOutsideCancels) {
    const struct {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 release;
        Lines expected;
    } cases[] = {
        {"release inside", {}, {150, 150}, {"Button_Play:BEGAN", "Button_Play:ENDED"}},
        {"release outside", {}, {350, 150}, {"Button_Play:BEGAN", "Button_Play:CANCELED"}},
        {"out and back in",
         {{350, 150}, {160, 150}},
         {160, 150},
         {"Button_Play:BEGAN", "Button_Play:MOVED", "Button_Play:MOVED", "Button_Play:ENDED"}},
        {"out and released there",
         {{350, 150}},
         {350, 150},
         {"Button_Play:BEGAN", "Button_Play:MOVED", "Button_Play:CANCELED"}},
    };
    // The cases share one button, so each also relies on the one before having left it ready for a
    // new touch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touches.lines.clear();
        press({150, 150}, c.moves, c.release);
        EXPECT_EQ(touches.lines, c.expected);
        Widget* button = widget("Button_Play");
        // The began position stays at the press point even when the finger moved or left the
        // button.
        EXPECT_EQ(button->getTouchBeganPosition(), Vec2(150, 150));
        EXPECT_EQ(button->getTouchEndPosition(), c.release);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(WidgetTouchTest, HandlersReadTheTouchPositionsAndThePressedState) {
    auto* button = widget<eng::ui::Button>("Button_Play");
    std::vector<std::string> seen;
    button->addTouchEventListener([&seen, button](eng::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::MOVED) {
            // The button spans x 100 to 300, so 170 is inside and 320 outside. The highlight must
            // be updated before the handler runs, or the second line would still say pressed.
            const Vec2 at = button->getTouchMovePosition();
            seen.push_back(std::to_string(int(at.x)) + (button->isHighlighted() ? " pressed" : " released"));
        }
    });
    press({150, 150}, {{170, 150}, {320, 150}}, {320, 150});
    EXPECT_EQ(seen, (Lines{"170 pressed", "320 released"}));
}

TEST_F(WidgetTouchTest, HiddenParentMakesItsChildrenUntouchable) {
    // The point lies in the hidden panel's box. Its child isn't hidden itself, so the touch can
    // pass to Panel_Below only if the visibility of ancestors counts.
    driver.tap({150, 350});
    EXPECT_EQ(touches.lines, (Lines{"Panel_Below:BEGAN", "Panel_Below:ENDED"}));
    widget("Panel_Hidden")->setVisible(true);
    touches.lines.clear();
    driver.tap({150, 350});
    EXPECT_EQ(touches.lines, (Lines{"Widget_InHidden:BEGAN", "Widget_InHidden:ENDED"}));
}

TEST_F(WidgetTouchTest, DisabledOrTouchDisabledWidgetLetsTheTouchThrough) {
    const struct {
        const char* name;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*switchOff)(Widget*);
    } cases[] = {
        {"disabled", [](Widget* w) { w->setEnabled(false); }},
        {"touch disabled", [](Widget* w) { w->setTouchEnabled(false); }},
        {"scaled to nothing", [](Widget* w) { w->setScale(0.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Widget* button = widget("Button_Play");
        c.switchOff(button);
        touches.lines.clear();
        // Inside the button's box, and at its origin's distance from the screen's origin.
        driver.tap({150, 150});
        driver.tap({50, 50});
        // Both taps must reach the panel, the first of them at a point the button would normally
        // take.
        EXPECT_EQ(touches.lines, (Lines{"Panel_Below:BEGAN", "Panel_Below:ENDED", "Panel_Below:BEGAN",
                                        "Panel_Below:ENDED"}));
        // All three settings are restored whichever one was changed, so that a case doesn't switch
        // the button off for the next.
        button->setEnabled(true);
        button->setTouchEnabled(true);
        button->setScale(1.0f);
    }
}

TEST_F(WidgetTouchTest, SwallowingHidesTheTouchFromWidgetsBelow) {
    const struct {
        bool swallow;
        Lines expected;
    } cases[] = {
        {true, {"Button_Play:BEGAN", "Button_Play:ENDED"}},
        {false, {"Button_Play:BEGAN", "Panel_Below:BEGAN", "Button_Play:ENDED", "Panel_Below:ENDED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swallow);
        // With swallowing off both widgets follow the same touch, and the upper one hears of each
        // phase first.
        widget("Button_Play")->setSwallowTouches(c.swallow);
        touches.lines.clear();
        driver.tap({150, 150});
        EXPECT_EQ(touches.lines, c.expected);
    }
}

TEST_F(WidgetTouchTest, WidgetsAndPlainListenersAreAskedInOrderOfWhatIsDrawnOnTop) {
    const struct {
        const char* name;
        int plainZ;
        Lines expected;
    } cases[] = {
        {"plain listener above the button", 3, {"plain:began", "plain:ended"}},
        {"plain listener between button and panel", 1, {"Button_Play:BEGAN", "Button_Play:ENDED"}},
        {"plain listener below the panel", -1, {"Button_Play:BEGAN", "Button_Play:ENDED"}},
    };
    // The button swallows the touch here, so a plain listener anywhere below it leaves no line,
    // whether it sits above or below the panel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* plain = eng::Node::create();
        root->addChild(plain, c.plainZ);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Returning true claims the touch; without it onTouchEnded would not be called.
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            touches.lines.push_back("plain:began");
            return true;
        };
        listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { touches.lines.push_back("plain:ended"); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                   plain);
        touches.lines.clear();
        driver.tap({150, 150});
        EXPECT_EQ(touches.lines, c.expected);
        // A listener left behind at z 3 would take the tap of the following cases before the
        // button.
        plain->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, ClippingAncestorLimitsWhereItsChildrenTakeTouches) {
    // Both points lie on Widget_Wide, which reaches to x = 600, but the clip ends at 500. The tap
    // at 550 therefore goes to the panel beneath.
    driver.tap({450, 120});
    driver.tap({550, 120});
    EXPECT_EQ(touches.lines,
              (Lines{"Widget_Wide:BEGAN", "Widget_Wide:ENDED", "Panel_Below:BEGAN", "Panel_Below:ENDED"}));
}

TEST_F(WidgetTouchTest, HandlersMaySwitchTouchOffOrRemoveTheWidget) {
    Widget* button = widget("Button_Play");
    button->addTouchEventListener([button](eng::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::BEGAN) {
            // Touch goes off in the middle of a gesture, after the press began; the button must
            // not be left highlighted by a release it no longer handles.
            button->setTouchEnabled(false);
        }
    });
    driver.tap({150, 150});
    EXPECT_FALSE(button->isHighlighted());

    // The first handler switched touch off, so the second half has to turn it on again for the
    // button to be hit.
    button->setTouchEnabled(true);
    int ended = 0;
    button->addTouchEventListener([button, &ended](eng::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) {
            ++ended;
            // The button leaves the tree while its own event is being delivered. The count of 1
            // shows that the handler ran and was not called again.
            button->removeFromParent();
        }
    });
    driver.tap({150, 150});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(test::seek(root, "Button_Play"), nullptr);
    touches.lines.clear();
    driver.tap({150, 150});
    EXPECT_EQ(touches.lines, (Lines{"Panel_Below:BEGAN", "Panel_Below:ENDED"}));
}

} // namespace

namespace {

class WidgetCloneTest : public test::LayoutSceneTest {
protected:
    void SetUp() override {
        LayoutSceneTest::SetUp();
        load("tree_layout.json");
    }
};

TEST_F(WidgetCloneTest, CopiesTheWholeSubtreeAndStaysApart) {
    Widget* source = widget("Panel_Material");
    // The copy has no parent to keep it alive, so the RefPtr holds it for the length of the test.
    eng::RefPtr<Widget> copy = source->clone();
    EXPECT_EQ(copy->getParent(), nullptr);
    Widget* original = widget("Item_Deep");
    auto* copied = test::seek(copy.get(), "Item_Deep");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, original);
    // The numbers from here on are the fixture's. Rotation, scale, opacity and colour all differ
    // from a fresh widget's defaults, so a property that clone skips shows up as a mismatch.
    EXPECT_EQ(copied->getTag(), 412);
    EXPECT_EQ(copied->getPosition(), original->getPosition());
    EXPECT_EQ(copied->getContentSize(), original->getContentSize());
    EXPECT_EQ(copied->getAnchorPoint(), original->getAnchorPoint());
    EXPECT_EQ(copied->getRotation(), 15.0f);
    EXPECT_EQ(copied->getScaleX(), 1.5f);
    EXPECT_EQ(copied->getScaleY(), 0.5f);
    EXPECT_EQ(copied->getOpacity(), 200);
    EXPECT_EQ(copied->getColor(), eng::Color3B(255, 128, 0));
    EXPECT_TRUE(copied->isTouchEnabled());
    EXPECT_NE(test::seek(copy.get(), "Item_Same"), nullptr);

    // Changes to the copy must not reach the source, whose position and name are read again below.
    copied->setPosition(0, 0);
    copied->setName("Changed");
    EXPECT_EQ(original->getPosition(), Vec2(60, 40));
    EXPECT_EQ(original->getName(), "Item_Deep");
}

TEST_F(WidgetCloneTest, ListCloneHoldsCopiesOfItsItemsLaidOutAlike) {
    auto* list = widget<eng::ui::ListView>("ListView_Fruit");
    eng::RefPtr<Widget> copy = list->clone();
    auto* copiedList = dynamic_cast<eng::ui::ListView*>(copy.get());
    ASSERT_NE(copiedList, nullptr);
    ASSERT_EQ(copiedList->getItems().size(), 5u);
    EXPECT_EQ(copiedList->getInnerContainerSize(), list->getInnerContainerSize());
    for (std::size_t i = 0; i < 5; ++i) {
        // Different pointers at equal positions: the items are copies, yet laid out as in the
        // source list.
        EXPECT_NE(copiedList->getItem(i), list->getItem(i));
        EXPECT_EQ(copiedList->getItem(i)->getPosition(), list->getItem(i)->getPosition()) << i;
    }
}

TEST_F(WidgetCloneTest, ClonedRowsTakeTouchesWithTheCloneAsSender) {
    auto* list = widget<eng::ui::ListView>("ListView_Rows");
    // This reference keeps the row alive once removeAllItems has taken it out of the list.
    eng::RefPtr<Widget> templateRow = list->getItem(0);
    std::vector<eng::Ref*> senders;
    // The listener is added before cloning, so each clone has to carry it over. It stores the
    // sender it is given and not a captured widget, which lets the test tell a clone from the
    // template.
    test::seek(templateRow.get(), "Item_1")
        ->addTouchEventListener([&senders](eng::Ref* sender, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) {
                senders.push_back(sender);
            }
        });
    list->removeAllItems();
    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(templateRow->clone());
    }
    ASSERT_EQ(list->getItems().size(), 3u);
    // Each row is 150 high, so the tops are at 450, 300 and 150.
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows stand top to bottom in a 450-point inner container.
        EXPECT_EQ(list->getItem(i)->getBoundingBox().getMaxY(), 450.0f - 150.0f * static_cast<float>(i)) << i;
    }
    Widget* firstRowItem = test::seek(list->getItem(0), "Item_1");
    driver.tapNode(firstRowItem);
    // One entry, the tapped clone's own item: neither the template nor the other two rows report
    // the release.
    EXPECT_EQ(senders, (std::vector<eng::Ref*>{firstRowItem}));
}

} // namespace
