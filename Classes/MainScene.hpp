#pragma once

#include "engine/scene/Layer.hpp"

namespace eng {
class Scene;
}

// The layer of the title screen (scene 0); it holds the main window.
class MainScene : public eng::Layer {
public:
    // A scene holding a new title layer (or nothing if the layer's init fails).
    static eng::Scene* createScene();
    bool init() override;
};
