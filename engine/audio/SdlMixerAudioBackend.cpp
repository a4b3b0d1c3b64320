/*
 * Maps the backend calls onto SDL2_mixer, which has one music stream and a numbered set of
 * channels. Loaded files sit in two caches keyed by full path, which own the SDL pointers until
 * the data is released, unloaded or the backend is destroyed. Playing an effect loads its chunk,
 * picks an idle channel, fills that channel's Voice entry and starts it; later calls find the
 * channel again through the handle in the entry. The index in _voices is the mixer's channel
 * number, so both must be resized together.
 */
#include "engine/audio/SdlMixerAudioBackend.hpp"

#include "engine/base/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kInitialVoices = 16;
constexpr int kMaxVoices = 128;
constexpr int kLoopForever = -1;
constexpr int kPlayOnce = 0;
constexpr float kFullPanning = 255.0f;

// SDL2_mixer keeps its device and channels in process-wide state, so a second instance would shut
// down the sound of the first. The constructor sets this and the destructor clears it last.
bool backendOpen = false;

// Rounds to the nearest of SDL's integer steps, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and
// anything below about 0.004 becomes 0.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Constant loudness on the near side, the far side fading out as the pan moves away from it.
void applyPanning(int channel, float pan) {
    // A pan of 0.5 gives left 127.5, rounded to 128, and right 255. The pan must be within -1..1,
    // or the values would not fit a Uint8.
    const float left = pan > 0.0f ? kFullPanning * (1.0f - pan) : kFullPanning;
    const float right = pan < 0.0f ? kFullPanning * (1.0f + pan) : kFullPanning;
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(left)), static_cast<Uint8>(std::lround(right)));
}
} // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string& error) {
    if (backendOpen) {
        error = "the SDL2_mixer backend is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Mix_Init returns a mask of the decoders that are ready, so the Ogg bit is tested by itself.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0 ||
        Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        // The message is copied before the cleanup calls, which could replace it. Cleanup gives
        // back the audio subsystem taken above, so open() can be tried again.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::SdlMixerAudioBackend() : _voices(static_cast<std::size_t>(kInitialVoices)) {
    backendOpen = true;
    Mix_AllocateChannels(kInitialVoices);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback stops before its data is freed, and the data is freed while the device is still
    // open. The shutdown then runs in the reverse order of open().
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& [path, chunk] : _chunks) {
        Mix_FreeChunk(chunk);
    }
    for (const auto& [path, music] : _music) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    backendOpen = false;
}

// An empty full path means the file was not resolved, and SDL is not asked about it. Failures are
// not cached, so the next call tries the file again.
_Mix_Music* SdlMixerAudioBackend::loadMusic(const SoundFile& file, std::string& error) {
    if (const auto found = _music.find(file.fullPath); found != _music.end()) {
        return found->second;
    }
    Mix_Music* music = file.fullPath.empty() ? nullptr : Mix_LoadMUS(file.fullPath.c_str());
    if (!music) {
        error = file.fullPath.empty() ? "not found" : Mix_GetError();
        return nullptr;
    }
    _music.emplace(file.fullPath, music);
    return music;
}

