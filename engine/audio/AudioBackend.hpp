#pragma once

#include <string>

namespace eng {

// A sound file as the caller named it and where FileUtils found it ("" when nowhere).
struct SoundFile {
    std::string name;
    std::string fullPath;
};

// How one effect plays: looping, pitch factor (1 = as recorded), pan (-1 left .. 1 right) and gain (0..1).
struct EffectParameters {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// What plays sound for AudioEngine. The engine owns the call semantics (handles, volumes kept across
// tracks, which music call is allowed when) and hands a backend only calls it should carry out, with
// clamped values. Loading calls return false, with the reason in `error`, when the file cannot be
// played; nothing is played then. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool preloadMusic(const SoundFile& file, std::string& error) = 0;
    // Starts the track from its beginning, replacing any track on the channel.
    virtual bool playMusic(const SoundFile& file, bool loop, std::string& error) = 0;
    // Stops the channel; with releaseData the track's decoded data is freed too.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True once a track that was started has played to its end (never for a looping one).
    virtual bool hasMusicEnded() const = 0;
    // 0..1, kept across tracks.
    virtual void setMusicVolume(float volume) = 0;

    virtual bool preloadEffect(const SoundFile& file, std::string& error) = 0;
    // Stops the file's playing effects and frees its data.
    virtual void unloadEffect(const SoundFile& file) = 0;
    // Starts an effect under the engine's handle (non-zero, never reused).
    virtual bool playEffect(unsigned int handle, const SoundFile& file, const EffectParameters& parameters,
                            std::string& error) = 0;
    // Unknown or finished handles are ignored.
    virtual void stopEffect(unsigned int handle) = 0;
    virtual void stopAllEffects() = 0;
    // Pauses the effects playing now; effects started later play.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // Playing means started, not paused, not stopped and not finished.
    virtual bool isEffectPlaying(unsigned int handle) const = 0;
    // 0..1, applied at once to every effect, playing ones included, times each effect's gain.
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace eng
