/*
 * Passes the mixer's own failure text into the log line, so the caller receives a backend either
 * way and the reason for silence is kept.
 */
#include "engine/audio/DesktopAudioBackend.hpp"

#include "engine/audio/SdlMixerAudioBackend.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"

namespace eng {

std::unique_ptr<AudioBackend> openDesktopAudioBackend() {
    std::string error;
    if (std::unique_ptr<AudioBackend> mixer = SdlMixerAudioBackend::open(error)) {
        return mixer;
    }
    log("AudioEngine: no audio device opens (%s); playing silently", error.c_str());
    return std::make_unique<SilentAudioBackend>();
}

} // namespace eng
