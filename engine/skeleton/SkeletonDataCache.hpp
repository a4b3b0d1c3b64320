#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace eng {

// Shares parsed skeleton data: the same JSON file, atlas and scale give the same data for as
// long as some skeleton still uses it; after that the next request reads the files again.
class SkeletonDataCache {
public:
    static SkeletonDataCache* getInstance();

    // Files are resolved through FileUtils. Null (logged) when either is missing or malformed;
    // failures are not remembered.
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& jsonFile,
                                                        const std::string& atlasFile, float scale);

private:
    SkeletonDataCache() = default;
    void dropExpired();

    std::map<std::tuple<std::string, std::string, float>, std::weak_ptr<const SkeletonData>> _data;
};

} // namespace eng
