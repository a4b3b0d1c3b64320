/*
 * Turns atlas text into pages and named regions, then works out where each region lies on its
 * page's texture. The parser goes through the text once and keeps one region open until the next
 * name, a blank line or the end of the text closes and checks it; a failed check gives up the
 * whole atlas. Texture coordinates are computed after parsing from the page sizes in the text, and
 * again once the pictures are loaded, which brings the texture pointers and any size the text left
 * out. An atlas can also be read without its textures, just to list its pictures.
 */
#include "engine/skeleton/Atlas.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/TextureCache.hpp"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
constexpr int kQuarterTurnDegrees = 90;
constexpr std::size_t kMaxValuesPerKey = 4;

bool isSpace(char c) {
    // Carriage returns count as space, so files with Windows line ends parse the same and their
    // blank lines are still blank.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole text must be one integer that fits: "12" passes, while "12px", "+12", "1.5" and an
// empty text fail.
bool parseInt(std::string_view text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// A "key: v1, v2, ..." line split into its trimmed parts.
struct KeyLine {
    // These views point into the text being parsed and must not outlive it; names that are kept
    // are copied into strings.
    std::string_view key;
    std::string_view values[kMaxValuesPerKey];
    std::size_t count = 0;
};

// "xy: 2, 4" gives the key "xy" and the values "2" and "4". A key with nothing after the colon
// still has a count of 1, with an empty value, so the first value can be read without a check.
// Values past the fourth are dropped.
KeyLine splitKeyLine(std::string_view line, std::size_t colon) {
    KeyLine parsed;
    parsed.key = trim(line.substr(0, colon));
    std::string_view rest = line.substr(colon + 1);
    while (parsed.count < kMaxValuesPerKey) {
        const std::size_t comma = rest.find(',');
        parsed.values[parsed.count++] = trim(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return parsed;
}
} // namespace

// Reads the atlas grammar line by line: a page name after a blank line (or at the start), then its
// "key: value" lines; a line without ':' starts a region, whose "key: value" lines follow it.
class AtlasParser {
public:
    AtlasParser(Atlas& atlas, std::string imageDirectory)
        : _atlas(atlas), _imageDirectory(std::move(imageDirectory)) {}

    bool parse(const std::string& text) {
        std::size_t start = 0;
        // The test includes the end itself, so a last line without a newline is read. The start
        // then moves past the size, which ends the loop.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            ++_lineNumber;
            if (!parseLine(trim(std::string_view(text).substr(start, end - start)))) {
                return false;
            }
            start = end + 1;
        }
        // The last region is still open when the text ends without a blank line.
        if (!finishRegion()) {
            return false;
        }
        if (_atlas._pages.empty()) {
            return fail("the atlas has no pages");
        }
        return true;
    }

private:
    // PageHeader and Region are entered only after a page was added, so code running in them can
    // rely on there being a last page.
    enum class State { ExpectPage, PageHeader, Region };

    bool parseLine(std::string_view line) {
        if (line.empty()) {
            if (!finishRegion()) {
                return false;
            }
            // Several blank lines in a row are harmless: the open region is closed by the first,
            // and the rest only set the same state again.
            _state = State::ExpectPage;
            return true;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return startNamed(line);
        }
        const KeyLine keyLine = splitKeyLine(line, colon);
        switch (_state) {
        case State::ExpectPage:
            return fail("a key line comes before any page name");
        case State::PageHeader:
            return readPageKey(keyLine);
        case State::Region:
            return readRegionKey(keyLine);
        }
        return true;
    }

    bool startNamed(std::string_view name) {
        // The same kind of line names a page or a region depending on the state: right after a
        // blank line it is a page, otherwise a region on the current page.
        if (_state == State::ExpectPage) {
            AtlasPage page;
            page.name = std::string(name);
            page.imagePath = _imageDirectory + page.name;
            _atlas._pages.push_back(std::move(page));
            _state = State::PageHeader;
            return true;
        }
        // The previous region has to be stored before its fields are reset for the new one.
        if (!finishRegion()) {
            return false;
        }
        _region = AtlasRegion();
        _region.name = std::string(name);
        // Pages are referred to by index because the vector may move them as more are added.
        _region.pageIndex = _atlas._pages.size() - 1;
        _hasPosition = false;
        _hasSize = false;
        _hasOriginal = false;
        _inRegion = true;
        _state = State::Region;
        return true;
    }

    bool readPageKey(const KeyLine& line) {
        AtlasPage& page = _atlas._pages.back();
        if (line.key == "size") {
            return readInts(line, 2, &page.width, &page.height) &&
                   checkNotNegative(page.width, page.height, "size");
        }
        if (line.key == "filter") {
            // With two values the second is for magnification, and that one decides: "Linear,
            // Nearest" gives nearest. A single value stands for both.
            const std::string_view magnification = line.count > 1 ? line.values[1] : line.values[0];
            page.nearestFilter = magnification == "Nearest";
            return true;
        }
        if (line.key == "pma") {
            page.premultipliedAlpha = line.values[0] == "true";
            return true;
        }
        // format and repeat are memory and wrap hints the engine does not need.
        return true;
    }

    bool readRegionKey(const KeyLine& line) {
        if (line.key == "rotate") {
            return readRotation(line.values[0]);
        }
        if (line.key == "xy") {
            _hasPosition = true;
            return readInts(line, 2, &_region.x, &_region.y);
        }
        if (line.key == "size") {
            _hasSize = true;
            return readInts(line, 2, &_region.width, &_region.height);
        }
        // Position and size in one line, equal to an "xy" and a "size" line together.
        if (line.key == "bounds") {
            _hasPosition = true;
            _hasSize = true;
            return readInts(line, 4, &_region.x, &_region.y, &_region.width, &_region.height);
        }
        if (line.key == "orig") {
            _hasOriginal = true;
            return readInts(line, 2, &_region.originalWidth, &_region.originalHeight);
        }
        if (line.key == "offset") {
            return readInts(line, 2, &_region.offsetX, &_region.offsetY);
        }
        // Offset and original size in one line; note that the offsets come first.
        if (line.key == "offsets") {
            _hasOriginal = true;
            return readInts(line, 4, &_region.offsetX, &_region.offsetY, &_region.originalWidth,
                            &_region.originalHeight);
        }
        if (line.key == "index") {
            return readInts(line, 1, &_region.index);
        }
        // split and pad (nine-patch borders) and editor extras are not needed for drawing.
        return true;
    }

    // Accepts both the true/false form and degrees. An angle other than 0 or 90 is logged and read
    // as not rotated, without failing the atlas.
    bool readRotation(std::string_view value) {
        if (value == "true" || value == "false") {
            _region.rotated = value == "true";
            return true;
        }
        int degrees = 0;
        if (!parseInt(value, degrees)) {
            return fail("region '%s': rotate is neither true, false nor degrees", _region.name.c_str());
        }
        if (degrees != 0 && degrees != kQuarterTurnDegrees) {
            log("atlas %s: region '%s': rotate %d is not supported; drawn upright",
                _atlas._sourceName.c_str(), _region.name.c_str(), degrees);
        }
        _region.rotated = degrees == kQuarterTurnDegrees;
        return true;
    }

    // Reads one integer for each pointer passed, so needed must equal the number of pointers;
    // surplus values in the line are ignored.
    template <typename... Ints> bool readInts(const KeyLine& line, std::size_t needed, Ints*... outs) {
        if (line.count < needed) {
            return fail("line %d: '%.*s' needs %zu values", _lineNumber, static_cast<int>(line.key.size()),
                        line.key.data(), needed);
        }
        std::size_t i = 0;
        // The fold runs left to right and stops at the first bad value; outputs before it are
        // already written, but the failure discards the atlas anyway.
        const bool ok = (parseInt(line.values[i++], *outs) && ...);
        if (!ok) {
            return fail("line %d: '%.*s' has a value that is not an integer", _lineNumber,
                        static_cast<int>(line.key.size()), line.key.data());
        }
        return true;
    }

    bool checkNotNegative(int width, int height, const char* key) {
        if (width < 0 || height < 0) {
            return fail("line %d: '%s' is negative", _lineNumber, key);
        }
        return true;
    }

    // Checks the open region and adds it to the atlas. With no region open it succeeds at once, so
    // it can be called at every blank line and at the end.
    bool finishRegion() {
        if (!_inRegion) {
            return true;
        }
        _inRegion = false;
        if (!_hasPosition || !_hasSize) {
            return fail("region '%s' lacks its %s", _region.name.c_str(), _hasPosition ? "size" : "xy");
        }
        if (!checkNotNegative(_region.width, _region.height, "size")) {
            return false;
        }
        // Without an original size the picture counts as untrimmed, so the packed size serves for
        // both.
        if (!_hasOriginal) {
            _region.originalWidth = _region.width;
            _region.originalHeight = _region.height;
        }
        // The index is taken before the region is added, so it is the place the region is about to
        // fill.
        _atlas._regionsByName.emplace(_region.name, _atlas._regions.size());
        _atlas._regions.push_back(std::move(_region));
        return true;
    }

    // Returns false in every case so that callers can log and give up in one statement. The format
    // is argument 2 for the attribute because the hidden this pointer is argument 1. Messages are
    // cut to 255 characters.
    bool fail(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char message[256];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(message, sizeof message, format, arguments);
        va_end(arguments);
        log("atlas %s: %s", _atlas._sourceName.c_str(), message);
        return false;
    }

    Atlas& _atlas;
    std::string _imageDirectory;
    State _state = State::ExpectPage;
    AtlasRegion _region;
    // True while _region holds a region not yet stored; the flags below tell which of its lines
    // were seen and are reset with each new region.
    bool _inRegion = false;
    bool _hasPosition = false;
    bool _hasSize = false;
    bool _hasOriginal = false;
    int _lineNumber = 0;
};

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& imageDirectory,
                                    const std::string& sourceName) {
    auto atlas = std::make_unique<Atlas>();
    atlas->_sourceName = sourceName;
    AtlasParser parser(*atlas, imageDirectory);
    if (!parser.parse(text)) {
        return nullptr;
    }
    // Gives coordinates to regions whose page states its size, even if no texture is ever loaded.
    atlas->updateRegionCoordinates();
    return atlas;
}

std::unique_ptr<Atlas> Atlas::readFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("atlas %s: file not found", path.c_str());
        return nullptr;
    }
    return parse(files->getStringFromFile(fullPath), FileUtils::directoryOf(fullPath), path);
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path) {
    std::unique_ptr<Atlas> atlas = readFile(path);
    // Only unreadable text gives null here; a page picture that fails to load leaves the atlas
    // usable.
    if (atlas) {
        atlas->loadTextures();
    }
    return atlas;
}

