/*
 * Looks for an effect's picture under one cache key, trying the named file first, then a texture
 * already cached, then the image data embedded in the config. A named file that exists but yields
 * no texture falls through to the later sources.
 */
#include "engine/particles/ParticleTexture.hpp"

#include "engine/base/Log.hpp"
#include "engine/particles/EmbeddedImage.hpp"
#include "engine/particles/ParticleConfig.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

namespace {
// An effect without a texture name keys its embedded picture by its own path.
std::string cacheKey(const ParticleConfig& config, const std::string& effectPath) {
    // For fx/fire.plist naming spark.png the key is fx/spark.png; no separator is added here, so
    // directoryOf() has to supply it.
    return config.textureFileName.empty() ? effectPath
                                          : FileUtils::directoryOf(effectPath) + config.textureFileName;
}

Texture2D* decodeEmbedded(const ParticleConfig& config, const std::string& effectPath,
                          const std::string& key) {
    const std::optional<std::string> png = EmbeddedImage::decode(config.textureImageData, effectPath);
    if (!png) {
        return nullptr;
    }
    const Image* image =
        Image::createWithPngData(reinterpret_cast<const std::uint8_t*>(png->data()), png->size(), effectPath);
    // Cached under the key that load() looks up, so the next load of this effect finds it without
    // decoding again.
    return image ? TextureCache::getInstance()->addImage(image, key) : nullptr;
}
} // namespace

Texture2D* ParticleTexture::load(const ParticleConfig& config, const std::string& effectPath) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string key = cacheKey(config, effectPath);
    if (!config.textureFileName.empty() && FileUtils::getInstance()->isFileExist(key)) {
        if (Texture2D* texture = cache->addImage(key)) {
            return texture;
        }
    }
    // Must come before the decoding, and also serves a named picture that is cached but has no
    // file.
    if (Texture2D* cached = cache->getTextureForKey(key)) {
        return cached;
    }
    if (config.textureImageData.empty()) {
        log("ParticleSystem: %s: no texture: textureFileName \"%s\" gives no picture beside it and there is "
            "no textureImageData",
            effectPath.c_str(), config.textureFileName.c_str());
        return nullptr;
    }
    return decodeEmbedded(config, effectPath, key);
}

} // namespace eng
