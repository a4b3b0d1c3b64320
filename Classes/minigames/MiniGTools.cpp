/*
 * Serves the mini-games' sounds, time text, frame animations and widget helpers, and closes a
 * visit. Sound ids index one static table whose OGG paths go to the audio engine, and starting a
 * sound first asks the query set by the main game. Stopping and preloading do not ask it.
 * returnGameMainScene is the common way out: it silences everything, drops the cached frames and
 * armatures, hands over the result and then pops the scene.
 */
#include "minigames/MiniGTools.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Animation.hpp"
#include "engine/scene/AnimationCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/ui/Widget.hpp"

#include <array>
#include <cstdio>

namespace {

constexpr float kFrameDelay = 0.1f;
constexpr float kWidgetLock = 0.5f;
constexpr float kTextureReleaseDelay = 0.02f;
constexpr const char* kTextureReleaseKey = "schedule_clear";

_MusicEffect entry(const char* name, bool isMusic) {
    const std::string stem = std::string("Minigames/Sound/") + name;
    return _MusicEffect{stem + ".mp3", stem + ".ogg", isMusic};
}

// The rows must stand in the order of EFFECT_MUSIC, since musicData indexes by the enum value:
// EFFECT_MUSIC_ROPE is 11 and "rope" is the twelfth row. A new id needs its row at the same place;
// a row left out would still compile and leave empty paths at the end.
const std::array<_MusicEffect, EFFECT_MUSIC_COUNT>& musicDatas() {
    static const std::array<_MusicEffect, EFFECT_MUSIC_COUNT> table = {
        entry("catmiaomiao", false),  entry("coin1", false),        entry("coin2", false),
        entry("decreasetime", false), entry("increasetime", false), entry("escape", false),
        entry("hit1", false),         entry("hit2", false),         entry("hit3", false),
        entry("hit4", false),         entry("hitmouse", false),     entry("rope", true),
        entry("button", false),       entry("321", false),          entry("go", false),
        entry("damage", false),       entry("junk", false),         entry("catbg", true),
        entry("fishbg", true),        entry("mousebg", true),       entry("gamewin", true),
        entry("gameover", true),
    };
    return table;
}

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

} // namespace

MiniGTools* MiniGTools::getInstance() {
    static auto* tools = new MiniGTools();
    return tools;
}

const _MusicEffect& MiniGTools::musicData(EFFECT_MUSIC id) {
    return musicDatas()[id];
}

bool MiniGTools::isSoundEnabled() const {
    // The first test matters: calling an empty std::function throws, so without a query the answer
    // is false before any call.
    return _soundQuery && _soundQuery();
}

unsigned int MiniGTools::playEffect(EFFECT_MUSIC id, bool loop) {
    if (!isSoundEnabled()) {
        return 0;
    }
    const unsigned int handle = audio()->playEffect(musicData(id).oggPath, loop, 1.0f, 0.0f, 1.0f);
    eng::log("GTools::playEffect SoundId=%d  , key=%d", static_cast<int>(handle), static_cast<int>(id));
    return handle;
}

void MiniGTools::playBgMusic(EFFECT_MUSIC id, bool loop) {
    if (!isSoundEnabled()) {
        return;
    }
    // The old track is stopped only once sound is known to be on; with sound off the early return
    // leaves the music channel untouched.
    audio()->stopBackgroundMusic(false);
    audio()->playBackgroundMusic(musicData(id).oggPath, loop);
}

void MiniGTools::stopEffect(unsigned int handle) {
    audio()->stopEffect(handle);
}

void MiniGTools::stopBgMusic(bool release) {
    audio()->stopBackgroundMusic(release);
}

void MiniGTools::stopAllSound() {
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic(false);
}

void MiniGTools::preloadAllEffect() {
    for (const _MusicEffect& effect : musicDatas()) {
        if (effect.isMusic) {
            audio()->preloadBackgroundMusic(effect.oggPath);
        } else {
            audio()->preloadEffect(effect.oggPath);
        }
    }
}

std::string MiniGTools::intToTime(int seconds) {
    char text[16];
    // 125 seconds become "2:05" and 3600 become "0:00", as whole hours are dropped.
    std::snprintf(text, sizeof text, "%d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    std::vector<eng::SpriteFrame*> frames;
    // The bound is exclusive: a count of 5 tries 01 to 04. If 03 is missing, the animation is made
    // of 01 and 02 alone.
    for (int number = 1; number < count; ++number) {
        char frameName[256];
        std::snprintf(frameName, sizeof frameName, "%s%02d.png", prefix.c_str(), number);
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        if (!frame) {
            break;
        }
        frames.push_back(frame);
    }
    if (frames.empty()) {
        return false;
    }
    eng::AnimationCache::getInstance()->addAnimation(
        eng::Animation::createWithSpriteFrames(frames, kFrameDelay, 1), name);
    return true;
}

void MiniGTools::delayEnableWidget(eng::ui::Widget* widget) {
    if (!widget) {
        return;
    }
    widget->setEnabled(false);
    widget->runAction(eng::Sequence::create(eng::DelayTime::create(kWidgetLock),
                                            eng::CallFunc::create([widget] { widget->setEnabled(true); })));
}

eng::Vec2 MiniGTools::toWorldPoint(const eng::Node* node) {
    if (!node) {
        return eng::Vec2::ZERO;
    }
    // A node's position is given in its parent's space, so the parent does the conversion. A node
    // without a parent returns its position unchanged, and null gives the zero point.
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void MiniGTools::returnGameMainScene(int result) {
    stopAllSound();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    frames->removeSpriteFramesFromFile("Minigames/FindCat/FindCatAni.plist");
    armatures->removeArmatureFileInfo("Minigames/FindCat/FindCatAni.json");
    frames->removeSpriteFramesFromFile("Minigames/Fishing/Fishing.plist");
    frames->removeSpriteFramesFromFile("Minigames/HitMouse/hitmouse.plist");
    armatures->removeArmatureFileInfo("Minigames/HitMouse/HitMouseAni.json");
    // Runs once, from the scheduler and not from here, so the result callback and popScene below
    // come first.
    eng::Director::getInstance()->getScheduler()->schedule(
        [](float) { eng::TextureCache::getInstance()->removeUnusedTextures(); }, this, kTextureReleaseDelay,
        0, 0.0f, false, kTextureReleaseKey);
    if (_resultCallback) {
        // The callback is moved out and the member cleared before the call. That way a second
        // return reports nothing, and a callback that sets a new one does not have it wiped
        // afterwards.
        ResultCallback callback = std::move(_resultCallback);
        _resultCallback = nullptr;
        callback(result);
    }
    eng::Director::getInstance()->popScene();
}
