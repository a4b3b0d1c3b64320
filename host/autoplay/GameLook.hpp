#pragma once

#include "engine/base/Vec2.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <optional>
#include <string>

class MessageBoxWindow;
class WindowBase;
namespace eng {
class Node;
namespace ui {
class Widget;
}
} // namespace eng

// What the robot may read of the game to decide where to touch: the current scene, the windows
// shown and their widgets' places on the screen, in design points.
namespace GameLook {

int currentScene();
// The registered window of the type, when it is in the running scene and visible.
WindowBase* shownWindow(int type);
// The message box over the running scene, while one is shown.
MessageBoxWindow* shownMessageBox();
// Whether the point lies on the screen.
bool onScreen(eng::Vec2 point);
// The centre of the node's box on the screen.
eng::Vec2 centreOf(const eng::Node& node);
// The window's widget of that name, shown or not.
eng::ui::Widget* widgetOf(const WindowBase* window, const std::string& name);
// The window's visible widget of that name.
eng::ui::Widget* shownWidget(const WindowBase* window, const std::string& name);
eng::ui::Widget* shownWidget(int windowType, const std::string& name);
// The centre of the window's visible widget of that name.
std::optional<eng::Vec2> widgetCentre(int windowType, const std::string& name);
// The centre of the visible widget of that name below the node (the node included).
std::optional<eng::Vec2> widgetCentre(eng::Node* root, const std::string& name);

// The running scene's layer of that type (the mini-games' screens each hold one), or null.
template <class Layer> Layer* runningLayer() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (eng::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

} // namespace GameLook
