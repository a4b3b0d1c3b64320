#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace eng {

// One call that reached the silent backend.
struct AudioCall {
    enum class Operation {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetMusicVolume,
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        SetEffectsVolume,
    };

    Operation operation = Operation::PlayEffect;
    // The sound file as the game named it; "" for calls without a file.
    std::string path;
    bool loop = false;
    unsigned int handle = 0;
    // Volume calls: the new volume; effect plays: the gain.
    float volume = 0.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool releaseData = false;
    // Plays and preloads: whether the file exists and is an Ogg stream.
    bool playable = false;
};

// Plays nothing and records every call, so headless runs and tests can check what was played.
// "Playing" is modelled without time: a sound has no length here, so a non-looping track or effect
// counts as playing until it is stopped. A file is playable when it exists and starts with the Ogg
// signature; a damaged stream behind a good signature is not noticed.
class SilentAudioBackend : public AudioBackend {
public:
    const std::vector<AudioCall>& calls() const { return _calls; }
    // The current end of the log, to pass to the ...Since() queries later.
    std::size_t mark() const { return _calls.size(); }
    std::vector<AudioCall> callsSince(std::size_t mark, AudioCall::Operation operation) const;
    // The file names of effects / music tracks started since the mark, in order.
    std::vector<std::string> effectsPlayedSince(std::size_t mark) const;
    std::vector<std::string> musicPlayedSince(std::size_t mark) const;
    void clearCalls() { _calls.clear(); }
    // The name of the track on the music channel, "" when it is stopped or none ever played.
    const std::string& currentMusic() const { return _musicName; }

    bool preloadMusic(const SoundFile& file, std::string& error) override;
    bool playMusic(const SoundFile& file, bool loop, std::string& error) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool hasMusicEnded() const override { return false; }
    void setMusicVolume(float volume) override;

    bool preloadEffect(const SoundFile& file, std::string& error) override;
    void unloadEffect(const SoundFile& file) override;
    bool playEffect(unsigned int handle, const SoundFile& file, const EffectParameters& parameters,
                    std::string& error) override;
    void stopEffect(unsigned int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    bool isEffectPlaying(unsigned int handle) const override;
    void setEffectsVolume(float volume) override;

private:
    struct Voice {
        std::string fullPath;
        bool loop = false;
        bool paused = false;
    };

    bool isPlayable(const SoundFile& file, std::string& error);
    AudioCall& record(AudioCall::Operation operation, const std::string& path = "");
    void forgetOldestFinite();

    std::vector<AudioCall> _calls;
    std::map<std::string, bool> _playable;
    std::string _musicName;
    // Ordered by handle, so the oldest comes first.
    std::map<unsigned int, Voice> _voices;
};

} // namespace eng
