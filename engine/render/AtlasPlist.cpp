/*
 * Turns an already loaded property list into an atlas definition, one frame dictionary at a time.
 * The reading entry point checks the frames dictionary and the format number first, then picks a
 * layout function for each entry. That function pulls its fields through a reader object, which
 * turns a bad geometry field into zeros and remembers the failure, so the layout code runs
 * straight through and success is tested once at the end. A bad frame costs only itself; a missing
 * frames dictionary or an unknown format rejects the whole atlas.
 */
#include "engine/render/AtlasPlist.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Value.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// The switch in read sends anything above 2 to the format 3 reader, so raising this limit also
// needs a new case there.
constexpr int kHighestFormat = 3;

// Reads the fields of one frame dictionary; the first bad field is logged and ends the frame.
class FrameReader {
public:
    // Keeps references only: the dictionary and both strings must outlive the reader, as they do
    // within one pass of the loop in read.
    FrameReader(const ValueMap& frame, const std::string& source, const std::string& name)
        : _frame(frame), _source(source), _name(name) {}

    bool ok() const { return _ok; }

    float number(const char* key) {
        auto found = _frame.find(key);
        if (found == _frame.end()) {
            fail(key, "is missing");
            return 0.0f;
        }
        return finite(key, found->second.asFloat());
    }
    // Absence counts as zero and leaves the frame good, but a value that is present and not finite
    // still fails it.
    float optionalNumber(const char* key) {
        auto found = _frame.find(key);
        return found == _frame.end() ? 0.0f : finite(key, found->second.asFloat());
    }
    // A number past the float range reads as infinity, which no geometry can use.
    float finite(const char* key, float value) {
        if (!std::isfinite(value)) {
            fail(key, "is not a finite number");
            return 0.0f;
        }
        return value;
    }
    float length(const char* key) {
        const float value = number(key);
        // Zero passes, so empty frames are allowed. The _ok test keeps to values read before any
        // failure.
        if (_ok && value < 0.0f) {
            fail(key, "is negative");
        }
        return value;
    }
    bool flag(const char* key) {
        auto found = _frame.find(key);
        return found != _frame.end() && found->second.asBool();
    }
    // On failure the result still has count entries, all zero, so rect, point and size can index
    // it without checking first.
    std::vector<float> numbers(const char* key, std::size_t count) {
        auto found = _frame.find(key);
        if (found == _frame.end()) {
            fail(key, "is missing");
            return std::vector<float>(count, 0.0f);
        }
        auto parsed = AtlasPlist::parseNumbers(found->second.asString(), count);
        if (!parsed) {
            fail(key, "is not a geometry string");
            return std::vector<float>(count, 0.0f);
        }
        return *parsed;
    }
    Rect rect(const char* key) {
        const std::vector<float> n = numbers(key, 4);
        if (_ok && (n[2] < 0.0f || n[3] < 0.0f)) {
            fail(key, "has a negative size");
        }
        return {n[0], n[1], n[2], n[3]};
    }
    Vec2 point(const char* key) {
        const std::vector<float> n = numbers(key, 2);
        return {n[0], n[1]};
    }
    Size size(const char* key) {
        const std::vector<float> n = numbers(key, 2);
        if (_ok && (n[0] < 0.0f || n[1] < 0.0f)) {
            fail(key, "has a negative size");
        }
        return {n[0], n[1]};
    }
    bool has(const char* key) const { return _frame.count(key) != 0; }
    const Value& value(const char* key) const {
        // Static because a reference is returned: it has to stay valid after the call when the key
        // is absent.
        static const Value null;
        auto found = _frame.find(key);
        return found == _frame.end() ? null : found->second;
    }

private:
    // Only the first problem is logged, and _ok never returns to true, so one reader serves
    // exactly one frame.
    void fail(const char* key, const char* problem) {
        if (_ok) {
            log("SpriteFrameCache: %s: frame %s: field %s %s; frame skipped", _source.c_str(), _name.c_str(),
                key, problem);
        }
        _ok = false;
    }

    const ValueMap& _frame;
    const std::string& _source;
    const std::string& _name;
    bool _ok = true;
};

// Tests the most specific keys first. Format 2 frames carry "frame" as well, so testing that key
// earlier would class them as format 1 and lose their rotation.
int inferFormat(const ValueMap& frame) {
    if (frame.count("textureRect")) {
        return 3;
    }
    if (frame.count("sourceColorRect") || frame.count("rotated")) {
        return 2;
    }
    if (frame.count("frame")) {
        return 1;
    }
    return 0;
}

void readLegacy(FrameReader& in, AtlasFrameDefinition& frame) {
    // C++ leaves the order of these argument calls open, so when two fields are bad, either may be
    // the one that is logged.
    frame.rect = Rect(in.number("x"), in.number("y"), in.length("width"), in.length("height"));
    frame.offset = Vec2(in.optionalNumber("offsetX"), in.optionalNumber("offsetY"));
    frame.originalSize = Size(in.optionalNumber("originalWidth"), in.optionalNumber("originalHeight"));
    // One unusable side replaces both. With a 30 by 20 rect, originalWidth 64 and no
    // originalHeight, the size read is 64 by 0 and becomes 30 by 20.
    if (frame.originalSize.width <= 0.0f || frame.originalSize.height <= 0.0f) {
        frame.originalSize = frame.rect.size;
    }
}

