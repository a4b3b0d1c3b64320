// The browser's audio backend, run in headless Chromium: decoding, the effect voices and the
// music channel, through the engine as the game calls it.
#include "AudioTestSupport.hpp"
#include "engine/audio/OggDecoder.hpp"
#include "engine/audio/OpenAlAudioBackend.hpp"

namespace {

// Puts a real OpenAL backend into the shared engine for each test and stops the test at once when
// no device opens.
class OpenAlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto backend = eng::OpenAlAudioBackend::open(error);
        ASSERT_TRUE(backend) << error;
        audio->setBackend(std::move(backend));
    }
    // Takes the backend out of the engine, which outlives the test. Opening a second one is
    // refused while the first is open, so the next test's SetUp depends on this.
    void TearDown() override { audio->setBackend(nullptr); }

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Built before SetUp runs, so the fixtures are in reach and log lines are captured from the
    // start.
    test::AudioFiles files;
};

TEST(OggDecoderTest, DecodesTheFixturesAndRejectsWhatIsNotVorbis) {
    test::AudioFiles files;
    struct Case {
        const char* name;
        bool decodes;
    };
    for (const Case& item : {Case{"tone.ogg", true}, Case{"blip.ogg", true}, Case{"broken.ogg", false}}) {
        std::vector<std::uint8_t> bytes;
        // Asserted apart from decoding, so that a refusal of "broken.ogg" comes from its contents
        // and not from a file that could not be read.
        ASSERT_TRUE(eng::FileUtils::getInstance()->getDataFromFile(
            eng::FileUtils::getInstance()->fullPathForFilename(item.name), bytes))
            << item.name;
        eng::DecodedSound sound;
        std::string error;
        EXPECT_EQ(eng::decodeOggVorbis(bytes, sound, error), item.decodes) << item.name;
        if (item.decodes) {
            EXPECT_EQ(sound.channels, 2) << item.name;
            EXPECT_EQ(sound.sampleRate, 44100) << item.name;
            EXPECT_FALSE(sound.samples.empty()) << item.name;
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    // No bytes at all must be refused too, rather than give an empty sound.
    eng::DecodedSound sound;
    std::string error;
    EXPECT_FALSE(eng::decodeOggVorbis({}, sound, error));
}

// The fixture's backend is the first one, already held by the engine.
TEST_F(OpenAlAudioTest, AnOpenBackendRefusesASecond) {
    std::string error;
    EXPECT_FALSE(eng::OpenAlAudioBackend::open(error));
    EXPECT_FALSE(error.empty());
}

// The same file is played twice, to show that a handle stands for one playing voice and not for
// the file.
TEST_F(OpenAlAudioTest, EffectsPlayStopPauseAndResumeByHandle) {
    const unsigned int first = audio->playEffect("tone.ogg", true);
    const unsigned int second = audio->playEffect("tone.ogg", true, 1.5f, -1.0f, 0.5f);
    ASSERT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));

    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));

    // Pausing reaches only the effects that play at that moment: one started afterwards is heard
    // straight away, and resuming brings the paused one back.
    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(second));
    const unsigned int later = audio->playEffect("tone.ogg", true);
    EXPECT_TRUE(audio->isEffectPlaying(later));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(second));

    // Unloading a file stops each voice that plays it, so both remaining handles end.
    audio->unloadEffect("tone.ogg");
    EXPECT_FALSE(audio->isEffectPlaying(second));
    EXPECT_FALSE(audio->isEffectPlaying(later));
}

TEST_F(OpenAlAudioTest, MoreEffectsThanTheFirstVoicesStillPlay) {
    std::vector<unsigned int> handles;
    for (int index = 0; index < 40; ++index) {
        handles.push_back(audio->playEffect("tone.ogg", true));
    }
    // Checked only after all 40 have started, so an early voice taken over for a later effect
    // would show here.
    for (unsigned int handle : handles) {
        EXPECT_TRUE(audio->isEffectPlaying(handle)) << handle;
    }
    audio->stopAllEffects();
    for (unsigned int handle : handles) {
        EXPECT_FALSE(audio->isEffectPlaying(handle)) << handle;
    }
}

TEST_F(OpenAlAudioTest, UnplayableFilesAreLoggedAndGiveNoSound) {
    const unsigned int handle = audio->playEffect("broken.ogg");
    // A file that cannot be decoded still gets a nonzero handle, so callers cannot tell failure
    // from the handle alone; isEffectPlaying tells them.
    EXPECT_NE(handle, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(handle));
    audio->playBackgroundMusic("missing.ogg", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // One line for each failure, whether the file is unreadable as sound or not there at all.
    EXPECT_EQ(files.logCount("broken.ogg"), 1);
    EXPECT_EQ(files.logCount("missing.ogg"), 1);
}

TEST_F(OpenAlAudioTest, MusicPausesResumesAndStops) {
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // A stopped channel must take another track afterwards.
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

} // namespace
