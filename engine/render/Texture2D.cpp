/*
 * Uploads pixels into GL textures and recycles texture names through the TexturePool. An image
 * goes through initWithImage, which settles format and alpha, and on to initWithData, which checks
 * the size, gives up the old name and has bindStorage take a pooled name or generate one. Uploads
 * and parameter changes first bind the texture to kUploadUnit through GLStateCache. The name, size
 * and format fields describe one piece of storage and must agree, since releaseName files the name
 * in the pool under them.
 */
#include "engine/render/Texture2D.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PremultipliedAlpha.hpp"
#include "engine/render/TexturePool.hpp"

#include <vector>

namespace eng {

namespace {

// The unit uploads and parameter changes use, so that drawing units keep their bindings.
constexpr int kUploadUnit = 0;

struct GLFormat {
    GLenum format;
    GLenum type;
};

GLFormat glFormatOf(Texture2D::PixelFormat format) {
    switch (format) {
    case Texture2D::PixelFormat::RGBA8888:
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    case Texture2D::PixelFormat::RGB888:
        return {GL_RGB, GL_UNSIGNED_BYTE};
    case Texture2D::PixelFormat::RGB565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    }
    // A value outside the enumerators is treated as RGBA8888, matching the 32 bits that
    // bitsPerPixel returns for it.
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

} // namespace

Texture2D* Texture2D::createWithImage(const Image* image) {
    return makeAutoreleased<Texture2D>(&Texture2D::initWithImage, image);
}

Texture2D* Texture2D::createWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                                     bool premultipliedAlpha) {
    return makeAutoreleased<Texture2D>(&Texture2D::initWithData, data, format, pixelsWide, pixelsHigh,
                                       premultipliedAlpha);
}

bool Texture2D::reserveSpares(PixelFormat format, int pixelsWide, int pixelsHigh, std::size_t count) {
    TexturePool* pool = TexturePool::getInstance();
    // The count takes in released textures as well as spares: with one match kept and a count of
    // 3, two are made.
    for (std::size_t kept = pool->countOf(format, pixelsWide, pixelsHigh); kept < count;) {
        auto* spare = new Texture2D();
        // Drawing from the pool here would take out one of the textures being counted, and the
        // count would never grow.
        const bool made = spare->bindStorage(nullptr, format, pixelsWide, pixelsHigh, /* fromPool = */ false);
        // The name is handed over as a spare before the release; the destructor then finds _name
        // zero and does not offer it again as a released texture.
        spare->releaseName(/* spare = */ true);
        spare->release();
        const std::size_t before = kept;
        kept = pool->countOf(format, pixelsWide, pixelsHigh);
        // No growth means the pool refused the spare and it was deleted. Without this exit the
        // loop would make and delete textures forever.
        if (!made || kept <= before) {
            return false;
        }
    }
    return true;
}

Texture2D::~Texture2D() {
    releaseName();
}

void Texture2D::releaseName(bool spare) {
    if (_name == 0) {
        return;
    }
    // GL may hand out a deleted name again, so GLStateCache has to drop it before it is pooled or
    // deleted.
    GLStateCache::forgetTexture(_name);
    TexturePool* pool = TexturePool::getInstance();
    if (!(spare ? pool->keepSpare(_name, _format, _pixelsWide, _pixelsHigh)
                : pool->keep(_name, _format, _pixelsWide, _pixelsHigh))) {
        glDeleteTextures(1, &_name);
    }
    // Zero marks the name as given up, which makes a second call do nothing.
    _name = 0;
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image) {
        log("Texture2D: no image to upload");
        return false;
    }
    if (!image->hasAlpha()) {
        return initWithData(image->getData().data(), PixelFormat::RGB888, image->getWidth(),
                            image->getHeight(), false);
    }
    if (image->hasPremultipliedAlpha()) {
        return initWithData(image->getData().data(), PixelFormat::RGBA8888, image->getWidth(),
                            image->getHeight(), true);
    }
    // The premultiplied copy only has to outlive the call, as GL copies the pixels before the
    // upload returns.
    const std::vector<std::uint8_t> pixels = premultipliedRgba(image->getData());
    return initWithData(pixels.data(), PixelFormat::RGBA8888, image->getWidth(), image->getHeight(), true);
}

