#include "windows/StepPreloader.hpp"

#include "SceneManager.hpp"
#include "data/Player.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/base/ThreadCpuClock.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/render/AtlasPlist.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/TexturePool.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"
#include "windows/serving/EatWindow.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFirstStep = 2;
constexpr int kJamFlavourScene = 8;
constexpr int kLastJamScene = 11;
constexpr int kDecorativeScene = 12;
constexpr int kPhotoScene = 14;
constexpr int kEatScene = 15;
constexpr int kTitleScene = 0;
// The scale the windows ask for, or the cache would read the files again.
constexpr float kSkeletonScale = 1.0f;

// Steps from the fridge on show the window of the row one above their scene, and so does the title.
int windowRowOf(int scene) {
    return scene + 1;
}

// Picture files that the atlas packs under their own paths are drawn from it: none is read.
void removePackedPictures(std::vector<std::string>& pictures, const std::string& plist) {
    eng::Value root;
    const std::optional<eng::AtlasDefinition> atlas =
        eng::PlistReader::readFile(plist, root) ? eng::AtlasPlist::read(root, plist) : std::nullopt;
    if (!atlas) {
        return;
    }
    const auto packed = [&](const std::string& picture) {
        return std::any_of(atlas->frames.begin(), atlas->frames.end(),
                           [&](const eng::AtlasFrameDefinition& frame) { return frame.name == picture; });
    };
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), packed), pictures.end());
}

// The cup and straw steps draw the chosen ones from their atlases; the later steps read the files.
std::vector<std::string> chosenCupAndStraw() {
    const Player* player = Player::getInstance();
    std::vector<std::string> pictures;
    for (const std::string& picture : {player->getGlassShadowImgPath(), player->getGlassMidImgPath(),
                                       player->getGlassTopImgPath(), player->getSuckerFileName()}) {
        if (!picture.empty()) {
            pictures.push_back(picture);
        }
    }
    return pictures;
}

} // namespace

std::vector<int> StepPreloader::scenesAfter(int scene) {
    if (scene < kFirstStep - 1 || scene >= SceneManager::kSceneCount) {
        return {};
    }
    if (scene == kLastJamScene) {
        return {kJamFlavourScene};
    }
    if (scene == kJamFlavourScene) {
        return {scene + 1, kDecorativeScene};
    }
    if (scene == kJamFlavourScene - 1) {
        // A jar can be tapped a moment after the jam flavours show, too soon to read the jam pot then.
        return {scene + 1, kJamFlavourScene + 1};
    }
    if (scene == kPhotoScene) {
        // The photo's Next starts a new play at the title.
        return {scene + 1, kTitleScene};
    }
    if (scene == kEatScene) {
        // Eating ends in this step; only its return button leaves it.
        return {kPhotoScene};
    }
    return {scene + 1};
}

std::vector<std::string> StepPreloader::laterPicturesOf(int scene) {
    // Back from making a jam, the child pours it over the drink.
    const int madeJam = Player::getInstance()->getSelectStirJamFlaverTag();
    if (scene == kJamFlavourScene && madeJam != 0) {
        return {SelectJamFlavorWindow::pourPictureOf(madeJam)};
    }
    return {};
}

std::vector<StepPreloader::MadeTextures> StepPreloader::texturesMadeBy(int scene) {
    if (scene != kEatScene) {
        return {};
    }
    // The boards cover the visible area, a texel a point.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return {{eng::Texture2D::PixelFormat::RGBA8888, static_cast<int>(visible.width),
             static_cast<int>(visible.height), EatWindow::kBoardTextures}};
}

void StepPreloader::finishFor(int scene) {
    for (Reading& reading : _readings) {
        if (reading.scene == scene) {
            // What is half read costs less to finish than to read again whole.
            while (reading.pictures.work(kAtOnceMilliseconds)) {
            }
        }
    }
}

