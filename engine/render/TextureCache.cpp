/*
 * Keeps textures in one map and hands out borrowed pointers to them. Loading by file name resolves
 * the full path, decodes the file and passes the image to the keyed overload, which uploads it and
 * stores it through addTexture. Each entry holds one reference, so a pointer stays valid after its
 * entry is removed only if someone else retains the texture.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"

#include <cstdio>

namespace eng {

namespace {
constexpr std::size_t kBytesPerKilobyte = 1024;
}

TextureCache* TextureCache::getInstance() {
    // Never deleted, so static destruction at exit releases no textures, at a time when the GL
    // context may be gone.
    static auto* cache = new TextureCache();
    return cache;
}

std::map<std::string, RefPtr<Texture2D>>::const_iterator TextureCache::find(const std::string& key) const {
    auto found = _textures.find(key);
    // The key is tried as given first, so a direct hit needs no path lookup.
    if (found == _textures.end() && !key.empty()) {
        const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
        if (!fullPath.empty()) {
            found = _textures.find(fullPath);
        }
    }
    return found;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("TextureCache: picture %s not found", filename.c_str());
        MissingContent::note(MissingContent::Kind::Picture, filename);
        return nullptr;
    }
    // The overload below checks the key too, but only after the file would have been read and
    // decoded.
    if (auto found = _textures.find(fullPath); found != _textures.end()) {
        return found->second.get();
    }
    Image* image = Image::createWithFile(fullPath);
    return image ? addImage(image, fullPath) : nullptr;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    // Matches the exact key only, unlike find: an image added as "a.png" gets its own entry even
    // if that file is cached under its full path.
    if (auto found = _textures.find(key); found != _textures.end()) {
        return found->second.get();
    }
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        log("TextureCache: cannot make a texture for %s", key.c_str());
        return nullptr;
    }
    return addTexture(texture, key);
}

Texture2D* TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    // An existing entry is left in place, so the result may differ from the texture passed in. The
    // texture must not be null, as removeUnusedTextures and the report dereference every entry.
    return _textures.emplace(key, texture).first->second.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = find(key);
    return found == _textures.end() ? nullptr : found->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, cached] : _textures) {
        if (cached.get() == texture) {
            return key;
        }
    }
    return "";
}

void TextureCache::removeTexture(const Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            // The erase invalidates the iterator, so the loop must end here.
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = find(key);
    if (found != _textures.end()) {
        _textures.erase(found);
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference. Erasing it destroys the texture, whose
        // destructor offers the name to the TexturePool.
        it = it->second->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string report;
    std::size_t totalBytes = 0;
    // Holds only the numeric part of a line; keys can be of any length and are appended to the
    // string separately.
    char line[128];
    for (const auto& [key, texture] : _textures) {
        const std::size_t bytes = texture->getMemoryBytes();
        totalBytes += bytes;
        // Starts with the quote that closes the key. A 1024 x 512 RGBA8888 texture reports 32 bpp
        // and 2048 KB.
        std::snprintf(line, sizeof(line), "\" rc=%u id=%u %d x %d @ %d bpp => %zu KB\n",
                      texture->getReferenceCount(), texture->getName(), texture->getPixelsWide(),
                      texture->getPixelsHigh(), Texture2D::bitsPerPixel(texture->getPixelFormat()),
                      bytes / kBytesPerKilobyte);
        report += "\"" + key + line;
    }
    // Divides the summed bytes, so the total can exceed the sum of the lines: two textures of 1536
    // bytes show 1 KB each but 3 KB together.
    std::snprintf(line, sizeof(line), "TextureCache: %zu textures, %zu KB in total\n", _textures.size(),
                  totalBytes / kBytesPerKilobyte);
    return report + line;
}

} // namespace eng
