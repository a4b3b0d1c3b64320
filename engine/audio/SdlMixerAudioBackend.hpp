#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

// Plays OGG Vorbis through SDL2_mixer: music streams from its file, effects are decoded whole on
// load and mixed on a pool of voices that grows as needed. Pitch is not supported: effects play as
// recorded. Only one instance may be open at a time.
class SdlMixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; null, with the reason in `error`, when none opens.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool preloadMusic(const SoundFile& file, std::string& error) override;
    bool playMusic(const SoundFile& file, bool loop, std::string& error) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool hasMusicEnded() const override;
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
    // What a mixer channel last played: the effect's handle (0 = none) and its gain.
    struct Voice {
        unsigned int handle = 0;
        float gain = 1.0f;
    };

    SdlMixerAudioBackend();

    _Mix_Music* loadMusic(const SoundFile& file, std::string& error);
    Mix_Chunk* loadChunk(const SoundFile& file, std::string& error);
    int freeChannel();
    int channelOf(unsigned int handle) const;
    void applyVolume(int channel) const;

    std::unordered_map<std::string, _Mix_Music*> _music;
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::string _currentMusic;
    std::vector<Voice> _voices;
    float _effectsVolume = 1.0f;
    bool _reportedFullVoices = false;
};

} // namespace eng