namespace {
// A page the packer premultiplied is uploaded as it is, under a key of its own so the same
// picture read as straight alpha elsewhere stays a separate texture.
Texture2D* loadPremultipliedPage(const std::string& imagePath) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(imagePath);
    if (fullPath.empty()) {
        return TextureCache::getInstance()->addImage(imagePath);
    }
    const std::string key = fullPath + "#premultiplied";
    // Checked before the file is decoded, so a second atlas using the same page shares the
    // texture.
    if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(key)) {
        return cached;
    }
    Image* image = Image::createWithFile(fullPath);
    if (!image) {
        return nullptr;
    }
    // Only a picture with an alpha channel is rebuilt; without one, premultiplied and straight
    // pixels are the same.
    if (image->hasAlpha()) {
        image = Image::createWithPixels(image->getData(), image->getWidth(), image->getHeight(),
                                        image->getFormat(), true);
    }
    return image ? TextureCache::getInstance()->addImage(image, key) : nullptr;
}
} // namespace

// Reads the atlas text without loading any texture; an atlas that cannot be read gives an empty
// list.
std::vector<std::string> Atlas::pagePicturesOf(const std::string& path) {
    std::vector<std::string> pictures;
    if (const std::unique_ptr<Atlas> atlas = readFile(path)) {
        for (const AtlasPage& page : atlas->_pages) {
            // Premultiplied pages are left out because loadTextures does not ask the cache for
            // them by plain path.
            if (!page.premultipliedAlpha) {
                pictures.push_back(page.imagePath);
            }
        }
    }
    return pictures;
}

