#pragma once

#include "engine/scene/Layer.hpp"

#include <vector>

namespace eng {
class Scene;
namespace ui {
class Widget;
}
} // namespace eng

// The mini-games' short loading screen: three dots count up every 0.2 s for 3 seconds, then
// the list of games follows. The back key does nothing here.
class MiniLoadingLayer : public eng::Layer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_UI_Loading.json";
    static constexpr float kDotInterval = 0.2f;
    static constexpr float kShowTime = 3.0f;

    // Autoreleased; null when the layer cannot be made.
    static eng::Scene* createScene();

    void onEnter() override;

    // The dots, in order; empty before the screen is on stage.
    const std::vector<eng::ui::Widget*>& getDots() const { return _dots; }

private:
    void buildUI();
    void showDots();

    eng::ui::Widget* _root = nullptr;
    std::vector<eng::ui::Widget*> _dots;
    int _tick = 0;
};
