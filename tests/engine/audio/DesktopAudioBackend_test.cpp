/*
 * Steers the choice of backend through SDL_AUDIODRIVER: a driver that opens must give the mixer,
 * and a name SDL does not know must give the silent backend.
 */
#include "AudioTestSupport.hpp"
#include "engine/audio/DesktopAudioBackend.hpp"
#include "engine/audio/SdlMixerAudioBackend.hpp"
#include "engine/audio/SilentAudioBackend.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(DesktopAudioBackend, PicksTheMixerAndFallsBackToSilenceWithOneLogLine) {
    test::AudioFiles files;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<eng::SdlMixerAudioBackend*>(eng::openDesktopAudioBackend().get()), nullptr);
    EXPECT_EQ(files.logCount("silently"), 0);

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_NE(dynamic_cast<eng::SilentAudioBackend*>(eng::openDesktopAudioBackend().get()), nullptr);
    // The count runs from the construction of files, so the total of 1 belongs to the second open
    // alone.
    EXPECT_EQ(files.logCount("silently"), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
