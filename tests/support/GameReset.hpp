#pragma once

#include "AppDelegate.hpp"
#include "SceneManager.hpp"
#include "WindowsManager.hpp"
#include "data/ConfigManager.hpp"
#include "data/JsonReader.hpp"
#include "data/Player.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/HostBridge.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/AnimationCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "minigames/MiniGTools.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamManager.hpp"
#include "props/SkMaterialManager.hpp"
#include "vex/Random.hpp"
#include "windows/StepPreloader.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <string>

namespace test {

// Puts every game singleton and table, and the engine state the game fills, back to how a first
// launch finds them, with the settings in `dataDir` (an empty folder is a fresh install) and the
// silent audio backend, so that no test sees what another left behind. Every game fixture calls
// it before anything else; a new singleton or table adds its own reset here. The director ends
// up reset, without a running scene.
inline void resetGame(const std::string& dataDir) {
    eng::PictureSaver::getInstance()->forgetAll();
    eng::PictureSaver::getInstance()->setMode(eng::PictureSaver::Mode::Worker);
    WindowsManager::getInstance()->clearAllWindow();
    StepPreloader::getInstance()->clear();
    eng::Director::getInstance()->reset();
    SkMaterialManager::getInstance()->clearAllMaterial();
    SkGlassJamManager::getInstance()->clearAllGlassJam();
    eng::AutoreleasePool::drain();
    eng::FileUtils::getInstance()->setWritablePath(dataDir);
    eng::UserDefault::getInstance()->reload();
    eng::AudioEngine::getInstance()->setBackend(nullptr);

    ConfigManager::getInstance()->clearConfig();
    JsonReader::getInstance()->purgeAll();
    SceneManager* flow = SceneManager::getInstance();
    flow->setComeFormScene(SceneManager::kNoScene);
    flow->setNextScene(SceneManager::kNoScene);
    flow->setPreScene(SceneManager::kNoScene);
    flow->setCurScene(SceneManager::kNoScene);
    Player* player = Player::getInstance();
    player->resetPlayerInfo();
    player->setSelectGlassTag(0);
    player->setSuckerFileName("");
    player->setGlassShadowImgPath("");
    player->setGlassMidImgPath("");
    player->setGlassTopImgPath("");
    player->clearAllDecInfo();
    player->stopAcc();
    DecorativeManager::getInstance()->clearAllDec();
    DecorativeManager::getInstance()->clearRecords();
    SoundManage::getInstance()->readSwitch();
    MiniGTools::getInstance()->SetResultCallback(nullptr);
    AppDelegate::fitDesignResolution(640, 960);
    vex::Random::setClock({});

    eng::HostBridge::clear();
    eng::ArmatureDataManager::getInstance()->removeAll();
    eng::AnimationCache::getInstance()->removeAllAnimations();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
}

} // namespace test
