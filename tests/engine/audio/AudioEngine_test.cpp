/*
 * Tests the audio engine on a silent backend, which makes no sound but records the calls that
 * reach it. The tests use the engine as a game would, then compare its own answers with that
 * record. Calls the engine drops, such as a second track while one is playing, show up as gaps in
 * the record. The fixture also counts log lines, which is how the tests check that a bad file is
 * reported once.
 */
#include "AudioTestSupport.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using eng::AudioCall;
using eng::AudioEngine;
using eng::SilentAudioBackend;
using Operation = AudioCall::Operation;

class AudioEngineTest : public test::SilentAudioTest {};

TEST_F(AudioEngineTest, HandlesAreNonZeroAndUniqueAlsoForFilesThatCannotPlay) {
    std::set<unsigned int> handles;
    for (const char* name : {"blip.ogg", "missing.ogg", "broken.ogg", "tone.ogg", "blip.ogg"}) {
        const unsigned int handle = audio->playEffect(name);
        EXPECT_NE(handle, 0u) << name;
        // insert reports false in second for a value already in the set. blip.ogg comes twice in
        // the list, so two plays of one file must differ as well.
        EXPECT_TRUE(handles.insert(handle).second) << name;
    }
    // Switching backends does not start the count again.
    audio->setBackend(nullptr);
    EXPECT_EQ(handles.count(audio->playEffect("blip.ogg")), 0u);
}

TEST_F(AudioEngineTest, FilesThatCannotPlayAreLoggedOnceAndStaySilent) {
    const unsigned int missing = audio->playEffect("missing.ogg", true);
    audio->preloadEffect("missing.ogg");
    audio->playEffect("missing.ogg");
    audio->preloadBackgroundMusic("broken.ogg");
    audio->playBackgroundMusic("broken.ogg", true);

    // missing.ogg was asked for three times and broken.ogg twice, by preload and by play, yet each
    // gets a single log line.
    EXPECT_EQ(files.logCount("missing.ogg"), 1);
    EXPECT_EQ(files.logCount("broken.ogg"), 1);
    EXPECT_FALSE(audio->isEffectPlaying(missing));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The game's request is still on record, marked as not playable.
    const std::vector<AudioCall> plays = silent->callsSince(0, Operation::PlayEffect);
    // The preload is not among these, as it is not a PlayEffect call.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "missing.ogg");
    EXPECT_FALSE(plays[0].playable);
    // A failed track does not hold the channel.
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, NamesResolveThroughTheSearchPaths) {
    audio->preloadEffect("tone.ogg");
    // Pan and volume get different values, so that a mix-up between them would fail the checks
    // below.
    const unsigned int handle = audio->playEffect("tone.ogg", false, 1.0f, -0.5f, 0.8f);
    ASSERT_TRUE(audio->isEffectPlaying(handle));
    // Asking whether the effect plays leaves no entry, so the last call on record is still the
    // play.
    const AudioCall& play = silent->calls().back();
    EXPECT_EQ(play.path, "tone.ogg");
    EXPECT_EQ(play.handle, handle);
    EXPECT_TRUE(play.playable);
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.pan, -0.5f);
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_EQ(files.logCount("AudioEngine"), 0);
}

TEST_F(AudioEngineTest, StopByHandleStopsThatEffectOnly) {
    const unsigned int first = audio->playEffect("tone.ogg", true);
    const unsigned int second = audio->playEffect("tone.ogg", true);
    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    // A handle already stopped, zero and a number not given out here must all be ignored and leave
    // the second effect running.
    audio->stopEffect(first);
    audio->stopEffect(0);
    audio->stopEffect(999999);
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(second));
}

TEST_F(AudioEngineTest, MusicSwitchesTracksOnlyAfterAStop) {
    audio->playBackgroundMusic("tone.ogg", true);
    // The playing track holds the channel, so this request is dropped and does not wait for its
    // turn.
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_EQ(silent->currentMusic(), "tone.ogg");
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_EQ(silent->currentMusic(), "tone.ogg") << "a paused track keeps the channel too";
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_EQ(silent->currentMusic(), "blip.ogg");
    // Of the four requests only the two that found the channel free are listed.
    EXPECT_EQ(silent->musicPlayedSince(0), (std::vector<std::string>{"tone.ogg", "blip.ogg"}));
    const std::vector<AudioCall> stops = silent->callsSince(0, Operation::StopMusic);
    ASSERT_EQ(stops.size(), 1u);
    // A stop without an argument does not ask for the track's data to be released.
    EXPECT_FALSE(stops[0].releaseData);
}

