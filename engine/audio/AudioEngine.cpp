/*
 * Carries out the game's sound calls by checking them against its own state and passing clamped
 * values to a replaceable backend. A file the backend refuses is logged once and stays silent, and
 * the caller gets no error. Music is a single channel that is stopped, playing or paused, and a
 * track that ended by itself is noticed by asking the backend before a play or pause is decided.
 * Effects are known here only by the handles given out; the backend tracks whether they play.
 */
#include "engine/audio/AudioEngine.hpp"

#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The lower bound keeps a pitch of zero or less from reaching the backend.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 100.0f;

float clampOr(float value, float low, float high, float fallback) {
    // std::clamp would return a NaN unchanged, because its comparisons with the bounds are false.
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

EffectParameters sanitized(bool loop, float pitch, float pan, float gain) {
    EffectParameters parameters;
    parameters.loop = loop;
    parameters.pitch = clampOr(pitch, kMinPitch, kMaxPitch, 1.0f);
    parameters.pan = clampOr(pan, -1.0f, 1.0f, 0.0f);
    parameters.gain = clampOr(gain, 0.0f, 1.0f, 1.0f);
    return parameters;
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    static auto* instance = new AudioEngine();
    return instance;
}

AudioEngine::AudioEngine() : _backend(std::make_unique<SilentAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The new backend has no track running. The volumes return to 1 without being sent, so it has
    // to start at full volume to agree with them.
    _musicState = MusicState::Stopped;
    _musicVolume = 1.0f;
    _effectsVolume = 1.0f;
    _reportedFiles.clear();
}

SoundFile AudioEngine::resolve(const std::string& path) const {
    return SoundFile{path, FileUtils::getInstance()->fullPathForFilename(path)};
}

void AudioEngine::reportOnce(const SoundFile& file, const std::string& error) {
    // Keyed by the name the caller used, so a failed preload and a later failed play of the same
    // name give one message.
    if (!_reportedFiles.insert(file.name).second) {
        return;
    }
    if (file.fullPath.empty()) {
        log("AudioEngine: sound file %s not found; it stays silent", file.name.c_str());
        MissingContent::note(MissingContent::Kind::Sound, file.name);
    } else {
        log("AudioEngine: cannot play sound file %s (%s): %s; it stays silent", file.name.c_str(),
            file.fullPath.c_str(), error.c_str());
    }
}

void AudioEngine::settleMusicState() {
    // Only a playing track is checked; a paused one stays paused until it is resumed or stopped.
    if (_musicState == MusicState::Playing && _backend->hasMusicEnded()) {
        _musicState = MusicState::Stopped;
    }
}

unsigned int AudioEngine::nextHandle() {
    ++_lastHandle;
    // The counter wraps to 0 after the largest value, and 0 is not a valid handle.
    if (_lastHandle == 0) {
        ++_lastHandle;
    }
    return _lastHandle;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    const SoundFile file = resolve(path);
    std::string error;
    if (!_backend->preloadMusic(file, error)) {
        reportOnce(file, error);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    settleMusicState();
    // A playing or paused track is kept and the call ignored; to change tracks, stop the music
    // first.
    if (_musicState != MusicState::Stopped) {
        return;
    }
    const SoundFile file = resolve(path);
    std::string error;
    if (_backend->playMusic(file, loop, error)) {
        _musicState = MusicState::Playing;
    } else {
        reportOnce(file, error);
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // Passed on even when already stopped, so releaseData still reaches the backend for a track
    // that has ended.
    _backend->stopMusic(releaseData);
    _musicState = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    settleMusicState();
    if (_musicState == MusicState::Playing) {
        _backend->pauseMusic();
        _musicState = MusicState::Paused;
    }
}

void AudioEngine::resumeBackgroundMusic() {
    if (_musicState == MusicState::Paused) {
        _backend->resumeMusic();
        _musicState = MusicState::Playing;
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Being const, this cannot settle the state, so it asks the backend directly.
    return _musicState == MusicState::Playing && !_backend->hasMusicEnded();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // A NaN leaves the previous volume in force.
    if (std::isnan(volume)) {
        return;
    }
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    _backend->setMusicVolume(_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& path) {
    const SoundFile file = resolve(path);
    std::string error;
    if (!_backend->preloadEffect(file, error)) {
        reportOnce(file, error);
    }
}

void AudioEngine::unloadEffect(const std::string& path) {
    _backend->unloadEffect(resolve(path));
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned int handle = nextHandle();
    const SoundFile file = resolve(path);
    std::string error;
    if (!_backend->playEffect(handle, file, sanitized(loop, pitch, pan, gain), error)) {
        reportOnce(file, error);
    }
    // Returned even if the start failed; stopping such a handle does nothing, since backends
    // ignore unknown ones.
    return handle;
}

void AudioEngine::stopEffect(unsigned int handle) {
    _backend->stopEffect(handle);
}

void AudioEngine::stopAllEffects() {
    _backend->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    _backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    _backend->resumeAllEffects();
}

bool AudioEngine::isEffectPlaying(unsigned int handle) const {
    return _backend->isEffectPlaying(handle);
}

void AudioEngine::setEffectsVolume(float volume) {
    if (std::isnan(volume)) {
        return;
    }
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    _backend->setEffectsVolume(_effectsVolume);
}

} // namespace eng
