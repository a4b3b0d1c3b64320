/*
 * Keeps sprite frames by name and remembers which atlas each came from. Loading an atlas resolves
 * its path to a key, reads the plist, gets the texture, then stores one entry for each usable
 * frame and for each of its aliases. The frame map and the set of loaded atlases must agree on
 * that key, because removal by file and the check for a repeated load both compare it.
 */
#include "engine/render/SpriteFrameCache.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"
#include "engine/render/AtlasPlist.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

namespace {

// A dot counts as an extension only after the last slash: "ui/hero.plist" becomes "ui/hero.png",
// while "v1.2/hero" keeps its folder and becomes "v1.2/hero.png".
std::string withPngExtension(const std::string& plist) {
    const std::size_t dot = plist.find_last_of('.');
    const std::size_t slash = plist.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

// The texture file the atlas names, beside the plist; the first candidate that exists.
std::string atlasTexturePath(const std::string& plistPath, const AtlasDefinition& atlas) {
    const std::string folder = FileUtils::directoryOf(plistPath);
    for (const std::string& name : {atlas.textureFile, atlas.realTextureFile}) {
        if (!name.empty() && FileUtils::getInstance()->isFileExist(folder + name)) {
            return folder + name;
        }
    }
    if (atlas.textureFile.empty() && atlas.realTextureFile.empty()) {
        return withPngExtension(plistPath);
    }
    // The atlas names a texture but none was found beside the plist. The preferred name is still
    // returned, so that the load fails later with a path worth logging.
    return folder + (atlas.textureFile.empty() ? atlas.realTextureFile : atlas.textureFile);
}

// Straight pictures go through the texture cache's own loading. Premultiplied ones are loaded
// here, because the image has to be marked before it is uploaded.
Texture2D* loadAtlasTexture(const std::string& textureFile, bool premultipliedAlpha) {
    TextureCache* textures = TextureCache::getInstance();
    if (!premultipliedAlpha) {
        return textures->addImage(textureFile);
    }
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(textureFile);
    // Lookup and insertion both use the full path as key, so atlases that share a picture share
    // its texture.
    if (Texture2D* cached = textures->getTextureForKey(fullPath)) {
        return cached;
    }
    // The packer premultiplied the picture already; upload it as it is.
    const Image* straight = fullPath.empty() ? nullptr : Image::createWithFile(fullPath);
    if (!straight) {
        log("SpriteFrameCache: texture %s not found or unreadable", textureFile.c_str());
        return nullptr;
    }
    // The same pixels are wrapped again with the premultiplied flag set. Texture2D::initWithImage
    // would otherwise multiply the colours by alpha a second time and darken soft edges.
    const Image* image = Image::createWithPixels(straight->getData(), straight->getWidth(),
                                                 straight->getHeight(), straight->getFormat(), true);
    return textures->addImage(image, fullPath);
}

// The rect keeps its upright size, so a turned frame swaps width and height before the test. A
// 30x50 frame at x = 60 fits a 100 pixel wide texture upright (90) but not turned (110). Touching
// the far edge is allowed.
bool fitsTexture(const AtlasFrameDefinition& frame, const Texture2D* texture) {
    const float footprintWidth = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    const float footprintHeight = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    return frame.rect.origin.x >= 0.0f && frame.rect.origin.y >= 0.0f &&
           frame.rect.origin.x + footprintWidth <= static_cast<float>(texture->getPixelsWide()) &&
           frame.rect.origin.y + footprintHeight <= static_cast<float>(texture->getPixelsHigh());
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Made on the first call and never deleted, so no frame or texture is released by a static
    // destructor after the GL context has gone.
    static auto* cache = new SpriteFrameCache();
    return cache;
}

// An unresolved name stands for itself, so the lookups still have a key to work with.
std::string SpriteFrameCache::atlasKey(const std::string& plist) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    return fullPath.empty() ? plist : fullPath;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string key = atlasKey(plist);
    // The plist alone decides: a repeated call returns true whatever texture file it names.
    if (_loadedAtlases.count(key)) {
        return true;
    }
    Value root;
    if (!PlistReader::readFile(key, root)) {
        log("SpriteFrameCache: atlas %s not loaded", plist.c_str());
        MissingContent::note(MissingContent::Kind::Atlas, plist);
        return false;
    }
    return loadAtlas(key, root, textureFile);
}

// The texture is fetched before any frame is stored, so a failed load leaves the frame map as it
// was. A texture file given by the caller takes precedence over the names in the atlas.
bool SpriteFrameCache::loadAtlas(const std::string& plistPath, const Value& root,
                                 const std::string& textureFile) {
    const std::optional<AtlasDefinition> atlas = AtlasPlist::read(root, plistPath);
    if (!atlas) {
        return false;
    }
    const std::string texturePath = textureFile.empty() ? atlasTexturePath(plistPath, *atlas) : textureFile;
    Texture2D* texture = loadAtlasTexture(texturePath, atlas->premultipliedAlpha);
    if (!texture) {
        log("SpriteFrameCache: %s: texture %s missing or unreadable; no frames added", plistPath.c_str(),
            texturePath.c_str());
        return false;
    }
    for (const AtlasFrameDefinition& definition : atlas->frames) {
        if (!fitsTexture(definition, texture)) {
            log("SpriteFrameCache: %s: frame %s: field frame lies outside the %dx%d texture; frame skipped",
                plistPath.c_str(), definition.name.c_str(), texture->getPixelsWide(),
                texture->getPixelsHigh());
            continue;
        }
        // A null texture is the only input init refuses, and that was ruled out above, so the
        // frame is used without a check.
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, definition.rect, definition.rotated,
                                                            definition.offset, definition.originalSize);
        if (definition.anchorPoint) {
            frame->setAnchorPoint(*definition.anchorPoint);
        }
        insertFrame(frame, definition.name, plistPath);
        // Aliases share the one frame object, each entry holding its own reference;
        // removeUnusedSpriteFrames counts on this.
        for (const std::string& alias : definition.aliases) {
            insertFrame(frame, alias, plistPath);
        }
    }
    // Marked only now, so that an atlas that failed can be tried again. Skipped frames do not
    // prevent the mark.
    _loadedAtlases.insert(plistPath);
    return true;
}