// Serves formats 1 and 2, which differ here only in rotation: with withRotation false, a "rotated"
// key is ignored.
void readFrameKeyed(FrameReader& in, AtlasFrameDefinition& frame, bool withRotation) {
    frame.rect = in.rect("frame");
    frame.rotated = withRotation && in.flag("rotated");
    frame.offset = in.point("offset");
    frame.originalSize = in.size("sourceSize");
}

void readFormat3(FrameReader& in, AtlasFrameDefinition& frame, const std::string& source) {
    const Rect textureRect = in.rect("textureRect");
    const Size spriteSize = in.size("spriteSize");
    // Only the origin of textureRect is kept; the size comes from spriteSize. {{10,20},{40,30}}
    // with spriteSize {30,40} gives origin 10,20 and size 30 by 40. The dropped size must still
    // parse and not be negative, or the frame fails.
    frame.rect = Rect(textureRect.origin, spriteSize);
    frame.rotated = in.flag("textureRotated");
    frame.offset = in.point("spriteOffset");
    frame.originalSize = in.size("spriteSourceSize");
    // A missing list reads as a null value, whose array is empty, so the loop simply does not run.
    for (const Value& alias : in.value("aliases").asValueVector()) {
        frame.aliases.push_back(alias.asString());
    }
    if (in.has("anchor")) {
        // Parsed directly instead of through in.point, because a bad anchor should only be
        // dropped, while a failure in the reader would discard the frame.
        auto anchor = AtlasPlist::parseNumbers(in.value("anchor").asString(), 2);
        if (anchor) {
            frame.anchorPoint = Vec2((*anchor)[0], (*anchor)[1]);
        } else {
            log("SpriteFrameCache: %s: frame %s: field anchor is not a point; ignored", source.c_str(),
                frame.name.c_str());
        }
    }
}

} // namespace

// Nesting is not checked, since braces are removed before splitting: "{{1,2},{3,4}}" becomes
// "1,2,3,4" and yields four numbers.
std::optional<std::vector<float>> AtlasPlist::parseNumbers(const std::string& text, std::size_t count) {
    std::string cleaned;
    for (char c : text) {
        if (c != '{' && c != '}' && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            cleaned.push_back(c);
        }
    }
    std::vector<float> numbers;
    std::size_t start = 0;
    // The <= gives the end of the text one more turn, so "1,2," produces a last empty item and is
    // rejected, as is empty text. After a real last item, start is size + 1 and the loop ends.
    while (start <= cleaned.size()) {
        std::size_t comma = cleaned.find(',', start);
        if (comma == std::string::npos) {
            comma = cleaned.size();
        }
        const std::string item = cleaned.substr(start, comma - start);
        char* end = nullptr;
        errno = 0;
        const float value = std::strtof(item.c_str(), &end);
        // The end pointer catches trailing characters such as "12px", ERANGE catches overflow, and
        // the finite test catches "nan" and "inf", which strtof accepts. errno is cleared before
        // each call because strtof does not reset it.
        if (item.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
            return std::nullopt;
        }
        numbers.push_back(value);
        start = comma + 1;
    }
    if (numbers.size() != count) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<AtlasDefinition> AtlasPlist::read(const Value& root, const std::string& sourceName) {
    const Value& frames = root["frames"];
    if (frames.getType() != Value::Type::Map) {
        log("SpriteFrameCache: %s: no frames dictionary", sourceName.c_str());
        return std::nullopt;
    }
    const Value& metadata = root["metadata"];
    // Tested separately from the value so that an explicit format 0 is told apart from no format
    // at all.
    const bool formatGiven = metadata.hasKey("format");
    const int format = metadata["format"].asInt();
    if (formatGiven && (format < 0 || format > kHighestFormat)) {
        log("SpriteFrameCache: %s: field metadata.format %d is not 0 to 3", sourceName.c_str(), format);
        return std::nullopt;
    }

    AtlasDefinition atlas;
    atlas.textureFile = metadata["textureFileName"].asString();
    atlas.realTextureFile = metadata["realTextureFileName"].asString();
    atlas.premultipliedAlpha = metadata["premultiplyAlpha"].asBool();
    for (const auto& [name, entry] : frames.asValueMap()) {
        if (entry.getType() != Value::Type::Map) {
            log("SpriteFrameCache: %s: frame %s is not a dictionary; skipped", sourceName.c_str(),
                name.c_str());
            continue;
        }
        AtlasFrameDefinition frame;
        // Set before the layout functions run, because readFormat3 uses it in its log line.
        frame.name = name;
        FrameReader in(entry.asValueMap(), sourceName, name);
        // Without a metadata format each frame is judged by its own keys, so one file may mix
        // layouts. The range check above leaves only 3 for the default case.
        switch (formatGiven ? format : inferFormat(entry.asValueMap())) {
        case 0:
            readLegacy(in, frame);
            break;
        case 1:
            readFrameKeyed(in, frame, false);
            break;
        case 2:
            readFrameKeyed(in, frame, true);
            break;
        default:
            readFormat3(in, frame, sourceName);
            break;
        }
        // Frames that failed have already been logged. The atlas is returned even if none are
        // left, and those kept follow the dictionary's key order.
        if (in.ok()) {
            atlas.frames.push_back(std::move(frame));
        }
    }
    return atlas;
}

} // namespace eng
