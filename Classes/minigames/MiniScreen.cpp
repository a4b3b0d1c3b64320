/*
 * Stateless helpers that the mini-game screens call to fit widgets to the window, look them up by
 * name, and wire touches and the back key. The fitting functions find their widget through find
 * and do nothing when it is absent, so a screen with an incomplete layout keeps running.
 */
#include "minigames/MiniScreen.hpp"

#include "engine/base/MissingContent.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerKeyboard.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/MiniGTools.hpp"

#include <cstdio>

namespace {

eng::Size windowSize() {
    return eng::Director::getInstance()->getWinSize();
}

} // namespace

eng::Scene* MiniScreen::sceneWith(eng::Layer* layer) {
    if (!layer) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

eng::ui::Widget* MiniScreen::find(eng::ui::Widget* root, const char* name) {
    eng::ui::Widget* widget = root ? eng::ui::Helper::seekWidgetByName(root, name) : nullptr;
    // A missing name is noted only when there was a root to search; a layout that is absent
    // altogether adds no note for each of its widgets.
    if (root && !widget) {
        eng::MissingContent::note(eng::MissingContent::Kind::Widget, name);
    }
    return widget;
}

void MiniScreen::fitBackground(eng::ui::Widget* root) {
    eng::ui::Widget* background = find(root, "Image_Bg");
    if (!background) {
        return;
    }
    const eng::Size size = background->getContentSize();
    background->setAnchorPoint(eng::Vec2::ZERO);
    background->setPosition(eng::Vec2::ZERO);
    // Width and height scale separately, so the picture fills the window but may be distorted: 640
    // x 960 in a window of 640 x 1136 gets 1 and about 1.18. A size of 0 is skipped to avoid
    // dividing by it.
    if (size.width > 0.0f && size.height > 0.0f) {
        background->setScaleX(windowSize().width / size.width);
        background->setScaleY(windowSize().height / size.height);
    }
}

float MiniScreen::fitTopPanel(eng::ui::Widget* root) {
    eng::ui::Widget* top = find(root, "Panel_Top");
    if (!top) {
        return 0.0f;
    }
    const float height = top->getContentSize().height;
    // Puts the panel's origin one panel height below the window's top, which lines up the top
    // edges when the anchor is at the bottom.
    top->setPositionY(windowSize().height - height);
    return height;
}

void MiniScreen::fitBar(eng::ui::Widget* root) {
    eng::ui::Widget* bar = find(root, "Image_Bar");
    if (!bar) {
        return;
    }
    const eng::Size size = bar->getContentSize();
    bar->setPosition(eng::Vec2(0.0f, windowSize().height - size.height));
    stretchAcross(bar);
}

void MiniScreen::stretchAcross(eng::ui::Widget* widget) {
    // The scale comes from the unscaled content width, so calling this again gives the same result
    // instead of stretching further.
    if (widget && widget->getContentSize().width > 0.0f) {
        widget->setScaleX(windowSize().width / widget->getContentSize().width);
    }
}

// Reacts to the release of the key, not the press. The callback moves into the listener, so
// whatever it captures must live as long as the listener does.
eng::EventListenerKeyboard* MiniScreen::listenForBackKey(eng::Node* node, std::function<void()> onBack) {
    eng::EventListenerKeyboard* listener = eng::EventListenerKeyboard::create();
    listener->onKeyReleased = [onBack = std::move(onBack)](eng::KeyCode key, eng::Event*) {
        if (key == eng::KeyCode::Back) {
            onBack();
        }
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               node);
    return listener;
}

// Takes the pointer by reference and clears the caller's copy, so a second call does nothing and
// no stale pointer remains.
void MiniScreen::stopBackKey(eng::EventListenerKeyboard*& listener) {
    if (listener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

void MiniScreen::onTouchEnded(eng::ui::Widget* widget, std::function<void()> onEnded) {
    if (!widget) {
        return;
    }
    widget->addTouchEventListener(
        [onEnded = std::move(onEnded)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            // Other touch events, such as a cancelled touch, run neither the sound nor the
            // callback.
            if (type == eng::ui::Widget::TouchEventType::ENDED) {
                MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON, false);
                onEnded();
            }
        });
}

void MiniScreen::setText(eng::ui::Widget* widget, const std::string& text) {
    // The cast also gives null for a null widget, so callers may pass the result of find
    // unchecked.
    if (auto* label = dynamic_cast<eng::ui::Text*>(widget)) {
        label->setString(text);
    }
}

void MiniScreen::setNumber(eng::ui::Widget* widget, int value) {
    // The longest int, -2147483648, needs 11 characters and the terminator, so 16 are enough.
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    setText(widget, number);
}
