#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/events/Event.hpp"
#include "engine/scene/Layer.hpp"
#include "minigames/MiniGTools.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class EventListenerKeyboard;
class Sprite;
class Touch;
namespace ui {
class Widget;
}
} // namespace eng

// The pop-in speeds of the panels' pieces.
enum MINI_FORM_SHOW_SPEED {
    MINI_FORM_SHOW_SPEED_FAST = 0,
    MINI_FORM_SHOW_SPEED_NORMAL,
    MINI_FORM_SHOW_SPEED_SLOW
};

// The base layer of the mini-game scenes: the score, the game's phase, the pause panel
// (restart, quit, close), the game-over panel with its verdict against the game's target, the
// back key, and pausing everything that moves together with the sound volumes.
class MiniBaseLayer : public eng::Layer {
public:
    static constexpr int kPanelPlaying = 0;
    static constexpr int kPanelPause = 1;
    static constexpr int kPanelGameOver = 2;
    static constexpr int kPhaseOver = 6;
    static constexpr const char* kPauseLayout = "Minigames/Mini_Game_Pause.json";
    static constexpr const char* kGameOverLayout = "Minigames/Mini_Game_GameOver.json";

    // Builds the game's picture and starts the game.
    bool init() override;
    void onEnter() override;
    // The game's sounds end with the game, not with each actor that leaves.
    void onExit() override;
    virtual void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // A request while the game is paused changes nothing.
    virtual void showPausePanel();
    virtual void showGameOverPanel();
    virtual void resumeGame();
    virtual void restartGame();
    virtual void quitGame();
    virtual void refresh() {}
    virtual void startGame() {}
    // Saves both volumes and silences them; pauses the layer and the pausable nodes. A second
    // pause keeps the volumes of the first.
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    // Pops the node in after `delay` seconds: to 1.3, 0.9 and 1.0, each in the speed's stage time.
    static void delayShowNode(eng::Node* node, float delay, int speed);
    static float stageTime(int speed);

    int getScore() const { return _score; }
    void setScore(int score) { _score = score; }
    int getPanelState() const { return _panelState; }
    bool isPaused() const { return _paused; }
    int getGameIndex() const { return _gameIndex; }
    int getPhase() const { return _phase; }
    int getCountInStep() const { return _countInStep; }
    eng::ui::Widget* getPausePanel() const { return _pausePanel.get(); }
    eng::ui::Widget* getGameOverPanel() const { return _gameOverPanel.get(); }
    const std::vector<eng::RefPtr<eng::Node>>& getPausableNodes() const { return _pausableNodes; }
    // Whether the score reaches the game's target.
    bool isTargetReached() const;

    static constexpr int kCountInSteps = 4;
    static constexpr float kCountInStep = 0.6f;

protected:
    virtual void createUI() {}
    // The top panel at the window's top with its bar across the window, and "Button_Pause" at
    // the right edge opening the pause panel, whose close button takes its place.
    void fitGameTop(eng::ui::Widget* root);
    // Taps on the layer; `onTap` says whether the touch is claimed.
    void listenForTaps(std::function<bool(eng::Touch*)> onTap);
    // "3", "2", "1", "go", one every 0.6 s, the game's music starting with "3"; countInOver runs
    // after "go".
    void startCountIn(EFFECT_MUSIC music);
    virtual void countInOver() {}
    // One coin, unless the game is over.
    void addCoin();
    // Coin stars from `from` that land on the label one by one, each adding a coin; each waits
    // hidden for `wait` seconds first.
    void flyCoins(int count, const eng::Vec2& from, eng::ui::Widget* label, float wait);
    // The clock picture carrying the frame of seconds, at `from`, flown to the label, where
    // `arrive` runs; it waits hidden for `wait` seconds first.
    void flyTimePicture(const char* frame, const eng::Vec2& from, eng::ui::Widget* label, float wait,
                        std::function<void()> arrive);
    // The node's place in this layer's space.
    eng::Vec2 placeOf(const eng::Node* node) const;

    void addPausableNode(eng::Node* node);
    void removePausableNode(eng::Node* node);
    void restoreSavedVolumes() const;
    // Replaces the running scene with a new scene of the same game.
    virtual void replaceWithNewGame() = 0;

    float _savedMusicVolume = 1.0f;
    float _savedEffectsVolume = 1.0f;
    int _score = 0;
    int _panelState = kPanelPlaying;
    bool _paused = false;
    int _gameIndex = 0;
    eng::RefPtr<eng::ui::Widget> _pausePanel;
    eng::RefPtr<eng::ui::Widget> _gameOverPanel;
    std::vector<eng::RefPtr<eng::Node>> _pausableNodes;
    eng::Vec2 _closeButtonPosition;
    int _phase = 0;
    int _countInStep = 0;

private:
    // Loads a panel's layout, covers the window with it and centres its "Img_Center"; null
    // (logged) when the file cannot be read.
    static eng::ui::Widget* loadPanel(const char* file);
    static void removePanel(eng::RefPtr<eng::ui::Widget>& panel);
    void showCountInStep(EFFECT_MUSIC music);
    void advanceCountIn();
    // A hop, a rest, then to the label while shrinking; `arrive` runs on landing.
    void flyToLabel(eng::Node* flyer, const eng::Vec2& hop, float height, eng::ui::Widget* label, float wait,
                    std::function<void()> arrive);
    void keyboardOn();
    void keyboardOff();

    // The back key's listener sits on a child that pausing the layer leaves running.
    eng::Node* _keyNode = nullptr;
    eng::EventListenerKeyboard* _keyboardListener = nullptr;
};
