#pragma once

#include "engine/base/Vec2.hpp"

#include <functional>
#include <string>

namespace eng {
class Node;
namespace ui {
class Widget;
}
} // namespace eng

// Sound ids of the mini-games' own table.
enum EFFECT_MUSIC {
    EFFECT_MUSIC_CAT_MIAOMIAO = 0,
    EFFECT_MUSIC_COIN1,
    EFFECT_MUSIC_COIN2,
    EFFECT_MUSIC_DECREASE_TIME,
    EFFECT_MUSIC_INCREASE_TIME,
    EFFECT_MUSIC_ESCAPE,
    EFFECT_MUSIC_HIT1,
    EFFECT_MUSIC_HIT2,
    EFFECT_MUSIC_HIT3,
    EFFECT_MUSIC_HIT4,
    EFFECT_MUSIC_HIT_MOUSE,
    EFFECT_MUSIC_ROPE,
    EFFECT_MUSIC_BUTTON,
    EFFECT_MUSIC_321,
    EFFECT_MUSIC_GO,
    EFFECT_MUSIC_DAMAGE,
    EFFECT_MUSIC_JUNK,
    EFFECT_MUSIC_CAT_BG,
    EFFECT_MUSIC_FISH_BG,
    EFFECT_MUSIC_MOUSE_BG,
    EFFECT_MUSIC_GAME_WIN,
    EFFECT_MUSIC_GAME_OVER,
    EFFECT_MUSIC_COUNT,
};

// One entry of the mini-games' sound table; only the OGG file is played.
struct _MusicEffect {
    std::string mp3Path;
    std::string oggPath;
    // Preloaded on the music channel rather than as an effect.
    bool isMusic;
};

// The mini-games' single service object: the two hooks into the main game (is sound on; what to do
// with a visit's result), their own sound table, small shared utilities, and the end of a visit.
class MiniGTools {
public:
    using SoundQuery = std::function<bool()>;
    using ResultCallback = std::function<void(int result)>;

    static MiniGTools* getInstance();
    static const _MusicEffect& musicData(EFFECT_MUSIC id);

    void SetSoundQuery(SoundQuery query) { _soundQuery = std::move(query); }
    void SetResultCallback(ResultCallback callback) { _resultCallback = std::move(callback); }

    // False without a query.
    bool isSoundEnabled() const;
    // The effect's handle, or 0 when sound is off.
    unsigned int playEffect(EFFECT_MUSIC id, bool loop);
    void playBgMusic(EFFECT_MUSIC id, bool loop);
    void stopEffect(unsigned int handle);
    void stopBgMusic(bool release);
    void stopAllSound();
    void preloadAllEffect();

    // "m:ss" of the seconds: minutes (mod 60) without leading zeros, seconds with two digits.
    static std::string intToTime(int seconds);
    // Frames prefix01.png, prefix02.png, ... up to count - 1, stopping at the first missing one,
    // cached as a 0.1 s-per-frame animation under `name`; false when not even the first exists.
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    // Disables the widget at once and enables it 0.5 s later (against double taps).
    static void delayEnableWidget(eng::ui::Widget* widget);
    // The node's position in world space.
    static eng::Vec2 toWorldPoint(const eng::Node* node);

    // Ends a visit: stops every sound, frees the mini-games' frames and armatures (their textures
    // 0.02 s later), reports the result once and pops the mini-game scene.
    void returnGameMainScene(int result);

private:
    MiniGTools() = default;

    SoundQuery _soundQuery;
    ResultCallback _resultCallback;
};
