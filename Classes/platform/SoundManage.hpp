#pragma once

#include "vex/Singleton.hpp"

#include <string>

// Ids of the game's music (0 title, 1 play) and sound effects (2..70).
typedef int RES_SOUND_ID;

// The file of each sound id: "Sound/android/" + name + ".ogg".
class SoundMapping {
public:
    static constexpr int kSoundCount = 71;
    static constexpr RES_SOUND_ID kTitleMusic = 0;
    static constexpr RES_SOUND_ID kPlayMusic = 1;
    static constexpr RES_SOUND_ID kFirstEffect = 2;

    // "" for an id outside 0..70.
    static std::string getSoundPath(RES_SOUND_ID id);
};

// Plays music and effects by id behind the player's sound switch, which persists between
// launches ("IS_SOUND_ON", on by default). With the switch off nothing starts, and the volumes
// are 0 so that a looping effect that was already running goes silent rather than stopping.
class SoundManage : public vex::Singleton<SoundManage> {
public:
    // Reads the switch and preloads every sound.
    SoundManage();

    bool isSoundOn() const { return _soundOn; }
    // Takes the switch from the settings again, as a launch does.
    void readSwitch();
    // Switching on restores full volume and starts the music of the current step; switching off
    // stops the music and silences everything. The switch is saved at once.
    void setSoundOn(bool on);
    // Starts the track looping unless some music already plays (stop it first to switch).
    void playMusic(RES_SOUND_ID id);
    // Stops the music channel (the track stays loaded).
    void stopMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // With `remember`, the handle is kept for stopSound (only the newest one).
    void playSound(RES_SOUND_ID id, bool remember = false, bool loop = false);
    // Stops the remembered effect, if any.
    void stopSound();
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

private:
    bool _soundOn = true;
    unsigned int _rememberedEffect = 0;
};
