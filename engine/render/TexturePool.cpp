/*
 * Holds GL names with their storage in one deque, where take looks for an exact match of size and
 * format. Released textures enter through keep and spares through keepSpare, each counted in a
 * byte total of its own. The pool owns a name from the moment either returns true until take hands
 * it out or deleteKept deletes it.
 */
#include "engine/render/TexturePool.hpp"

#include "engine/render/GLStateCache.hpp"

#include <algorithm>

namespace eng {

TexturePool* TexturePool::getInstance() {
    static auto* pool = new TexturePool();
    return pool;
}

bool TexturePool::keep(unsigned int name, Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) {
    const std::size_t bytes = Texture2D::memoryBytesOf(format, pixelsWide, pixelsHigh);
    if (name == 0 || bytes < kMinBytes || bytes > kMaxBytes) {
        return false;
    }
    // A full pool of four 8 MB textures gives up the two oldest for one of 16 MB, but refuses
    // another of 8 MB. Since bytes alone fits the bound, the loop runs only while a released
    // texture is kept, so `smallest` is always found.
    while (_bytes + bytes > kMaxBytes) {
        // The smallest go first, the oldest of them: they cost the least to make again.
        auto smallest = _kept.end();
        for (auto kept = _kept.begin(); kept != _kept.end(); ++kept) {
            if (!kept->spare && (smallest == _kept.end() || kept->bytes() < smallest->bytes())) {
                smallest = kept;
            }
        }
        if (smallest->bytes() >= bytes) {
            return false;
        }
        deleteKept(smallest);
    }
    _kept.push_back({name, format, pixelsWide, pixelsHigh, /* spare = */ false});
    _bytes += bytes;
    return true;
}

bool TexturePool::keepSpare(unsigned int name, Texture2D::PixelFormat format, int pixelsWide,
                            int pixelsHigh) {
    const std::size_t bytes = Texture2D::memoryBytesOf(format, pixelsWide, pixelsHigh);
    // Nothing is evicted for a spare; it fits in the room left or is refused.
    if (name == 0 || bytes < kMinBytes || _spareBytes + bytes > kMaxSpareBytes) {
        return false;
    }
    _kept.push_back({name, format, pixelsWide, pixelsHigh, /* spare = */ true});
    _spareBytes += bytes;
    return true;
}

unsigned int TexturePool::take(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) {
    // The newest first: its memory is the likeliest to be warm.
    auto found = std::find_if(_kept.rbegin(), _kept.rend(),
                              [&](const Kept& kept) { return kept.is(format, pixelsWide, pixelsHigh); });
    if (found == _kept.rend()) {
        return 0;
    }
    const unsigned int name = found->name;
    // A reverse iterator's base is one element further on, so stepping once first yields the entry
    // found.
    forgetKept(std::next(found).base());
    return name;
}

std::size_t TexturePool::countOf(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) const {
    return static_cast<std::size_t>(std::count_if(_kept.begin(), _kept.end(), [&](const Kept& kept) {
        return kept.is(format, pixelsWide, pixelsHigh);
    }));
}

void TexturePool::forgetKept(std::deque<Kept>::iterator kept) {
    (kept->spare ? _spareBytes : _bytes) -= kept->bytes();
    _kept.erase(kept);
}

void TexturePool::deleteKept(std::deque<Kept>::iterator kept) {
    GLStateCache::forgetTexture(kept->name);
    glDeleteTextures(1, &kept->name);
    // Comes last, as the erase ends the entry whose name the GL calls use.
    forgetKept(kept);
}

void TexturePool::clear() {
    while (!_kept.empty()) {
        deleteKept(_kept.begin());
    }
}

void TexturePool::forget() {
    _kept.clear();
    // The totals are reset by hand because clearing the deque bypasses forgetKept.
    _bytes = 0;
    _spareBytes = 0;
}

} // namespace eng
