#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

#include <cstddef>
#include <map>
#include <string>

namespace eng {

class Image;

// Textures by key: the full path of the picture file, or the key an image was added under. The
// cache retains what it holds; a texture nobody else retains is "unused".
class TextureCache {
public:
    static TextureCache* getInstance();

    // The picture's texture, loaded on first request (resolved through FileUtils). Borrowed; null
    // (logged) when the file is missing or not a readable PNG.
    Texture2D* addImage(const std::string& filename);
    // Uploads the image under the key as given, unless the key is cached already. Borrowed; null
    // (logged) on failure.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Caches a texture made elsewhere under the key, unless the key is cached already; the cached
    // one is returned. Borrowed.
    Texture2D* addTexture(Texture2D* texture, const std::string& key);
    // Null when nothing is cached under the key (a file name is also tried as its full path).
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key the texture is cached under, or "".
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture that only the cache retains.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

    // One line per texture, sorted by key, then a total:
    // "<key>" rc=<references> id=<GL name> <w> x <h> @ <bits> bpp => <KB> KB
    // TextureCache: <n> textures, <KB> KB in total
    std::string getCachedTextureInfo() const;

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>>::const_iterator find(const std::string& key) const;

    std::map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace eng
