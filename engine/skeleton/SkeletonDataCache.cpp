/*
 * Hands out shared skeleton data, parsing the files only when no live copy exists for the same
 * paths and scale. The map holds weak pointers, so the skeletons using the data decide how long it
 * lives.
 */
#include "engine/skeleton/SkeletonDataCache.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

namespace eng {

SkeletonDataCache* SkeletonDataCache::getInstance() {
    // Created on first use and never deleted, so it stays usable during program shutdown.
    static SkeletonDataCache* instance = new SkeletonDataCache();
    return instance;
}

std::shared_ptr<const SkeletonData>
SkeletonDataCache::getSkeletonData(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    FileUtils* files = FileUtils::getInstance();
    const std::string jsonPath = files->fullPathForFilename(jsonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    if (jsonPath.empty() || atlasPath.empty()) {
        log("skeleton %s: %s not found", jsonFile.c_str(),
            jsonPath.empty() ? "the skeleton file" : atlasFile.c_str());
        MissingContent::note(MissingContent::Kind::Skeleton, jsonPath.empty() ? jsonFile : atlasFile);
        return nullptr;
    }
    // Keyed by resolved paths, so two spellings that resolve to the same file share one entry.
    const auto key = std::make_tuple(jsonPath, atlasPath, scale);
    if (std::shared_ptr<const SkeletonData> shared = _data[key].lock()) {
        return shared;
    }
    // Also removes the empty entry that _data[key] has just created, so a failed load leaves
    // nothing behind.
    dropExpired();
    const std::unique_ptr<Atlas> atlas = Atlas::createFromFile(atlasPath);
    if (!atlas) {
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonJson::readFile(jsonPath, scale, atlas.get());
    if (data) {
        _data[key] = data;
    }
    return data;
}

void SkeletonDataCache::dropExpired() {
    for (auto entry = _data.begin(); entry != _data.end();) {
        entry = entry->second.expired() ? _data.erase(entry) : std::next(entry);
    }
}

} // namespace eng
