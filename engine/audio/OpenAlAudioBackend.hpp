#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Plays OGG Vorbis through OpenAL, the browser build's audio: every file is decoded whole on first
// use (stb_vorbis) into a buffer; music has one source, effects a pool of sources that grows as
// needed. Pan moves a mono effect left or right. Only one instance may be open at a time.
class OpenAlAudioBackend : public AudioBackend {
public:
    // Opens the default device; null, with the reason in `error`, when none opens.
    static std::unique_ptr<OpenAlAudioBackend> open(std::string& error);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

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
    // An effect source and what it last played: the effect's handle (0 = none), file and gain.
    struct Voice {
        unsigned int source = 0;
        unsigned int handle = 0;
        unsigned int buffer = 0;
        float gain = 1.0f;
        bool pausedByAll = false;
    };

    OpenAlAudioBackend(void* device, void* context);

    unsigned int loadBuffer(const SoundFile& file, std::string& error);
    void releaseBuffer(const std::string& fullPath);
    Voice* freeVoice();
    Voice* voiceOf(unsigned int handle);
    const Voice* voiceOf(unsigned int handle) const;
    void halt(Voice& voice);

    void* _device;
    void* _context;
    unsigned int _musicSource = 0;
    std::unordered_map<std::string, unsigned int> _buffers;
    std::string _currentMusic;
    bool _musicStarted = false;
    std::vector<Voice> _voices;
    float _effectsVolume = 1.0f;
    bool _reportedFullVoices = false;
};

} // namespace eng