// Works like loadMusic() for effects. Despite its name, Mix_LoadWAV also reads Ogg, and it
// converts to the device's format, so the device must be open first.
Mix_Chunk* SdlMixerAudioBackend::loadChunk(const SoundFile& file, std::string& error) {
    if (const auto found = _chunks.find(file.fullPath); found != _chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = file.fullPath.empty() ? nullptr : Mix_LoadWAV(file.fullPath.c_str());
    if (!chunk) {
        error = file.fullPath.empty() ? "not found" : Mix_GetError();
        return nullptr;
    }
    _chunks.emplace(file.fullPath, chunk);
    return chunk;
}

bool SdlMixerAudioBackend::preloadMusic(const SoundFile& file, std::string& error) {
    return loadMusic(file, error) != nullptr;
}

bool SdlMixerAudioBackend::playMusic(const SoundFile& file, bool loop, std::string& error) {
    Mix_Music* music = loadMusic(file, error);
    if (!music) {
        return false;
    }
    if (Mix_PlayMusic(music, loop ? kLoopForever : kPlayOnce) != 0) {
        error = Mix_GetError();
        return false;
    }
    // Set only once the track has started, because stopMusic() uses it to find the data to free.
    _currentMusic = file.fullPath;
    return true;
}

void SdlMixerAudioBackend::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    // The name is kept here, so a later stop with releaseData can still free the track that was
    // started last.
    if (!releaseData) {
        return;
    }
    if (const auto found = _music.find(_currentMusic); found != _music.end()) {
        Mix_FreeMusic(found->second);
        _music.erase(found);
    }
    _currentMusic.clear();
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::hasMusicEnded() const {
    // SDL counts paused music as playing, so a paused track has not ended.
    return Mix_PlayingMusic() == 0;
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlMixerAudioBackend::preloadEffect(const SoundFile& file, std::string& error) {
    return loadChunk(file, error) != nullptr;
}

void SdlMixerAudioBackend::unloadEffect(const SoundFile& file) {
    const auto found = _chunks.find(file.fullPath);
    if (found == _chunks.end()) {
        return;
    }
    for (int channel = 0; channel < static_cast<int>(_voices.size()); ++channel) {
        // A channel keeps its chunk pointer after the sound has ended, so finished entries are
        // cleared too. The channels must let go of the chunk before it is freed below.
        if (Mix_GetChunk(channel) == found->second) {
            Mix_HaltChannel(channel);
            _voices[static_cast<std::size_t>(channel)] = Voice{};
        }
    }
    Mix_FreeChunk(found->second);
    _chunks.erase(found);
}

// Returns the lowest idle channel, or else doubles the pool (16, 32, 64, 128) and returns the
// first new one; at 128 it returns -1. Paused channels count as busy, so a paused effect is not
// overwritten.
int SdlMixerAudioBackend::freeChannel() {
    for (int channel = 0; channel < static_cast<int>(_voices.size()); ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    if (_voices.size() >= static_cast<std::size_t>(kMaxVoices)) {
        return -1;
    }
    const int first = static_cast<int>(_voices.size());
    const int count = std::min(first * 2, kMaxVoices);
    Mix_AllocateChannels(count);
    _voices.resize(static_cast<std::size_t>(count));
    return first;
}

bool SdlMixerAudioBackend::playEffect(unsigned int handle, const SoundFile& file,
                                      const EffectParameters& parameters, std::string& error) {
    Mix_Chunk* chunk = loadChunk(file, error);
    if (!chunk) {
        return false;
    }
    const int channel = freeChannel();
    if (channel < 0) {
        if (!_reportedFullVoices) {
            log("SdlMixerAudioBackend: all %d voices are busy; effects are dropped until one frees",
                kMaxVoices);
            _reportedFullVoices = true;
        }
        // A full pool counts as success because the file itself is playable; an error would blame
        // the file.
        return true;
    }
    // The entry comes first because applyVolume() reads the gain from it. Volume and panning are
    // set before the start, so the sound does not begin with the channel's former settings.
    _voices[static_cast<std::size_t>(channel)] = Voice{handle, parameters.gain};
    applyVolume(channel);
    applyPanning(channel, parameters.pan);
    if (Mix_PlayChannel(channel, chunk, parameters.loop ? kLoopForever : kPlayOnce) < 0) {
        _voices[static_cast<std::size_t>(channel)] = Voice{};
        error = Mix_GetError();
        return false;
    }
    return true;
}

int SdlMixerAudioBackend::channelOf(unsigned int handle) const {
    if (handle == 0) {
        return -1;
    }
    for (int channel = 0; channel < static_cast<int>(_voices.size()); ++channel) {
        // Entries outlive their sound, so the handle alone does not prove that it still plays.
        // Paused effects are found as well, which lets stopEffect() end them.
        if (_voices[static_cast<std::size_t>(channel)].handle == handle && Mix_Playing(channel) != 0) {
            return channel;
        }
    }
    return -1;
}

void SdlMixerAudioBackend::stopEffect(unsigned int handle) {
    const int channel = channelOf(handle);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        _voices[static_cast<std::size_t>(channel)] = Voice{};
    }
}

void SdlMixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(_voices.begin(), _voices.end(), Voice{});
}

void SdlMixerAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned int handle) const {
    const int channel = channelOf(handle);
    return channel >= 0 && Mix_Paused(channel) == 0;
}

void SdlMixerAudioBackend::applyVolume(int channel) const {
    // Both factors multiply: an effects volume of 0.5 and a gain of 0.5 give 0.25, which is 32 of
    // 128.
    Mix_Volume(channel, mixerVolume(_effectsVolume * _voices[static_cast<std::size_t>(channel)].gain));
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Stored as well as applied, since effects started later take their volume from it.
    _effectsVolume = volume;
    for (int channel = 0; channel < static_cast<int>(_voices.size()); ++channel) {
        applyVolume(channel);
    }
}

} // namespace eng
