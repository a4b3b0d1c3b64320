#pragma once

#include "engine/scene/Layer.hpp"

namespace eng {
class Scene;
}

// The first scene: loads the tables, preloads the atlases every step shares and shows the loading
// window.
class LoginScene : public eng::Layer {
public:
    // A scene holding a new login layer (or nothing if the layer's init fails).
    static eng::Scene* createScene();
    bool init() override;
};
