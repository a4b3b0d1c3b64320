/*
 * Keeps a log of the calls and, beside it, a small model of what would be sounding now. Playback
 * and volume calls append an entry through record() and then update the model where it is
 * affected; the ...Since() queries read only the log, while isEffectPlaying() reads only the
 * model. Failed plays are logged too, with playable false. The log grows until clearCalls() is
 * called, whereas the model drops old non-looping effects by itself.
 */
#include "engine/audio/SilentAudioBackend.hpp"

#include <algorithm>
#include <fstream>

namespace eng {

namespace {
constexpr char kOggSignature[] = {'O', 'g', 'g', 'S'};
// Non-looping effects never end here; past this many the oldest is forgotten, so long headless
// runs stay bounded.
constexpr std::size_t kMaxHeldEffects = 256;

// The count check covers a file that does not open (0 bytes read) as well as one shorter than the
// signature.
bool startsWithOggSignature(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    char head[sizeof(kOggSignature)] = {};
    in.read(head, sizeof(head));
    return in.gcount() == sizeof(head) &&
           std::equal(std::begin(head), std::end(head), std::begin(kOggSignature));
}
} // namespace

std::vector<AudioCall> SilentAudioBackend::callsSince(std::size_t mark,
                                                      AudioCall::Operation operation) const {
    std::vector<AudioCall> found;
    // A mark taken before clearCalls() can lie past the end of the log; it is cut to the size, and
    // the result is then empty.
    for (std::size_t index = std::min(mark, _calls.size()); index < _calls.size(); ++index) {
        if (_calls[index].operation == operation) {
            found.push_back(_calls[index]);
        }
    }
    return found;
}

// Names of plays that failed are included; use callsSince() and its playable flag to tell them
// apart.
std::vector<std::string> SilentAudioBackend::effectsPlayedSince(std::size_t mark) const {
    std::vector<std::string> names;
    for (const AudioCall& call : callsSince(mark, AudioCall::Operation::PlayEffect)) {
        names.push_back(call.path);
    }
    return names;
}

std::vector<std::string> SilentAudioBackend::musicPlayedSince(std::size_t mark) const {
    std::vector<std::string> names;
    for (const AudioCall& call : callsSince(mark, AudioCall::Operation::PlayMusic)) {
        names.push_back(call.path);
    }
    return names;
}

// The reference points into _calls, so it is valid only until the next entry is added or the log
// is cleared. Callers fill in their fields before recording again.
AudioCall& SilentAudioBackend::record(AudioCall::Operation operation, const std::string& path) {
    AudioCall& call = _calls.emplace_back();
    call.operation = operation;
    call.path = path;
    return call;
}

// The answer is cached by full path for the life of the backend, so each file is opened at most
// once and a later change on disk goes unnoticed. The error text is set on every failing call,
// also when the answer comes from the cache.
bool SilentAudioBackend::isPlayable(const SoundFile& file, std::string& error) {
    auto found = _playable.find(file.fullPath);
    if (found == _playable.end()) {
        found =
            _playable.emplace(file.fullPath, !file.fullPath.empty() && startsWithOggSignature(file.fullPath))
                .first;
    }
    if (!found->second) {
        error = file.fullPath.empty() ? "not found" : "not an Ogg stream";
    }
    return found->second;
}

bool SilentAudioBackend::preloadMusic(const SoundFile& file, std::string& error) {
    return record(AudioCall::Operation::PreloadMusic, file.name).playable = isPlayable(file, error);
}

bool SilentAudioBackend::playMusic(const SoundFile& file, bool loop, std::string& error) {
    AudioCall& call = record(AudioCall::Operation::PlayMusic, file.name);
    call.loop = loop;
    call.playable = isPlayable(file, error);
    // A failed play empties the name even if another track was current before.
    _musicName = call.playable ? file.name : "";
    return call.playable;
}

void SilentAudioBackend::stopMusic(bool releaseData) {
    record(AudioCall::Operation::StopMusic).releaseData = releaseData;
    _musicName.clear();
}

void SilentAudioBackend::pauseMusic() {
    // Only logged: the track stays on the channel, so currentMusic() still names it.
    record(AudioCall::Operation::PauseMusic);
}

void SilentAudioBackend::resumeMusic() {
    record(AudioCall::Operation::ResumeMusic);
}

void SilentAudioBackend::setMusicVolume(float volume) {
    record(AudioCall::Operation::SetMusicVolume).volume = volume;
}

bool SilentAudioBackend::preloadEffect(const SoundFile& file, std::string& error) {
    return record(AudioCall::Operation::PreloadEffect, file.name).playable = isPlayable(file, error);
}

void SilentAudioBackend::unloadEffect(const SoundFile& file) {
    record(AudioCall::Operation::UnloadEffect, file.name);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        // Compares resolved paths, so effects started under another name for the same file stop
        // too. erase() returns the next entry, which keeps the loop valid.
        voice = voice->second.fullPath == file.fullPath ? _voices.erase(voice) : std::next(voice);
    }
}

bool SilentAudioBackend::playEffect(unsigned int handle, const SoundFile& file,
                                    const EffectParameters& parameters, std::string& error) {
    // The parameters are logged before the file is checked, so a failed play still shows what was
    // asked for.
    AudioCall& call = record(AudioCall::Operation::PlayEffect, file.name);
    call.handle = handle;
    call.loop = parameters.loop;
    call.volume = parameters.gain;
    call.pitch = parameters.pitch;
    call.pan = parameters.pan;
    call.playable = isPlayable(file, error);
    if (!call.playable) {
        return false;
    }
    // Looping effects count towards the limit but are never dropped, since they would really still
    // be playing. The map can therefore grow past 256 when loops fill it.
    if (!parameters.loop && _voices.size() >= kMaxHeldEffects) {
        forgetOldestFinite();
    }
    _voices[handle] = Voice{file.fullPath, parameters.loop, false};
    return true;
}

// With handles 3 (looping), 4 and 5 held, this drops 4, which then no longer counts as playing. If
// only loops are held, nothing is dropped.
void SilentAudioBackend::forgetOldestFinite() {
    const auto oldest =
        std::find_if(_voices.begin(), _voices.end(), [](const auto& entry) { return !entry.second.loop; });
    if (oldest != _voices.end()) {
        _voices.erase(oldest);
    }
}

void SilentAudioBackend::stopEffect(unsigned int handle) {
    record(AudioCall::Operation::StopEffect).handle = handle;
    // An unknown handle is still logged, and erasing it changes nothing.
    _voices.erase(handle);
}

void SilentAudioBackend::stopAllEffects() {
    record(AudioCall::Operation::StopAllEffects);
    _voices.clear();
}

void SilentAudioBackend::pauseAllEffects() {
    record(AudioCall::Operation::PauseAllEffects);
    // The flag belongs to each voice, so an effect started after this call counts as playing.
    for (auto& [handle, voice] : _voices) {
        voice.paused = true;
    }
}

void SilentAudioBackend::resumeAllEffects() {
    record(AudioCall::Operation::ResumeAllEffects);
    for (auto& [handle, voice] : _voices) {
        voice.paused = false;
    }
}

bool SilentAudioBackend::isEffectPlaying(unsigned int handle) const {
    const auto found = _voices.find(handle);
    return found != _voices.end() && !found->second.paused;
}

void SilentAudioBackend::setEffectsVolume(float volume) {
    record(AudioCall::Operation::SetEffectsVolume).volume = volume;
}

} // namespace eng
