#include "windows/StepPreloader.hpp"

#include "SceneManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "windows/StepSkeletons.hpp"

#include <algorithm>

namespace {

constexpr int kFirstStep = 2;
constexpr int kJamFlavourScene = 8;
constexpr int kLastJamScene = 11;
constexpr int kDecorativeScene = 12;
constexpr int kPhotoScene = 14;
constexpr int kTitleScene = 0;

// Steps from the fridge on show the window of the row one above their scene, and so does the title.
int windowRowOf(int scene) {
    return scene + 1;
}

} // namespace

std::vector<int> StepPreloader::scenesAfter(int scene) {
    if (scene < kFirstStep - 1 || scene >= SceneManager::kSceneCount - 1) {
        return {};
    }
    if (scene == kLastJamScene) {
        return {kJamFlavourScene};
    }
    if (scene == kJamFlavourScene) {
        return {scene + 1, kDecorativeScene};
    }
    if (scene == kPhotoScene) {
        // The photo's Next starts a new play at the title.
        return {scene + 1, kTitleScene};
    }
    return {scene + 1};
}

void StepPreloader::preloadAfter(int scene) {
    clear();
    _shownFrame = eng::Director::getInstance()->getTotalFrames();
    for (int next : scenesAfter(scene)) {
        queueScene(next);
    }
    if (!_streamer.idle()) {
        eng::Director::getInstance()->getScheduler()->schedule(
            [this](float) { work(); }, this, 0.0f, eng::Scheduler::kRepeatForever, 0.0f, false, kTimerKey);
    }
}

void StepPreloader::clear() {
    _streamer.clear();
    eng::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
    dropUnusedPreloads();
}

void StepPreloader::queueScene(int scene) {
    const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(windowRowOf(scene));
    if (!row) {
        return;
    }
    std::vector<std::string> pictures = eng::ui::LayoutReader::picturesOf(row->getUIPath());
    if (row->hasAtlas()) {
        pictures.insert(pictures.begin(), row->getImgPath());
    }
    for (const std::string& atlas : StepSkeletons::atlasesOf(scene)) {
        const std::vector<std::string> pages = eng::Atlas::pagePicturesOf(atlas);
        pictures.insert(pictures.end(), pages.begin(), pages.end());
    }
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (const std::string& picture : pictures) {
        const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(picture);
        if (fullPath.empty() || cache->getTextureForKey(fullPath) ||
            std::find(_preloaded.begin(), _preloaded.end(), fullPath) != _preloaded.end()) {
            continue;
        }
        _preloaded.push_back(fullPath);
        _streamer.add(fullPath);
    }
}

void StepPreloader::work() {
    // The frame that shows a step has done enough.
    if (eng::Director::getInstance()->getTotalFrames() == _shownFrame) {
        return;
    }
    if (!_streamer.work(kBudgetMilliseconds)) {
        eng::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
    }
}

void StepPreloader::dropUnusedPreloads() {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (const std::string& fullPath : _preloaded) {
        eng::Texture2D* texture = cache->getTextureForKey(fullPath);
        if (texture && texture->getReferenceCount() == 1) {
            cache->removeTextureForKey(fullPath);
        }
    }
    _preloaded.clear();
}
