#pragma once

#include "engine/base/Rect.hpp"
#include "minigames/MiniBaseLayer.hpp"

#include <array>
#include <vector>

namespace eng {
class Armature;
class ParticleBatchNode;
class Scene;
namespace ui {
class Widget;
}
} // namespace eng
class Mouse;

// Hit the mouse (game 0): mice run up four paths to their holes; a tap on a path swings the
// hammer there and bonks the mice it meets. A bonked mouse pays one to three coins, an escaped
// one costs two, five or ten seconds; 120 seconds to reach the target.
class MiniHitMouseScene : public MiniBaseLayer {
public:
    static constexpr const char* kLayout = "Minigames/Mini_Game_HitMouse.json";
    static constexpr const char* kFrames = "Minigames/HitMouse/hitmouse.plist";
    static constexpr const char* kArmatureFile = "Minigames/HitMouse/HitMouseAni.json";
    static constexpr const char* kArmature = "HitMouseAni";
    static constexpr int kHoleCount = 4;
    static constexpr int kPlayTime = 120;
    static constexpr float kTickInterval = 1.0f;
    static constexpr float kWaveInterval = 4.0f;

    // Autoreleased; null when the game cannot be made.
    static eng::Scene* createScene();

    // Loads the game's frames and armature.
    MiniHitMouseScene();
    void refresh() override;
    void startGame() override;
    // A tap at x in the play field's space.
    void tapAt(float x);
    void makeWave();

    int getTimeLeft() const { return _timeLeft; }
    void setTimeLeft(int seconds) { _timeLeft = seconds; }
    int getWave() const { return _wave; }
    int getHammerHole() const { return _hammerHole; }
    eng::Armature* getHammer() const { return _hammer; }
    // The left edges x0 .. x4 of the holes.
    const std::array<float, kHoleCount + 1>& getHoleEdges() const { return _holeEdges; }
    const eng::Rect& getHitBand(int hole) const { return _hitBands[static_cast<std::size_t>(hole)]; }
    float getBackgroundHeight() const { return _backgroundHeight; }
    eng::ui::Widget* getGamePanel() const { return _gamePanel; }
    // The live mice, oldest first.
    std::vector<Mouse*> getLiveMice() const;
    // The holes the current wave has used.
    const std::vector<int>& getUsedHoles() const { return _usedHoles; }

protected:
    void createUI() override;
    void replaceWithNewGame() override;
    void countInOver() override;

private:
    void fitToWindow(eng::ui::Widget* root);
    void measureHoles();
    void createParticleBatches();
    void tick();
    void launchMouse(int index);
    void runPath(Mouse* mouse, int hole, float delay);
    void checkHit();
    void hitMouse(Mouse* mouse);
    void burstAt(eng::ParticleBatchNode* batch, const char* file, const eng::Vec2& position);
    void escape(Mouse* mouse);
    void removeMouse(Mouse* mouse);

    int _timeLeft = kPlayTime;
    float _holeWidth = 0.0f;
    std::array<float, kHoleCount + 1> _holeEdges{};
    std::array<float, kHoleCount> _holeCentres{};
    std::array<eng::Rect, kHoleCount> _hitBands{};
    eng::Armature* _hammer = nullptr;
    int _hammerHole = -1;
    int _wave = 0;
    float _backgroundHeight = 0.0f;
    std::vector<int> _usedHoles;
    eng::ParticleBatchNode* _flashBatch = nullptr;
    eng::ParticleBatchNode* _starBatch = nullptr;
    eng::ui::Widget* _labelTime = nullptr;
    eng::ui::Widget* _labelCoin = nullptr;
    eng::ui::Widget* _gamePanel = nullptr;
};
