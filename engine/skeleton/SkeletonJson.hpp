#pragma once

#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/TextureRegion.hpp"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Atlas;

// Reads skeleton JSON as editors export it, in the 3.8 layout and the 4.x layout of the same
// timelines.
class SkeletonJson {
public:
    // The picture an attachment's path names, or null when there is none. Borrowed: it must stay
    // valid as long as the returned data (attachments copy the region, not the texture).
    using RegionResolver = std::function<const TextureRegion*(const std::string& path)>;

    // `sourceName` names the file in log lines; `scale` multiplies every length and position;
    // `regions` may be empty (no attachment is drawn). Null, with a log line naming the file and
    // the field, when the text is malformed.
    static std::shared_ptr<SkeletonData> read(const std::string& json, const std::string& sourceName,
                                              float scale, const RegionResolver& regions);
    // Reads the file through FileUtils, as JSON or, when its bytes are not JSON text, as a binary
    // export (SkeletonBinary), and binds the pictures from the atlas (null: none drawn); the data
    // keeps the atlas's page textures alive.
    static std::shared_ptr<SkeletonData> readFile(const std::string& path, float scale, const Atlas* atlas);
};

} // namespace eng
