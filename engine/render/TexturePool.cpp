#include "engine/render/TexturePool.hpp"

#include "engine/render/GLStateCache.hpp"

#include <algorithm>

namespace eng {

TexturePool* TexturePool::getInstance() {
    static auto* pool = new TexturePool();
    return pool;
}

bool TexturePool::keep(unsigned int name, Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) {
    return makeRoomAndKeep({name, format, pixelsWide, pixelsHigh}, /* spare = */ false);
}

bool TexturePool::keepSpare(unsigned int name, Texture2D::PixelFormat format, int pixelsWide,
                            int pixelsHigh) {
    return makeRoomAndKeep({name, format, pixelsWide, pixelsHigh}, /* spare = */ true);
}

bool TexturePool::makeRoomAndKeep(const Kept& newcomer, bool spare) {
    const std::size_t bytes = newcomer.bytes();
    if (newcomer.name == 0 || bytes < kMinBytes || bytes > kMaxBytes) {
        return false;
    }
    while (_bytes + bytes > kMaxBytes) {
        const auto given = nextToGiveUpFor(newcomer, spare);
        if (given == _kept.end() || (!spare && given->bytes() >= bytes)) {
            return false;
        }
        deleteKept(given);
    }
    _kept.push_back(newcomer);
    _bytes += bytes;
    return true;
}

bool TexturePool::giveUpOneForSpare(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) {
    const Kept spare{0, format, pixelsWide, pixelsHigh};
    if (_bytes + spare.bytes() <= kMaxBytes) {
        return false;
    }
    const auto given = nextToGiveUpFor(spare, /* spare = */ true);
    if (given == _kept.end()) {
        return false;
    }
    deleteKept(given);
    return true;
}

std::deque<TexturePool::Kept>::iterator TexturePool::nextToGiveUpFor(const Kept& newcomer, bool spare) {
    // The smallest go first, the oldest of them: they cost the least to make again. A spare gives up
    // none of its own kind: those are the spares it joins.
    auto smallest = _kept.end();
    for (auto kept = _kept.begin(); kept != _kept.end(); ++kept) {
        const bool mayGo = !spare || !kept->is(newcomer.format, newcomer.pixelsWide, newcomer.pixelsHigh);
        if (mayGo && (smallest == _kept.end() || kept->bytes() < smallest->bytes())) {
            smallest = kept;
        }
    }
    return smallest;
}

unsigned int TexturePool::take(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) {
    // The newest first: its memory is the likeliest to be warm.
    auto found = std::find_if(_kept.rbegin(), _kept.rend(),
                              [&](const Kept& kept) { return kept.is(format, pixelsWide, pixelsHigh); });
    if (found == _kept.rend()) {
        return 0;
    }
    const unsigned int name = found->name;
    _bytes -= found->bytes();
    _kept.erase(std::next(found).base());
    return name;
}

std::size_t TexturePool::countOf(Texture2D::PixelFormat format, int pixelsWide, int pixelsHigh) const {
    return static_cast<std::size_t>(std::count_if(_kept.begin(), _kept.end(), [&](const Kept& kept) {
        return kept.is(format, pixelsWide, pixelsHigh);
    }));
}

void TexturePool::deleteKept(std::deque<Kept>::iterator kept) {
    GLStateCache::forgetTexture(kept->name);
    glDeleteTextures(1, &kept->name);
    _bytes -= kept->bytes();
    _kept.erase(kept);
}

void TexturePool::clear() {
    while (!_kept.empty()) {
        deleteKept(_kept.begin());
    }
}

void TexturePool::forget() {
    _kept.clear();
    _bytes = 0;
}

} // namespace eng
