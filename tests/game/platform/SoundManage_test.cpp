/*
 * Checks the sound table, the stored on/off switch, and how that switch silences calls and chooses
 * the music. The tests drive the sound manager and then read the audio log: mark() notes a place
 * in it, and the ...Since(mark) queries look only at what was logged after that place. A mark
 * therefore has to be taken right before the calls under test.
 */
#include "data/SaveManage.hpp"
#include "engine/platform/UserDefault.hpp"
#include "platform/SoundManage.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;

class SoundTest : public test::GameFixture {
protected:
    // The file name the sound table gives the id (the log holds resolved full paths).
    static std::string fileOf(RES_SOUND_ID id) {
        const std::string path = SoundMapping::getSoundPath(id);
        // With no slash in the path, rfind gives npos and npos + 1 wraps to 0, so the whole string
        // comes back; "Sound/android/music_mian.ogg" becomes "music_mian.ogg".
        return path.substr(path.rfind('/') + 1);
    }
    static bool endsWith(const std::string& text, const std::string& tail) {
        // The size test has to come first: the unsigned subtraction would wrap for a text shorter
        // than the tail. An empty tail matches any text.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(SoundTest, TheTableNamesEveryIdAndSharesTwoFiles) {
    EXPECT_EQ(SoundMapping::getSoundPath(0), "Sound/android/music_mian.ogg");
    EXPECT_EQ(SoundMapping::getSoundPath(70), "Sound/android/effect_logomofa.ogg");
    EXPECT_EQ(SoundMapping::getSoundPath(16), SoundMapping::getSoundPath(48));
    EXPECT_EQ(SoundMapping::getSoundPath(47), SoundMapping::getSoundPath(49));
    EXPECT_EQ(SoundMapping::getSoundPath(71), "");
    EXPECT_EQ(SoundMapping::getSoundPath(-1), "");
    for (RES_SOUND_ID id = 0; id < SoundMapping::kSoundCount; ++id) {
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(SoundMapping::getSoundPath(id))) << id;
    }
}

TEST_F(SoundTest, AFreshInstallHasSoundOnAndTheSwitchSurvivesARestart) {
    EXPECT_TRUE(SaveManage::getInstance()->getBoolSave(SAVE_ID_IS_SOUND_ON, true));
    // Each step uses a new object, so the value read back has to come from the store and not from
    // a field.
    SoundManage(/* a first launch */).setSoundOn(false);
    eng::UserDefault::getInstance()->reload(); // the store as the next launch reads it
    EXPECT_FALSE(SoundManage().isSoundOn());
    SoundManage().setSoundOn(true);
    eng::UserDefault::getInstance()->reload();
    EXPECT_TRUE(SoundManage().isSoundOn());
}

TEST_F(SoundTest, SoundOffSilencesEveryPlayCall) {
    SoundManage* sound = SoundManage::getInstance();
    sound->setSoundOn(true);
    sound->playSound(12, /* remember = */ true, /* loop = */ true);
    sound->setSoundOn(false);
    // Taken after the switch, so whatever turning the sound off logs by itself is not counted.
    const std::size_t mark = audio->mark();
    sound->playSound(4);
    sound->playSound(8, true, false);
    sound->playMusic(0);
    sound->pauseBackgroundMusic();
    sound->resumeBackgroundMusic();
    sound->stopSound();
    EXPECT_TRUE(audio->effectsPlayedSince(mark).empty());
    EXPECT_TRUE(audio->musicPlayedSince(mark).empty());
    EXPECT_TRUE(audio->callsSince(mark, AudioCall::Operation::StopEffect).empty());
    EXPECT_TRUE(audio->callsSince(mark, AudioCall::Operation::PauseMusic).empty());
    // The looping effect that ran when sound went off keeps running, silently.
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
    sound->setSoundOn(true);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    const std::size_t beforeStop = audio->mark();
    // Exactly one stop: effect 12, remembered before the switch, is still held, while the refused
    // play of 8 adds none.
    sound->stopSound();
    EXPECT_EQ(audio->callsSince(beforeStop, AudioCall::Operation::StopEffect).size(), 1u);
}

TEST_F(SoundTest, MusicSwitchesOnlyAfterAStop) {
    SoundManage* sound = SoundManage::getInstance();
    sound->setSoundOn(true);
    // Turning the sound on can start music by itself, and a running piece would make playMusic(0)
    // do nothing.
    sound->stopMusic();
    sound->playMusic(0);
    sound->playMusic(1);
    EXPECT_TRUE(endsWith(audio->currentMusic(), fileOf(0)));
    sound->stopMusic();
    sound->playMusic(1);
    EXPECT_TRUE(endsWith(audio->currentMusic(), fileOf(1)));
}

struct MusicCase {
    int currentScene;
    int nextScene;
    RES_SOUND_ID music;
};

class SoundOnMusic : public SoundTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(SoundOnMusic, TurningSoundOnStartsTheMusicOfTheStep) {
    const MusicCase& c = GetParam();
    SoundManage* sound = SoundManage::getInstance();
    sound->setSoundOn(false);
    // The scenes are set while the sound is off, because the switch below picks the music from
    // them.
    SceneManager::getInstance()->setCurScene(c.currentScene);
    SceneManager::getInstance()->setNextScene(c.nextScene);
    sound->setSoundOn(true);
    EXPECT_TRUE(endsWith(audio->currentMusic(), fileOf(c.music))) << audio->currentMusic();
}

INSTANTIATE_TEST_SUITE_P(Steps, SoundOnMusic,
                         ::testing::Values(MusicCase{1, 2, 0}, // the second loading screen
                                           MusicCase{0, 1, 0}, // the title screen keeps its own music
                                           MusicCase{3, 4, 1}, MusicCase{11, 12, 1}));

} // namespace
