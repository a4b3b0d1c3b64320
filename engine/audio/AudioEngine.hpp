#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>
#include <set>
#include <string>

namespace eng {

// Plays background music on one channel and any number of effects, each under a handle. File names
// are resolved through FileUtils. A missing or undecodable file is logged once and the call returns
// as if it had played. Volumes are 0..1 and stay as set across tracks, stops and pauses. Main
// thread only. Until setBackend() is called, sound goes to a silent backend.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Replaces the backend (null means silent) and starts over: nothing playing, both volumes 1.
    // Handles keep counting, so they stay unique for the whole run.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // Borrowed; valid until the next setBackend().
    AudioBackend* getBackend() const { return _backend.get(); }

    void preloadBackgroundMusic(const std::string& path);
    // Starts the track unless the channel holds one that was neither stopped nor played to its end
    // (playing or paused): to switch tracks, stop first.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // The track stays loaded for the next play unless releaseData is set.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from a play until stop, pause or the end of a non-looping track.
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return _musicVolume; }
    // Clamped to 0..1; not a number is ignored.
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    // Stops the file's playing effects and frees its data.
    void unloadEffect(const std::string& path);
    // Pitch is a factor (1 = as recorded), pan -1 (left) .. 1 (right), gain 0..1; out-of-range values
    // are clamped. Returns a non-zero handle never given before, also when the file cannot be played.
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    // Unknown and finished handles are ignored.
    void stopEffect(unsigned int handle);
    void stopAllEffects();
    // Pauses the effects playing now; effects started later play.
    void pauseAllEffects();
    void resumeAllEffects();
    // True from the play until stop, pause or the end of a non-looping effect.
    bool isEffectPlaying(unsigned int handle) const;
    float getEffectsVolume() const { return _effectsVolume; }
    // Clamped to 0..1 and applied to playing effects too; not a number is ignored.
    void setEffectsVolume(float volume);

private:
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine();

    SoundFile resolve(const std::string& path) const;
    void reportOnce(const SoundFile& file, const std::string& error);
    void settleMusicState();
    unsigned int nextHandle();

    std::unique_ptr<AudioBackend> _backend;
    MusicState _musicState = MusicState::Stopped;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned int _lastHandle = 0;
    std::set<std::string> _reportedFiles;
};

} // namespace eng
