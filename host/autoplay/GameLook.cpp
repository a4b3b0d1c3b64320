/*
 * Answers what is on the screen by asking the scene, the window manager and the widget trees
 * afresh on each call, with no state of its own. The lookups build on one another: a type gives a
 * shown window, its layout gives a named widget, and the widget gives a centre in world
 * coordinates. A missing link comes back as null or an empty optional, so callers can chain
 * lookups and test just the result.
 */
#include "autoplay/GameLook.hpp"

#include "SceneManager.hpp"
#include "WindowsManager.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Helper.hpp"
#include "windows/MessageBoxWindow.hpp"

namespace GameLook {

int currentScene() {
    return SceneManager::getInstance()->getCurScene();
}

WindowBase* shownWindow(int type) {
    WindowBase* window = WindowsManager::getInstance()->findWindow(type);
    return window && window->getParent() && window->isVisible() ? window : nullptr;
}

MessageBoxWindow* shownMessageBox() {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    // Only the scene's direct children are looked at, and a hidden box is passed over so that a
    // visible one after it can still be found.
    for (eng::Node* child : scene->getChildren()) {
        auto* box = dynamic_cast<MessageBoxWindow*>(child);
        if (box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

bool onScreen(eng::Vec2 point) {
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    // The edges count as on the screen: at a width of 800, both x = 0 and x = 800 pass.
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.width && point.y <= screen.height;
}

eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    // The middle is taken in the node's own coordinates, (50, 20) for a box of 100 by 40, and then
    // converted.
    return node.convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
}

eng::ui::Widget* widgetOf(const WindowBase* window, const std::string& name) {
    eng::ui::Widget* layout = window ? window->getMLayout() : nullptr;
    return layout ? eng::ui::Helper::seekWidgetByName(layout, name) : nullptr;
}

eng::ui::Widget* shownWidget(const WindowBase* window, const std::string& name) {
    eng::ui::Widget* widget = widgetOf(window, name);
    return widget && widget->isVisible() ? widget : nullptr;
}

eng::ui::Widget* shownWidget(int windowType, const std::string& name) {
    return shownWidget(shownWindow(windowType), name);
}

std::optional<eng::Vec2> widgetCentre(int windowType, const std::string& name) {
    const eng::ui::Widget* widget = shownWidget(windowType, name);
    if (!widget) {
        return std::nullopt;
    }
    return centreOf(*widget);
}

std::optional<eng::Vec2> widgetCentre(eng::Node* root, const std::string& name) {
    eng::ui::Widget* widget = root ? eng::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (!widget || !widget->isVisible()) {
        return std::nullopt;
    }
    return centreOf(*widget);
}

} // namespace GameLook
