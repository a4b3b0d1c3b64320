#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>

namespace eng {

class Value;

// Sprite frames by name, read from plist atlases (formats 0 to 3 as texture packers write them).
// Names are looked up exactly as the atlas spells them, extension included. A name defined by two
// atlases is logged and the later one wins.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Reads the atlas (resolved through FileUtils) and its texture: metadata textureFileName,
    // else realTextureFileName, beside the plist; without either, the plist's name with ".png".
    // A file already loaded is not read again. False (logged) when the plist or its texture is
    // missing or malformed; bad single frames are logged and skipped.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture file given (resolved through FileUtils).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // Retains the frame under the name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Borrowed; null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    // Removes the frames (and aliases) the atlas defined, unless another atlas redefined them.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames that only the cache retains.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string atlas;
    };

    SpriteFrameCache() = default;
    std::string atlasKey(const std::string& plist) const;
    bool loadAtlas(const std::string& plistPath, const Value& root, const std::string& textureFile);
    void insertFrame(SpriteFrame* frame, const std::string& name, const std::string& atlas);

    std::unordered_map<std::string, Entry> _frames;
    std::set<std::string> _loadedAtlases;
};

} // namespace eng
