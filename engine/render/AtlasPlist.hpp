#pragma once

#include "engine/base/Rect.hpp"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Value;

// One frame as a sprite-frame atlas defines it (see SpriteFrame for the meaning of the fields).
struct AtlasFrameDefinition {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
    std::optional<Vec2> anchorPoint;
};

// The contents of a sprite-frame atlas plist, checked once where it is read.
struct AtlasDefinition {
    // As the metadata names it (relative to the plist's folder); "" when it names none.
    std::string textureFile;
    std::string realTextureFile;
    bool premultipliedAlpha = false;
    std::vector<AtlasFrameDefinition> frames;
};

// Reads the layouts texture packers write (metadata format 0 to 3, inferred from the keys when
// absent). A frame with a bad or missing geometry field is logged with the field and skipped.
class AtlasPlist {
public:
    // sourceName labels the log lines. Nothing (logged) when the frames dictionary is missing or
    // the format is unknown.
    static std::optional<AtlasDefinition> read(const Value& root, const std::string& sourceName);
    // "{1,2}" / "{{1,2},{3,4}}": numbers with braces and spaces stripped, split on commas; nothing
    // unless exactly `count` numbers are there.
    static std::optional<std::vector<float>> parseNumbers(const std::string& text, std::size_t count);
};

} // namespace eng
