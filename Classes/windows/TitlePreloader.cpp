#include "windows/TitlePreloader.hpp"

#include "data/WindowsPathTbl.hpp"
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

bool TitlePreloader::loadNext() {
    if (_next >= kPieces) {
        return false;
    }
    if (!_atlasQueued) {
        _atlasQueued = true;
        if (const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(EWINDOW_INDEX_MAIN)) {
            _atlasPicture.add(row->getImgPath());
        }
    }
    if (_atlasPicture.work(kBudgetMilliseconds)) {
        return true;
    }
    if (_next == 0) {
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
