/*
 * Keeps decoded files as OpenAL buffers in a cache keyed by full path, which music and effects
 * share, and plays them on one music source and a growing pool of voices. A play call first gets
 * its buffer from loadBuffer(), then attaches it to a source and starts it. Effects are found
 * again by the handle stored in their voice, and OpenAL's own source state decides whether that
 * voice is still in use. A buffer must be detached from its sources before it can be deleted,
 * which sets the order of the stop, unload and teardown steps.
 */
#include "engine/audio/OpenAlAudioBackend.hpp"

#include "engine/audio/OggDecoder.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace eng {

namespace {
constexpr std::size_t kInitialVoices = 16;
constexpr std::size_t kMaxVoices = 128;

// Set by the constructor and cleared by the destructor, so open() can refuse a second instance
// while one lives.
bool backendOpen = false;

ALint stateOf(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// A paused source counts as sounding, so its voice keeps its handle and is not given to a new
// effect.
bool isSounding(ALuint source) {
    const ALint state = stateOf(source);
    return state == AL_PLAYING || state == AL_PAUSED;
}
} // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(std::string& error) {
    if (backendOpen) {
        error = "the OpenAL backend is already open";
        return nullptr;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no OpenAL device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        error = "no OpenAL context";
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context));
}

OpenAlAudioBackend::OpenAlAudioBackend(void* device, void* context) : _device(device), _context(context) {
    backendOpen = true;
    alGenSources(1, &_musicSource);
    _voices.resize(kInitialVoices);
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
    }
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    alSourceStop(_musicSource);
    alDeleteSources(1, &_musicSource);
    for (Voice& voice : _voices) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    // The sources are gone by now, so none still holds a buffer; the context stays current until
    // the last OpenAL object is deleted.
    for (const auto& [path, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
    backendOpen = false;
}

// Returns the buffer for a file, decoding it only when the cache lacks it; 0 means failure, as
// OpenAL never gives that name to a new buffer. Failed files are not cached, so a later call tries
// them again.
unsigned int OpenAlAudioBackend::loadBuffer(const SoundFile& file, std::string& error) {
    if (const auto found = _buffers.find(file.fullPath); found != _buffers.end()) {
        return found->second;
    }
    std::vector<std::uint8_t> bytes;
    if (file.fullPath.empty() || !FileUtils::getInstance()->getDataFromFile(file.fullPath, bytes)) {
        error = "not found";
        return 0;
    }
    DecodedSound sound;
    if (!decodeOggVorbis(bytes, sound, error)) {
        return 0;
    }
    if (sound.channels > 2) {
        error = "more than two channels";
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes over both channels: 1000 stereo frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        error = "OpenAL does not take the samples";
        return 0;
    }
    _buffers.emplace(file.fullPath, buffer);
    return buffer;
}

void OpenAlAudioBackend::releaseBuffer(const std::string& fullPath) {
    const auto found = _buffers.find(fullPath);
    if (found != _buffers.end()) {
        alDeleteBuffers(1, &found->second);
        _buffers.erase(found);
    }
}

bool OpenAlAudioBackend::preloadMusic(const SoundFile& file, std::string& error) {
    return loadBuffer(file, error) != 0;
}

bool OpenAlAudioBackend::playMusic(const SoundFile& file, bool loop, std::string& error) {
    const ALuint buffer = loadBuffer(file, error);
    if (buffer == 0) {
        return false;
    }
    // A playing or paused source refuses a new buffer, so the old track is stopped first. Loading
    // came before this, so a failed load leaves the old track playing.
    alSourceStop(_musicSource);
    alSourcei(_musicSource, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_musicSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(_musicSource);
    _currentMusic = file.fullPath;
    _musicStarted = true;
    return true;
}

void OpenAlAudioBackend::stopMusic(bool releaseData) {
    alSourceStop(_musicSource);
    _musicStarted = false;
    if (!releaseData) {
        return;
    }
    alSourcei(_musicSource, AL_BUFFER, 0);
    releaseBuffer(_currentMusic);
    _currentMusic.clear();
}

void OpenAlAudioBackend::pauseMusic() {
    if (stateOf(_musicSource) == AL_PLAYING) {
        alSourcePause(_musicSource);
    }
}

void OpenAlAudioBackend::resumeMusic() {
    if (stateOf(_musicSource) == AL_PAUSED) {
        alSourcePlay(_musicSource);
    }
}

bool OpenAlAudioBackend::hasMusicEnded() const {
    // A paused track has not ended; a channel that was never started, or was stopped by
    // stopMusic(), counts as ended.
    return !_musicStarted || stateOf(_musicSource) == AL_STOPPED;
}

void OpenAlAudioBackend::setMusicVolume(float volume) {
    alSourcef(_musicSource, AL_GAIN, volume);
}

bool OpenAlAudioBackend::preloadEffect(const SoundFile& file, std::string& error) {
    return loadBuffer(file, error) != 0;
}

void OpenAlAudioBackend::unloadEffect(const SoundFile& file) {
    const auto found = _buffers.find(file.fullPath);
    if (found == _buffers.end()) {
        return;
    }
    // Voices are matched by buffer, not by state, because a finished voice still has its buffer
    // attached and would block the delete.
    for (Voice& voice : _voices) {
        if (voice.buffer == found->second) {
            halt(voice);
        }
    }
    releaseBuffer(file.fullPath);
}

// Returns the first voice that is neither playing nor paused, else doubles the pool: 16, 32, 64,
// then 128, after which it gives null. Growing can move the voices in memory, so Voice pointers
// taken earlier must not be used afterwards.
OpenAlAudioBackend::Voice* OpenAlAudioBackend::freeVoice() {
    for (Voice& voice : _voices) {
        if (!isSounding(voice.source)) {
            return &voice;
        }
    }
    if (_voices.size() >= kMaxVoices) {
        return nullptr;
    }
    const std::size_t first = _voices.size();
    _voices.resize(std::min(first * 2, kMaxVoices));
    for (std::size_t index = first; index < _voices.size(); ++index) {
        alGenSources(1, &_voices[index].source);
    }
    return &_voices[first];
}

bool OpenAlAudioBackend::playEffect(unsigned int handle, const SoundFile& file,
                                    const EffectParameters& parameters, std::string& error) {
    const ALuint buffer = loadBuffer(file, error);
    if (buffer == 0) {
        return false;
    }
    Voice* voice = freeVoice();
    if (!voice) {
        if (!_reportedFullVoices) {
            log("OpenAlAudioBackend: all %zu voices are busy; effects are dropped until one frees", kMaxVoices);
            _reportedFullVoices = true;
        }
        // Still true, since the file itself is playable. No voice holds the handle, so
        // isEffectPlaying() is false for it and stopEffect() does nothing.
        return true;
    }
    halt(*voice);
    *voice = Voice{voice->source, handle, buffer, parameters.gain, false};
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice->source, AL_LOOPING, parameters.loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice->source, AL_PITCH, parameters.pitch);
    // The position is relative to the listener, so pan -1 puts a mono sound one unit to the left
    // wherever the listener is.
    alSourcei(voice->source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice->source, AL_POSITION, parameters.pan, 0.0f, 0.0f);
    alSourcef(voice->source, AL_GAIN, _effectsVolume * parameters.gain);
    alSourcePlay(voice->source);
    return true;
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::voiceOf(unsigned int handle) {
    return const_cast<Voice*>(static_cast<const OpenAlAudioBackend*>(this)->voiceOf(handle));
}

// Handle 0 marks an idle voice and must not match. A finished voice keeps its old handle until it
// is reused, so the state is checked too.
const OpenAlAudioBackend::Voice* OpenAlAudioBackend::voiceOf(unsigned int handle) const {
    if (handle == 0) {
        return nullptr;
    }
    for (const Voice& voice : _voices) {
        if (voice.handle == handle && isSounding(voice.source)) {
            return &voice;
        }
    }
    return nullptr;
}

// Keeps only the source name; clearing the rest stops later calls from taking the voice for its
// old effect.
void OpenAlAudioBackend::halt(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice = Voice{voice.source, 0, 0, 1.0f, false};
}

void OpenAlAudioBackend::stopEffect(unsigned int handle) {
    if (Voice* voice = voiceOf(handle)) {
        halt(*voice);
    }
}

void OpenAlAudioBackend::stopAllEffects() {
    for (Voice& voice : _voices) {
        halt(voice);
    }
}

void OpenAlAudioBackend::pauseAllEffects() {
    for (Voice& voice : _voices) {
        if (stateOf(voice.source) == AL_PLAYING) {
            alSourcePause(voice.source);
            voice.pausedByAll = true;
        }
    }
}

void OpenAlAudioBackend::resumeAllEffects() {
    for (Voice& voice : _voices) {
        if (voice.pausedByAll && stateOf(voice.source) == AL_PAUSED) {
            alSourcePlay(voice.source);
        }
        voice.pausedByAll = false;
    }
}

bool OpenAlAudioBackend::isEffectPlaying(unsigned int handle) const {
    const Voice* voice = voiceOf(handle);
    return voice && stateOf(voice->source) == AL_PLAYING;
}

void OpenAlAudioBackend::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    // Each voice keeps its own gain, so the product can be rebuilt: volume 0.5 with gain 0.8 gives
    // 0.4.
    for (const Voice& voice : _voices) {
        alSourcef(voice.source, AL_GAIN, _effectsVolume * voice.gain);
    }
}

} // namespace eng
