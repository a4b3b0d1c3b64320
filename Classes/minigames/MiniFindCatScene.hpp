#pragma once

#include "engine/base/Vec2.hpp"
#include "minigames/MiniBaseLayer.hpp"

#include <array>
#include <vector>

namespace eng {
class LayerColor;
class Scene;
namespace ui {
class Widget;
}
} // namespace eng
class Box;

// Find the cat (game 1): a cat hides under one of two to four boxes, the boxes shuffle, and
// the player taps the one with the cat. A right pick pays coins and starts a harder level; the
// first wrong pick ends the game. No clock; the target is 20 coins.
class MiniFindCatScene : public MiniBaseLayer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_Game_FindCat.json";
    static constexpr const char* kFrames = "Minigames/FindCat/FindCatAni.plist";
    static constexpr const char* kArmatureFile = "Minigames/FindCat/FindCatAni.json";
    static constexpr const char* kArmature = "FindCatAni";
    static constexpr int kMaxBoxes = 4;
    static constexpr int kHoldingTag = 1000;
    static constexpr int kPhaseShuffle = 1;
    static constexpr int kPhasePick = 2;
    static constexpr float kShowTime = 2.0f;
    static constexpr float kAfterPick = 2.0f;
    static constexpr float kOthersOpen = 0.5f;
    static constexpr float kCoinHidden = 0.5f;

    // Autoreleased; null when the game cannot be made.
    static eng::Scene* createScene();

    // Loads the game's frames and armature.
    MiniFindCatScene();
    void refresh() override;

    void startGame() override;
    // Starts the level of the level counter.
    void createBoxWave();
    void randomSwapeBox();
    // A tap at a point in world space; true when it picked a box.
    bool tapAt(const eng::Vec2& world);

    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getBoxCount() const { return _boxCount; }
    int getSwapCount() const { return _swapCount; }
    int getSwapsDone() const { return _swapsDone; }
    float getSwapTime() const { return _swapTime; }
    int getCatIndex() const { return _catIndex; }
    bool isCatFound() const { return _catFound; }
    eng::LayerColor* getBoxLayer() const { return _boxLayer; }
    const eng::Vec2& getSlot(int slot) const { return _slots[static_cast<std::size_t>(slot)]; }
    // The boxes of the level, in the order they were made (box i began on slot i).
    std::vector<Box*> getBoxes() const;
    // The box standing on the slot, or null.
    Box* boxOnSlot(int slot) const;
    // The box with the cat, or null.
    Box* catBox() const;

protected:
    void replaceWithNewGame() override;

private:
    void createUI() override;
    // "Image_Bg" is stretched to cover the window from its centre.
    void fitToWindow(eng::ui::Widget* root);
    void showHoldingBoxes();
    void countInOver() override;
    void placeSlots(int boxCount);
    void afterSwap();
    void pick(Box* box);
    void payCoins(int coins, const eng::Vec2& from);
    // Puts the box on its slot's place and z-order at once.
    void settle(Box* box) const;

    int _level = 1;
    int _boxCount = 0;
    float _swapTime = 0.0f;
    int _swapCount = 0;
    int _swapsDone = 0;
    bool _catFound = false;
    int _catIndex = 0;
    std::array<eng::Vec2, kMaxBoxes> _slots{};
    eng::LayerColor* _boxLayer = nullptr;
    eng::ui::Widget* _labelRound = nullptr;
    eng::ui::Widget* _labelCoin = nullptr;
};
