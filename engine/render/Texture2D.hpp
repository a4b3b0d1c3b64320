#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/Size.hpp"

#include <cstddef>
#include <cstdint>

namespace eng {

class Image;

// A GL texture and what the engine knows about it. Row 0 of the data is texture coordinate v = 0,
// which sprites show at the top. Textures made from images hold premultiplied alpha.
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGB565 };

    // Uploads the image, premultiplying straight alpha. Autoreleased; null (logged) on failure.
    static Texture2D* createWithImage(const Image* image);
    // Uploads raw pixels (rows of pixelsWide, 1-byte aligned; RGB565 as 16-bit words) or leaves the
    // content undefined when data is null. Autoreleased; null (logged) on failure.
    static Texture2D* createWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                                     bool premultipliedAlpha);
    // Makes textures of the size and format until the TexturePool keeps `count` of them, so that the
    // next ones made cost no allocation; the pool keeps them beside the released ones
    // (TexturePool::keepSpare). For frames that can afford it; false when the pool keeps no more of them.
    static bool reserveSpares(PixelFormat format, int pixelsWide, int pixelsHigh, std::size_t count);
    // Released, the texture's name and storage go to the TexturePool when it keeps them.
    ~Texture2D() override;

    bool initWithImage(const Image* image);
    bool initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                      bool premultipliedAlpha);
    // Replaces a rectangle of the content (x, y from row 0), data in the texture's format.
    void updateWithData(const void* data, int x, int y, int width, int height);

    unsigned int getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // In points; one texel is one point.
    Size getContentSize() const { return {static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)}; }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    bool hasAlpha() const { return _format == PixelFormat::RGBA8888; }
    // Bytes of texture memory the content takes.
    std::size_t getMemoryBytes() const;
    static int bitsPerPixel(PixelFormat format);
    static std::size_t memoryBytesOf(PixelFormat format, int pixelsWide, int pixelsHigh);

    // Linear (smooth) or nearest (pixelated) sampling; textures start linear.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAliased() const { return _antiAliased; }

protected:
    friend struct AutoreleaseAccess;
    Texture2D() = default;

private:
    // Gives the GL name up: to the pool (as a spare made ahead, or as a released texture), or deleted.
    void releaseName(bool spare = false);
    // Binds a name with storage of the size and format holding the data (when not null): a name
    // from the pool when one is kept there, which needs no allocation.
    bool bindStorage(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh, bool fromPool);
    void setFilter(int filter);

    unsigned int _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _premultipliedAlpha = false;
    bool _antiAliased = true;
};

} // namespace eng
