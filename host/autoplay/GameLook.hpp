#pragma once

#include "engine/base/Vec2.hpp"

#include <optional>
#include <string>

class WindowBase;
namespace eng {
class Node;
}

// What the robot may read of the game to decide where to touch: the current scene, the windows
// shown and their widgets' places on the screen, in design points.
namespace GameLook {

int currentScene();
// The registered window of the type, when it is in the running scene and visible.
WindowBase* shownWindow(int type);
// The centre of the node's box on the screen.
eng::Vec2 centreOf(const eng::Node& node);
// The centre of the window's visible widget of that name.
std::optional<eng::Vec2> widgetCentre(int windowType, const std::string& name);

} // namespace GameLook
