#pragma once

#include <functional>
#include <string>

namespace eng {
class EventListenerKeyboard;
class Layer;
class Node;
class Scene;
namespace ui {
class Widget;
}
} // namespace eng

// What the mini-games' screens share: fitting their background, top panel and bar to the
// window, and hearing the back key.
class MiniScreen {
public:
    // "Image_Bg" fills the window from its lower-left corner.
    static void fitBackground(eng::ui::Widget* root);
    // "Panel_Top" moves to the top of the window; returns its height (0 without one).
    static float fitTopPanel(eng::ui::Widget* root);
    // The widget spans the window's width.
    static void stretchAcross(eng::ui::Widget* widget);
    // "Image_Bar" lies along the top of the window, as wide as the window.
    static void fitBar(eng::ui::Widget* root);
    // A new scene holding the layer; null for a null layer. Autoreleased.
    static eng::Scene* sceneWith(eng::Layer* layer);
    // The root's descendant of that name, or null.
    static eng::ui::Widget* find(eng::ui::Widget* root, const char* name);
    // Calls onBack when the back key is released, while `node` runs; the listener belongs to
    // the event dispatcher and leaves with the node or with stopBackKey.
    static eng::EventListenerKeyboard* listenForBackKey(eng::Node* node, std::function<void()> onBack);
    static void stopBackKey(eng::EventListenerKeyboard*& listener);
    // The text of a text label; other widgets are skipped.
    static void setText(eng::ui::Widget* widget, const std::string& text);
    // The number ("%d") as the label's text.
    static void setNumber(eng::ui::Widget* widget, int value);
    // Runs onEnded when a touch on the widget ends, after the button sound; a missing widget is
    // skipped.
    static void onTouchEnded(eng::ui::Widget* widget, std::function<void()> onEnded);
};
