#include "windows/TitlePreloader.hpp"

#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "windows/WindowRecipes.hpp"

namespace {

// The scale is the one the title asks for, or the cache would read the files again.
constexpr float kTitleSkeletonScale = 1.0f;
constexpr WindowRecipes::SkeletonPlacement kTitleSkeletons[] = {
    WindowRecipes::title::kBackground, WindowRecipes::title::kClouds, WindowRecipes::title::kLogo,
    WindowRecipes::title::kStart};
constexpr std::size_t kPieces = 1 + std::size(kTitleSkeletons);

} // namespace

void TitlePreloader::loadWindowAtlases() {
    for (EWINDOW_INDEX index : kWindowAtlases) {
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(index);
    }
}

void TitlePreloader::queuePictures() {
    _picturesQueued = true;
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (EWINDOW_INDEX index : kWindowAtlases) {
        if (const WindowInfo* row = paths->getWindowInfoByID(index); row && row->hasAtlas()) {
            _pictures.add(row->getImgPath());
        }
    }
    if (const WindowInfo* row = paths->getWindowInfoByID(EWINDOW_INDEX_MAIN)) {
        _pictures.add(row->getImgPath());
    }
    for (const WindowRecipes::SkeletonPlacement& skeleton : kTitleSkeletons) {
        for (const std::string& page : eng::Atlas::pagePicturesOf(skeleton.atlas)) {
            _pictures.add(page);
        }
    }
}

bool TitlePreloader::loadNext() {
    if (_next >= kPieces) {
        return false;
    }
    if (!_picturesQueued) {
        queuePictures();
    }
    if (_pictures.work(kBudgetMilliseconds)) {
        return true;
    }
    if (_next == 0) {
        loadWindowAtlases();
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MAIN);
    } else {
        const WindowRecipes::SkeletonPlacement& skeleton = kTitleSkeletons[_next - 1];
        if (auto data = eng::SkeletonDataCache::getInstance()->getSkeletonData(skeleton.json, skeleton.atlas,
                                                                               kTitleSkeletonScale)) {
            _skeletons.push_back(std::move(data));
        }
    }
    ++_next;
    return _next < kPieces;
}