TEST_F(AudioEngineTest, PauseAndResumeOnlyActWhereTheyMeanSomething) {
    // No track has been started yet, so neither call may reach the backend.
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->playBackgroundMusic("tone.ogg", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "a track without length plays until stopped";
    audio->resumeBackgroundMusic();
    audio->pauseBackgroundMusic();
    audio->pauseBackgroundMusic();
    audio->stopBackgroundMusic();
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "resume after stop starts nothing";
    // Of three pauses only the one made during play is passed on. None of the three resumes is:
    // they came before a track, while it was playing and after the stop.
    EXPECT_EQ(silent->callsSince(0, Operation::PauseMusic).size(), 1u);
    EXPECT_TRUE(silent->callsSince(0, Operation::ResumeMusic).empty());
}

TEST_F(AudioEngineTest, EffectsPausedTogetherResumeTogetherAndLaterPlaysAreUnaffected) {
    const unsigned int before = audio->playEffect("tone.ogg", true);
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(before));
    // The pause covers the effects playing at that moment, so one started afterwards sounds right
    // away.
    const unsigned int during = audio->playEffect("blip.ogg");
    EXPECT_TRUE(audio->isEffectPlaying(during));
    // Stopped before the common resume, which must not bring it back.
    audio->stopEffect(during);
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(before));
    EXPECT_FALSE(audio->isEffectPlaying(during));
}

TEST_F(AudioEngineTest, UnloadingAFileStopsItsEffects) {
    const unsigned int tone = audio->playEffect("tone.ogg", true);
    // A second looping file shows that unloading reaches only the effects of the file named.
    const unsigned int blip = audio->playEffect("blip.ogg", true);
    audio->unloadEffect("tone.ogg");
    EXPECT_FALSE(audio->isEffectPlaying(tone));
    EXPECT_TRUE(audio->isEffectPlaying(blip));
}

TEST_F(AudioEngineTest, VolumesAreClampedAndKeptAcrossTracksAndStops) {
    struct Case {
        float requested;
        float kept;
    };
    // Requests outside 0 to 1 move to the nearer end. NaN has no nearer end, since every ordering
    // comparison with it is false, and is taken as full volume.
    const Case cases[] = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Case& c : cases) {
        audio->setBackgroundMusicVolume(c.requested);
        audio->setEffectsVolume(c.requested);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.requested;
        EXPECT_EQ(audio->getEffectsVolume(), c.kept) << c.requested;
    }
    audio->setBackgroundMusicVolume(0.4f);
    audio->playBackgroundMusic("tone.ogg", true);
    // Even a stop that releases the track's data must leave the volume as it was.
    audio->stopBackgroundMusic(true);
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.4f);
    // The last volume sent to the backend is still 0.4, so neither the stop nor the new track sent
    // another.
    EXPECT_EQ(silent->callsSince(0, Operation::SetMusicVolume).back().volume, 0.4f);

    audio->setBackend(nullptr);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f) << "a new backend starts at full volume";
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, ALoopingEffectRunsOnThroughVolumeZero) {
    const unsigned int mixer = audio->playEffect("tone.ogg", true);
    // Limits the check at the end to calls made from here on, leaving out the play above.
    const std::size_t mark = silent->mark();
    audio->setEffectsVolume(0.0f);
    // Volume zero only silences the effect. The handle has to stay valid, so that raising the
    // volume brings the same loop back without a new play.
    EXPECT_TRUE(audio->isEffectPlaying(mixer));
    audio->setEffectsVolume(1.0f);
    EXPECT_TRUE(audio->isEffectPlaying(mixer));
    const std::vector<AudioCall> changes = silent->callsSince(mark, Operation::SetEffectsVolume);
    // Each change reaches the backend once and in order.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].volume, 0.0f);
    EXPECT_EQ(changes[1].volume, 1.0f);
}

} // namespace
