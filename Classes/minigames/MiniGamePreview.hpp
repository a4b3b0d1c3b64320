#pragma once

#include "engine/scene/Layer.hpp"

namespace eng {
class EventListenerKeyboard;
class Scene;
namespace ui {
class Widget;
}
} // namespace eng

// The preview of one mini-game with its start button; the back key returns to the list.
class MiniGamePreview : public eng::Layer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_UI_Select.json";

    // A scene of the preview of that game. Autoreleased; null when the layer cannot be made.
    static eng::Scene* createScene(int gameIndex);

    void onEnter() override;
    void onExit() override;

    int getGameIndex() const { return _gameIndex; }
    void setGameIndex(int gameIndex) { _gameIndex = gameIndex; }
    // Starts the chosen game; an index without a game does nothing.
    void startGame();

private:
    void buildUI();

    int _gameIndex = 0;
    eng::ui::Widget* _root = nullptr;
    eng::EventListenerKeyboard* _keyboardListener = nullptr;
};