bool Texture2D::initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                             bool premultipliedAlpha) {
    // Starts at zero because a query without a context leaves it unwritten, which the next check
    // relies on.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize <= 0) {
        log("Texture2D: no current GL context");
        return false;
    }
    // Checked before releaseName, so a rejected size leaves the texture as it was.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > maxSize || pixelsHigh > maxSize) {
        log("Texture2D: size %dx%d is outside 1..%d", pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    // The old name may go into the pool and, if the new size and format are the same, come
    // straight back from bindStorage.
    releaseName();
    if (!bindStorage(data, format, pixelsWide, pixelsHigh, /* fromPool = */ true)) {
        return false;
    }
    // RGB888 and RGB565 store no alpha, so the flag is dropped for them whatever the caller
    // passed.
    _premultipliedAlpha = premultipliedAlpha && format == PixelFormat::RGBA8888;
    // Set on every init, since a pooled name still carries the parameters of its last owner,
    // nearest filtering for instance. These calls act on the binding bindStorage left.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(GL_LINEAR);
    return true;
}

bool Texture2D::bindStorage(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                            bool fromPool) {
    _name = fromPool ? TexturePool::getInstance()->take(format, pixelsWide, pixelsHigh) : 0;
    const bool reused = _name != 0;
    if (!reused) {
        glGenTextures(1, &_name);
    }
    if (_name == 0) {
        log("Texture2D: glGenTextures failed");
        return false;
    }
    // Recorded before any upload, because updateWithData reads _format.
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _format = format;
    GLStateCache::bindTexture(kUploadUnit, _name);
    // Pooled storage already has the right size and format, so only its content is replaced; with
    // null data the former owner's pixels stay in it.
    if (reused) {
        if (data) {
            updateWithData(data, 0, 0, pixelsWide, pixelsHigh);
        }
        return true;
    }
    // Rows are tightly packed. With GL's default alignment of 4, an RGB888 row of 3 pixels would
    // be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLFormat gl = glFormatOf(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), pixelsWide, pixelsHigh, 0, gl.format,
                 gl.type, data);
    return true;
}

// The rectangle must lie within the storage, and data must hold rows of exactly `width` pixels
// without padding.
void Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    GLStateCache::bindTexture(kUploadUnit, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLFormat gl = glFormatOf(_format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, gl.format, gl.type, data);
}

int Texture2D::bitsPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return 32;
    case PixelFormat::RGB888:
        return 24;
    case PixelFormat::RGB565:
        return 16;
    }
    return 32;
}

std::size_t Texture2D::memoryBytesOf(PixelFormat format, int pixelsWide, int pixelsHigh) {
    // Widening first keeps the product out of int, which 8192 x 8192 x 32 would overflow. A 2048 x
    // 1024 RGBA8888 texture gives 8388608 bytes, or 8 MB.
    return static_cast<std::size_t>(pixelsWide) * pixelsHigh * bitsPerPixel(format) / 8;
}

std::size_t Texture2D::getMemoryBytes() const {
    return memoryBytesOf(_format, _pixelsWide, _pixelsHigh);
}

void Texture2D::setAntiAliasTexParameters() {
    setFilter(GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
    setFilter(GL_NEAREST);
}

// Only level 0 is ever uploaded, so the minifying filter must be one without mipmaps; GL's default
// would leave the texture incomplete.
void Texture2D::setFilter(GLint filter) {
    _antiAliased = filter == GL_LINEAR;
    GLStateCache::bindTexture(kUploadUnit, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace eng