void StepPreloader::preloadAfter(int scene) {
    stopGuessing();
    keepLaterPictures(scene);
    _shownFrame = eng::Director::getInstance()->getTotalFrames();
    _scenesToQueue = scenesAfter(scene);
    if (busy()) {
        eng::Director::getInstance()->getScheduler()->schedule(
            [this](float) { work(); }, this, 0.0f, eng::Scheduler::kRepeatForever, 0.0f, false, kTimerKey);
    }
}

void StepPreloader::clear() {
    stopGuessing();
    _scenesToQueue.clear();
    for (const std::string& fullPath : _retired) {
        dropIfUnused(fullPath);
    }
    _retired.clear();
}

void StepPreloader::queueScene(int scene) {
    const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(windowRowOf(scene));
    if (!row) {
        return;
    }
    Reading& reading = _readings.emplace_back(Reading{scene, {}});
    if (row->hasAtlas()) {
        queuePicture(reading, row->getImgPath());
    }
    std::vector<std::string> pictures = eng::ui::LayoutReader::picturesOf(row->getUIPath());
    if (row->hasAtlas()) {
        removePackedPictures(pictures, row->getPlistPath());
    }
    for (const std::string& picture : pictures) {
        queuePicture(reading, picture);
    }
    for (const std::string& picture : laterPicturesOf(scene)) {
        queuePicture(reading, picture);
    }
    if (scene >= kJamFlavourScene) {
        for (const std::string& picture : chosenCupAndStraw()) {
            queuePicture(reading, picture);
        }
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const StepSkeletons::SkeletonFiles& skeleton : StepSkeletons::filesOf(scene)) {
        // Reading ahead is a guess: a skeleton whose files are missing is left to its window to report.
        if (files->fullPathForFilename(skeleton.json).empty() ||
            files->fullPathForFilename(skeleton.atlas).empty()) {
            continue;
        }
        const auto same = [&skeleton](const StepSkeletons::SkeletonFiles& queued) {
            return queued.json == skeleton.json && queued.atlas == skeleton.atlas;
        };
        if (std::any_of(_skeletonsToRead.begin(), _skeletonsToRead.end(), same)) {
            continue;
        }
        for (const std::string& page : eng::Atlas::pagePicturesOf(skeleton.atlas)) {
            queuePicture(reading, page);
        }
        _skeletonsToRead.push_back(skeleton);
    }
    for (const MadeTextures& textures : texturesMadeBy(scene)) {
        _sparesToMake.push_back(textures);
    }
}

void StepPreloader::queuePicture(Reading& reading, const std::string& picture) {
    const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(picture);
    if (fullPath.empty() || std::find(_preloaded.begin(), _preloaded.end(), fullPath) != _preloaded.end()) {
        return;
    }
    eng::Texture2D* cached = eng::TextureCache::getInstance()->getTextureForKey(fullPath);
    if (auto retired = std::find(_retired.begin(), _retired.end(), fullPath); retired != _retired.end()) {
        _retired.erase(retired);
        // Read for the last guess and wanted again, it stays ours to free; the shown step's own
        // pictures are not, as they are not when read before.
        if (cached && cached->getReferenceCount() == 1) {
            _preloaded.push_back(fullPath);
        }
        return;
    }
    if (cached) {
        // Let go by the step just left and not freed yet, it is kept for the guess and is ours to free.
        if (WindowsPathTbl::getInstance()->cancelRemoval(fullPath)) {
            _preloaded.push_back(fullPath);
        }
        return;
    }
    _preloaded.push_back(fullPath);
    reading.pictures.add(fullPath);
}