void Atlas::loadTextures() {
    for (AtlasPage& page : _pages) {
        Texture2D* texture = page.premultipliedAlpha ? loadPremultipliedPage(page.imagePath)
                                                     : TextureCache::getInstance()->addImage(page.imagePath);
        if (!texture) {
            log("atlas %s: page picture '%s' could not be loaded; its regions are not drawn",
                _sourceName.c_str(), page.name.c_str());
            continue;
        }
        if (page.nearestFilter) {
            texture->setAliasTexParameters();
        }
        page.texture = texture;
        // If either side is missing, both are taken from the picture. A size given in the text is
        // kept even when the picture differs, so with a stated width of 1024 an x of 512 stays at
        // 0.5 for a picture stored at half size.
        if (page.width <= 0 || page.height <= 0) {
            page.width = texture->getPixelsWide();
            page.height = texture->getPixelsHigh();
        }
    }
    updateRegionCoordinates();
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto found = _regionsByName.find(name);
    // The pointer refers into the atlas and is valid only as long as the atlas lives.
    return found == _regionsByName.end() ? nullptr : &_regions[found->second];
}

void Atlas::updateRegionCoordinates() {
    for (AtlasRegion& atlasRegion : _regions) {
        const AtlasPage& page = _pages[atlasRegion.pageIndex];
        TextureRegion& region = atlasRegion.region;
        // A plain pointer: the page holds the texture, so whoever keeps a region longer than the
        // atlas must hold the texture too.
        region.texture = page.texture.get();
        region.packedWidth = static_cast<float>(atlasRegion.width);
        region.packedHeight = static_cast<float>(atlasRegion.height);
        region.originalWidth = static_cast<float>(atlasRegion.originalWidth);
        region.originalHeight = static_cast<float>(atlasRegion.originalHeight);
        region.offsetX = static_cast<float>(atlasRegion.offsetX);
        region.offsetY = static_cast<float>(atlasRegion.offsetY);
        if (page.width <= 0 || page.height <= 0) {
            // Without a page size there is nothing to divide by; the coordinates wait for the call
            // made after the textures are loaded.
            continue;
        }
        const float pageWidth = static_cast<float>(page.width);
        const float pageHeight = static_cast<float>(page.height);
        const float u0 = static_cast<float>(atlasRegion.x) / pageWidth;
        const float v0 = static_cast<float>(atlasRegion.y) / pageHeight;
        // Stored turned counter-clockwise, the upright top edge runs up the footprint's left side.
        if (atlasRegion.rotated) {
            // Width and height swap on the page. A 40 by 20 region at (10, 30) on a 200 by 100
            // page covers 0.1 by 0.4, so its origin is (0.05, 0.7), across is (0, -0.4) and down
            // is (0.1, 0).
            const float footprintWidth = static_cast<float>(atlasRegion.height) / pageWidth;
            const float footprintHeight = static_cast<float>(atlasRegion.width) / pageHeight;
            region.originU = u0;
            region.originV = v0 + footprintHeight;
            region.acrossU = 0.0f;
            region.acrossV = -footprintHeight;
            region.downU = footprintWidth;
            region.downV = 0.0f;
        } else {
            region.originU = u0;
            region.originV = v0;
            region.acrossU = static_cast<float>(atlasRegion.width) / pageWidth;
            region.acrossV = 0.0f;
            region.downU = 0.0f;
            region.downV = static_cast<float>(atlasRegion.height) / pageHeight;
        }
    }
}

} // namespace eng
