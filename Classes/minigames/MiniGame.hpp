#pragma once

#include "engine/scene/Layer.hpp"

#include <vector>

namespace eng {
class EventListenerKeyboard;
class Scene;
namespace ui {
class Widget;
}
} // namespace eng

// The list of the three mini-games; an item opens its game's preview, and closing the list
// ends the visit (result 0 when a game was started in it, else 2).
class MiniGame : public eng::Layer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_UI_List.json";
    static constexpr int kRowCount = 3;
    static constexpr int kItemsPerRow = 3;
    static constexpr int kResultPlayed = 0;
    static constexpr int kResultNotPlayed = 2;

    // The way in: on the first entry (true) "HAS_RUN_MINIGAME" is stored false; a loading screen
    // that leads to the list. Autoreleased.
    static eng::Scene* loadMiniGame(bool firstEntry);
    static eng::Scene* createScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The game items shown, in index order.
    const std::vector<eng::ui::Widget*>& getItems() const { return _items; }
    eng::ui::Widget* getListView() const { return _listView; }

private:
    void buildList(float topHeight);
    void fillRow(eng::ui::Widget* row, int firstIndex);
    void closeList();
    static int visitResult();

    eng::ui::Widget* _root = nullptr;
    eng::ui::Widget* _listView = nullptr;
    std::vector<eng::ui::Widget*> _items;
    eng::EventListenerKeyboard* _keyboardListener = nullptr;
};
