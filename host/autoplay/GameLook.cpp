/*
 * Lets the robot read the running game: which scene is current, whether a window is showing and
 * where to touch a widget. A window that is absent or hidden comes back as null or as no point,
 * which a player can take as "not yet".
 */
#include "autoplay/GameLook.hpp"

#include "SceneManager.hpp"
#include "WindowsManager.hpp"
#include "engine/ui/Helper.hpp"

namespace GameLook {

int currentScene() {
    return SceneManager::getInstance()->getCurScene();
}

WindowBase* shownWindow(int type) {
    WindowBase* window = WindowsManager::getInstance()->findWindow(type);
    // Being registered is not enough: the window must also be attached to a parent and visible.
    return window && window->getParent() && window->isVisible() ? window : nullptr;
}

eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size size = node.getContentSize();
    // The middle is taken in the node's own space, (50, 20) for a size of 100 by 40, and then
    // converted to world space.
    return node.convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
}

std::optional<eng::Vec2> widgetCentre(int windowType, const std::string& name) {
    WindowBase* window = shownWindow(windowType);
    // Each lookup passes a null on to the next, so a missing window, layout or widget ends in the
    // same empty result.
    eng::ui::Widget* layout = window ? window->getMLayout() : nullptr;
    eng::ui::Widget* widget = layout ? eng::ui::Helper::seekWidgetByName(layout, name) : nullptr;
    if (!widget || !widget->isVisible()) {
        return std::nullopt;
    }
    return centreOf(*widget);
}

} // namespace GameLook
