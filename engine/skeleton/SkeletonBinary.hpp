#pragma once

#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// Reads binary skeleton files (.skel) as the editor exports them, versions 3.8 and 4.0 to 4.2,
// into the same data the JSON reader makes. Binary files are machine-written, so any
// inconsistency (a truncated file, an index out of range, a count larger than the file) refuses
// the whole file with one log line naming it and the place.
class SkeletonBinary {
public:
    // Whether the bytes are a binary export rather than text (JSON, or a file given by mistake).
    static bool looksBinary(const std::string& bytes);
    // As SkeletonJson::read: `sourceName` names the file in log lines, `scale` multiplies every
    // length and position, `regions` binds the pictures (may be empty). Null on any error.
    static std::shared_ptr<SkeletonData> read(const std::string& bytes, const std::string& sourceName, float scale,
                                              const SkeletonJson::RegionResolver& regions);
};

} // namespace eng
