#pragma once

#include "engine/render/Texture2D.hpp"

#include <cstddef>
#include <deque>

namespace eng {

// The GL names of released textures, kept with their storage for the next texture of the same size
// and format: new storage is cleared by the driver, which costs a software renderer 3 ms for a
// 2048 x 1024 atlas. Only large textures are kept, within a bound of memory; the smallest, which cost
// the least to make again, are given up first. Spares made ahead for a known need are kept beside
// them, within a bound of their own, until taken.
class TexturePool {
public:
    // Smaller textures are made about as fast as they are found.
    static constexpr std::size_t kMinBytes = std::size_t{1} << 20;
    // Four step atlases of 2048 x 1024 RGBA: enough that the pictures of the photo and eating steps
    // leave two for the next play's first steps, which free none.
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;
    // Spares: those of the first steps' atlases and the one 2048 x 2048 atlas made while the loading
    // bar fills, or later the eating step's four screen-sized drawing textures.
    static constexpr std::size_t kMaxSpareBytes = std::size_t{32} << 20;

    static TexturePool* getInstance();

    // Keeps the name of a released texture, making room by giving up smaller ones; false when it is
    // not kept (too small, or no larger than any kept when the pool is full), and the caller deletes it.
    bool keep(unsigned int name, Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh);
    // Keeps a texture made ahead for a need known to come, beside the released ones and within a
    // bound of its own, so that a spare never displaces them nor they it; false when it is not kept
    // (too small, or no room left for spares), and the caller deletes it.
    bool keepSpare(unsigned int name, Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh);
    // A kept name of the size and format, now the caller's (storage as left, content undefined);
    // 0 when none is kept.
    unsigned int take(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh);
    std::size_t countOf(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) const;
    // Deletes the kept textures; the context they belong to must be current.
    void clear();
    // Drops the kept names without deleting them: their context is gone, and they with it.
    void forget();
    std::size_t getTextureCount() const { return _kept.size(); }
    std::size_t getMemoryBytes() const { return _bytes + _spareBytes; }

private:
    struct Kept {
        unsigned int name;
        Texture2D::PixelFormat format;
        int pixelsWide;
        int pixelsHigh;
        bool spare;

        bool is(Texture2D::PixelFormat f, int w, int h) const {
            return format == f && pixelsWide == w && pixelsHigh == h;
        }
        std::size_t bytes() const { return Texture2D::memoryBytesOf(format, pixelsWide, pixelsHigh); }
    };

    TexturePool() = default;
    // Drops the entry, its name now someone else's.
    void forgetKept(std::deque<Kept>::iterator kept);
    void deleteKept(std::deque<Kept>::iterator kept);

    // Oldest first.
    std::deque<Kept> _kept;
    // Of the released ones, and of the spares.
    std::size_t _bytes = 0;
    std::size_t _spareBytes = 0;
};

} // namespace eng
