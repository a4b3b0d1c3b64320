/*
 * Turns sound ids into Ogg file paths and passes music and effect requests to the audio engine,
 * gated by one stored on/off flag. The constructor reads the flag, then preloads each track and
 * effect. Playing, pausing and resuming check the flag first, while stopMusic and the volume
 * accessors go straight to the engine. One remembered handle links playSound to a later stopSound.
 */
#include "platform/SoundManage.hpp"

#include "SceneManager.hpp"
#include "data/SaveManage.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"

namespace {

// The position in this list is the sound id, so moving or removing an entry shifts every id after
// it. A new name needs kSoundCount raised with it. Two ids may share a file: 16 and 48 both name
// effect_logo.
constexpr const char* kSoundNames[SoundMapping::kSoundCount] = {
    "music_mian",
    "music_play",
    "effect_automaticmixerworking",
    "effect_beginbutton",
    "effect_button",
    "effect_countdown",
    "effect_cutfruit",
    "effect_eat",
    "effect_firework",
    "effect_fruitfallin",
    "effect_go",
    "effect_great",
    "effect_handbeatermix",
    "effect_jacksup",
    "effect_kickegg",
    "effect_ladlejam",
    "effect_logo",
    "effect_lose",
    "effect_machinebutton",
    "effect_machineworking",
    "effect_makeicescream",
    "effect_openfridge",
    "effect_pitchon",
    "effect_pourbatter",
    "effect_pouringicecreampowder",
    "effect_pouringjam",
    "effect_pouringwater",
    "effect_progressbargrow",
    "effect_propsputright",
    "effect_ready",
    "effect_spillsuger",
    "effect_sweeplight",
    "effect_takeprops",
    "game_start_btn",
    "item_jacksdown",
    "item_machineindicatormove",
    "item_nextaddfruitbuttonapper",
    "item_welldone",
    "effect_ornamentfall",
    "menuframe_camera",
    "effect_chui",
    "effect_cry",
    "effect_daomianfen",
    "effect_girl_eat",
    "effect_kaoxiangbutton",
    "effect_kaoxiangworking",
    "effect_laugh",
    "effect_liukoushui",
    "effect_logo",
    "effect_liukoushui",
    "effect_zhizhenmove",
    "effect_kaoxiangmen",
    "effect_loading_tantiao",
    "effect_daobingkuai",
    "effect_daoguojiang",
    "effect_daonaixifen",
    "effect_daorubingsha",
    "effect_daorunaixi",
    "effect_henaixi",
    "effect_jiaoban",
    "effect_jiaobankaiguan",
    "effect_jiaobanout",
    "effect_jiaobanwancheng",
    "effect_jinglingfeiru",
    "effect_kaigaizi",
    "effect_kongpingzi",
    "effect_logochuxian",
    "effect_tianjiaguojiang",
    "effect_xuanbeizi",
    "effect_yaoguojiang",
    "effect_logomofa",
};

constexpr int kSecondLoadingNextScene = 2;
constexpr int kTitleScene = 0;

// The engine gets full paths; a file that cannot be found keeps its name so the log names it.
std::string resolvedPath(RES_SOUND_ID id) {
    const std::string path = SoundMapping::getSoundPath(id);
    // Preloading and playing both resolve through here, so the engine is given the same path for
    // an id each time.
    const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(path);
    return fullPath.empty() ? path : fullPath;
}

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

} // namespace

std::string SoundMapping::getSoundPath(RES_SOUND_ID id) {
    // Ids can also come from animation events, so the range is checked before indexing. Id 70
    // gives "Sound/android/effect_logomofa.ogg", while -1 and 71 return early without touching the
    // table.
    if (id < 0 || id >= kSoundCount) {
        return "";
    }
    return std::string("Sound/android/") + kSoundNames[id] + ".ogg";
}

SoundManage::SoundManage() {
    readSwitch();
    // Preloading does not depend on the switch, so the sounds have already been requested if the
    // player turns it on later.
    audio()->preloadBackgroundMusic(resolvedPath(SoundMapping::kTitleMusic));
    audio()->preloadBackgroundMusic(resolvedPath(SoundMapping::kPlayMusic));
    for (RES_SOUND_ID id = SoundMapping::kFirstEffect; id < SoundMapping::kSoundCount; ++id) {
        audio()->preloadEffect(resolvedPath(id));
    }
}

void SoundManage::readSwitch() {
    _soundOn = SaveManage::getInstance()->getBoolSave(SAVE_ID_IS_SOUND_ON, true);
}

void SoundManage::setSoundOn(bool on) {
    // The flag has to change before playMusic is called below, which starts nothing while it is
    // still false.
    _soundOn = on;
    if (on) {
        audio()->setBackgroundMusicVolume(1.0f);
        audio()->setEffectsVolume(1.0f);
        const SceneManager* flow = SceneManager::getInstance();
        // A next scene of 2 or a current scene of 0 selects the title track. Next scene 3 with
        // current scene 5 selects the play track instead.
        const bool titleMusic =
            flow->getNextScene() == kSecondLoadingNextScene || flow->getCurScene() == kTitleScene;
        // A track that is already playing is left alone, so switching on twice does not restart
        // it.
        playMusic(titleMusic ? SoundMapping::kTitleMusic : SoundMapping::kPlayMusic);
    } else {
        if (audio()->isBackgroundMusicPlaying()) {
            stopMusic();
        }
        audio()->setBackgroundMusicVolume(0.0f);
        audio()->setEffectsVolume(0.0f);
    }
    SaveManage::getInstance()->setBoolSave(SAVE_ID_IS_SOUND_ON, on);
}

void SoundManage::playMusic(RES_SOUND_ID id) {
    if (_soundOn && !audio()->isBackgroundMusicPlaying()) {
        eng::log("SoundManage::playMusic id == %d", id);
        audio()->playBackgroundMusic(resolvedPath(id), true);
    }
}

void SoundManage::stopMusic() {
    audio()->stopBackgroundMusic(false);
}

void SoundManage::pauseBackgroundMusic() {
    // Skipped with the switch off: setSoundOn stops the music when turning off, and playMusic
    // starts none until it is on again.
    if (_soundOn) {
        eng::log("SoundManage::pauseBackgroundMusic");
        audio()->pauseBackgroundMusic();
    }
}

void SoundManage::resumeBackgroundMusic() {
    if (_soundOn) {
        eng::log("SoundManage::resumeBackgroundMusic");
        audio()->resumeBackgroundMusic();
    }
}

void SoundManage::playSound(RES_SOUND_ID id, bool remember, bool loop) {
    if (!_soundOn) {
        return;
    }
    const unsigned int handle = audio()->playEffect(resolvedPath(id), loop, 1.0f, 0.0f, 1.0f);
    // Without remember the earlier handle is kept, so a short click sound does not make stopSound
    // lose a looping effect started before it.
    if (remember) {
        _rememberedEffect = handle;
    }
}

void SoundManage::stopSound() {
    // Zero means that no effect is remembered. Clearing the handle after the stop makes a second
    // call do nothing.
    if (_soundOn && _rememberedEffect != 0) {
        audio()->stopEffect(_rememberedEffect);
        _rememberedEffect = 0;
    }
}

float SoundManage::getBackgroundMusicVolume() const {
    return audio()->getBackgroundMusicVolume();
}

void SoundManage::setBackgroundMusicVolume(float volume) {
    audio()->setBackgroundMusicVolume(volume);
}

float SoundManage::getEffectsVolume() const {
    return audio()->getEffectsVolume();
}

void SoundManage::setEffectsVolume(float volume) {
    audio()->setEffectsVolume(volume);
}
