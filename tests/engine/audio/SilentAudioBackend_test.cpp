/*
 * Checks the silent backend as a recorder: the calls it logs, the music state it keeps and the
 * number of effects it treats as playing. The tests act through the AudioEngine and read the
 * answers through the silent pointer that the base fixture keeps to the same backend.
 */
#include "AudioTestSupport.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;
using eng::AudioEngine;
using eng::SilentAudioBackend;
using Operation = AudioCall::Operation;

class SilentAudioBackendTest : public test::SilentAudioTest {};

TEST_F(SilentAudioBackendTest, TheLogAnswersWhatWasPlayedSinceAMark) {
    audio->playBackgroundMusic("tone.ogg", true);
    audio->playEffect("blip.ogg");
    const std::size_t mark = silent->mark();
    audio->playEffect("tone.ogg", true);
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("blip.ogg", false);
    // The log holds requests, not successes, so a file that does not exist is listed too.
    audio->playEffect("missing.ogg");

    EXPECT_EQ(silent->effectsPlayedSince(0),
              (std::vector<std::string>{"blip.ogg", "tone.ogg", "missing.ogg"}));
    EXPECT_EQ(silent->effectsPlayedSince(mark), (std::vector<std::string>{"tone.ogg", "missing.ogg"}));
    EXPECT_EQ(silent->musicPlayedSince(mark), std::vector<std::string>{"blip.ogg"});
    EXPECT_TRUE(silent->effectsPlayedSince(silent->mark()).empty());
    // A mark past the end of the log gives an empty list.
    EXPECT_TRUE(silent->effectsPlayedSince(silent->mark() + 10).empty());
    const std::vector<AudioCall> music = silent->callsSince(0, Operation::PlayMusic);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_FALSE(music[1].loop);

    silent->clearCalls();
    EXPECT_TRUE(silent->calls().empty());
    EXPECT_EQ(silent->currentMusic(), "blip.ogg") << "clearing the log keeps the state";
}

TEST_F(SilentAudioBackendTest, EndlessOneShotEffectsAreBoundedButLoopsAreKept) {
    // The loop is the oldest effect, so a limit that simply dropped the oldest would lose it
    // before any of the one-shots.
    const unsigned int loop = audio->playEffect("tone.ogg", true);
    const unsigned int firstShot = audio->playEffect("blip.ogg");
    unsigned int lastShot = 0;
    for (int count = 0; count < 1000; ++count) {
        lastShot = audio->playEffect("blip.ogg");
    }
    EXPECT_TRUE(audio->isEffectPlaying(loop));
    EXPECT_TRUE(audio->isEffectPlaying(lastShot));
    EXPECT_FALSE(audio->isEffectPlaying(firstShot));
}

} // namespace
