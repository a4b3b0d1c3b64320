#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/TextureRegion.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// One page picture of a text atlas.
struct AtlasPage {
    // As the atlas names it, relative to the atlas's folder.
    std::string name;
    // The picture's path for the texture cache.
    std::string imagePath;
    // Pixels; 0 when the file does not say (the texture's size is used once loaded).
    int width = 0;
    int height = 0;
    bool nearestFilter = false;
    bool premultipliedAlpha = false;
    // Null until loadTextures(), and when the picture could not be loaded.
    RefPtr<Texture2D> texture;
};

// One named picture of a page, with its place as the atlas records it.
struct AtlasRegion {
    std::string name;
    // From a "_N" name suffix; -1 for none.
    int index = -1;
    std::size_t pageIndex = 0;
    // Top-left in the page, pixels, y down; packed size upright.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool rotated = false;
    // Texture coordinates and sizes for drawing, ready once the page size is known.
    TextureRegion region;
};

// A text atlas (the libGDX layout, 3.8 keys and the newer bounds/offsets/pma keys): pages and the
// regions packed into them.
class Atlas {
public:
    // Parses atlas text; page pictures are named relative to `imageDirectory` (ending in '/' or
    // empty). Null, with a log line naming `sourceName` and the field, when the text is malformed.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& imageDirectory,
                                        const std::string& sourceName);
    // Reads the file (through FileUtils), parses it and loads the page textures. Null (logged)
    // when the file is missing or malformed; a page picture that cannot be loaded is logged and
    // leaves its regions undrawn.
    static std::unique_ptr<Atlas> createFromFile(const std::string& path);

    // The page pictures of the atlas file that the texture cache keeps as they are (not the
    // premultiplied ones), without loading them; empty when the file is missing or malformed.
    // For reading pictures ahead of the atlas.
    static std::vector<std::string> pagePicturesOf(const std::string& path);

    // Loads each page picture through the texture cache and completes the regions' coordinates.
    void loadTextures();

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }
    // The first region of that name; null when there is none.
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    friend class AtlasParser;

    // Reads and parses the file without loading its pictures; null (logged) when missing or malformed.
    static std::unique_ptr<Atlas> readFile(const std::string& path);
    void updateRegionCoordinates();

    std::string _sourceName;
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
    std::unordered_map<std::string, std::size_t> _regionsByName;
};

} // namespace eng
