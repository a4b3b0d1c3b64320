#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>

namespace eng {

// The backend the desktop host starts with: SDL2_mixer when an audio device opens, otherwise the
// silent backend, with one log line saying why.
std::unique_ptr<AudioBackend> openDesktopAudioBackend();

} // namespace eng