// The entry takes over the later atlas as its owner, so removing the earlier atlas leaves it in
// place. A name repeated within one atlas is replaced without a log line.
void SpriteFrameCache::insertFrame(SpriteFrame* frame, const std::string& name, const std::string& atlas) {
    auto found = _frames.find(name);
    if (found != _frames.end() && found->second.atlas != atlas) {
        log("SpriteFrameCache: frame %s of %s is defined again by %s; the later one is used", name.c_str(),
            found->second.atlas.c_str(), atlas.c_str());
    }
    _frames[name] = Entry{frame, atlas};
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedAtlases.count(atlasKey(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        // Stored without an owning atlas. It replaces an entry of the same name silently, and
        // unloading the atlas that defined that entry no longer affects the name.
        _frames[name] = Entry{frame, ""};
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = atlasKey(plist);
    for (auto it = _frames.begin(); it != _frames.end();) {
        it = it->second.atlas == key ? _frames.erase(it) : std::next(it);
    }
    _loadedAtlases.erase(key);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A frame listed under several aliases is unused when only those entries retain it.
    std::unordered_map<const SpriteFrame*, unsigned int> cacheReferences;
    for (const auto& [name, entry] : _frames) {
        ++cacheReferences[entry.frame.get()];
    }
    std::set<const SpriteFrame*> unused;
    for (const auto& [frame, references] : cacheReferences) {
        // Example: a frame stored under a name and one alias has 2 cache references. A count of 2
        // means nobody else holds it; a sprite holding it makes the count 3 and it stays.
        if (frame->getReferenceCount() == references) {
            unused.insert(frame);
        }
    }
    // Erasing starts only after all frames are judged, since each erased entry lowers the
    // reference count being compared.
    for (auto it = _frames.begin(); it != _frames.end();) {
        it = unused.count(it->second.frame.get()) ? _frames.erase(it) : std::next(it);
    }
    // An atlas with no entry left is forgotten too, otherwise adding it again would return early
    // and bring no frames back.
    std::set<std::string> atlasesInUse;
    for (const auto& [name, entry] : _frames) {
        atlasesInUse.insert(entry.atlas);
    }
    for (auto it = _loadedAtlases.begin(); it != _loadedAtlases.end();) {
        it = atlasesInUse.count(*it) ? std::next(it) : _loadedAtlases.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedAtlases.clear();
}

} // namespace eng