void StepPreloader::work() {
    // The frame that shows a step has done enough.
    if (eng::Director::getInstance()->getTotalFrames() == _shownFrame) {
        return;
    }
    const double start = eng::ThreadCpuClock::nowMilliseconds();
    for (int scene : _scenesToQueue) {
        queueScene(scene);
    }
    _scenesToQueue.clear();
    // Freeing a picture and reading one both take a while: a frame does one or the other.
    if (!dropRetired(start)) {
        if (const auto unread = firstUnread(); unread != _readings.end()) {
            unread->pictures.work(kBudgetMilliseconds - (eng::ThreadCpuClock::nowMilliseconds() - start));
        } else if (!_skeletonsToRead.empty()) {
            // Skeletons are read once their pages are whole, or they would load them at once.
            readSkeletons(start);
        } else {
            makeSpareTexture();
        }
    }
    if (!busy()) {
        eng::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
    }
}

bool StepPreloader::dropRetired(double startMilliseconds) {
    bool dropped = false;
    while (!_retired.empty() &&
           eng::ThreadCpuClock::nowMilliseconds() - startMilliseconds < kBudgetMilliseconds) {
        dropped = dropIfUnused(_retired.back()) || dropped;
        _retired.pop_back();
    }
    return dropped;
}

void StepPreloader::readSkeletons(double startMilliseconds) {
    while (!_skeletonsToRead.empty() &&
           eng::ThreadCpuClock::nowMilliseconds() - startMilliseconds < kBudgetMilliseconds) {
        const StepSkeletons::SkeletonFiles skeleton = std::move(_skeletonsToRead.front());
        _skeletonsToRead.erase(_skeletonsToRead.begin());
        if (auto data = eng::SkeletonDataCache::getInstance()->getSkeletonData(skeleton.json, skeleton.atlas,
                                                                               kSkeletonScale)) {
            _skeletons.push_back(std::move(data));
        }
    }
}

void StepPreloader::makeSpareTexture() {
    eng::TexturePool* pool = eng::TexturePool::getInstance();
    for (auto wanted = _sparesToMake.begin(); wanted != _sparesToMake.end();) {
        const std::size_t kept = pool->countOf(wanted->format, wanted->pixelsWide, wanted->pixelsHigh);
        // Kept up to the count while the step lasts: a window of its own may take one.
        if (kept >= wanted->count) {
            ++wanted;
            continue;
        }
        if (eng::Texture2D::reserveSpares(wanted->format, wanted->pixelsWide, wanted->pixelsHigh, kept + 1)) {
            return;
        }
        // The pool refuses it: not tried again.
        wanted = _sparesToMake.erase(wanted);
    }
}

// The step just shown holds what it took of the last guesses; the rest go.
void StepPreloader::stopGuessing() {
    eng::Director::getInstance()->getScheduler()->unschedule(kTimerKey, this);
    _readings.clear();
    _skeletons.clear();
    _skeletonsToRead.clear();
    _sparesToMake.clear();
    retirePreloads();
}

std::vector<StepPreloader::Reading>::iterator StepPreloader::firstUnread() {
    return std::find_if(_readings.begin(), _readings.end(),
                        [](const Reading& reading) { return !reading.pictures.idle(); });
}

bool StepPreloader::busy() {
    return firstUnread() != _readings.end() || !_scenesToQueue.empty() || !_retired.empty() ||
           !_skeletonsToRead.empty() || !_sparesToMake.empty();
}

void StepPreloader::retirePreloads() {
    _retired.insert(_retired.end(), _preloaded.begin(), _preloaded.end());
    _retired.insert(_retired.end(), _keptForStep.begin(), _keptForStep.end());
    _preloaded.clear();
    _keptForStep.clear();
}

void StepPreloader::keepLaterPictures(int scene) {
    for (const std::string& picture : laterPicturesOf(scene)) {
        const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(picture);
        if (auto retired = std::find(_retired.begin(), _retired.end(), fullPath); retired != _retired.end()) {
            _retired.erase(retired);
            _keptForStep.push_back(fullPath);
        }
    }
}

bool StepPreloader::dropIfUnused(const std::string& fullPath) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* texture = cache->getTextureForKey(fullPath);
    if (!texture || texture->getReferenceCount() != 1) {
        return false;
    }
    cache->removeTextureForKey(fullPath);
    return true;
}
