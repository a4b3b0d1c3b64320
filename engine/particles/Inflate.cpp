/*
 * Inflates a buffer with zlib, one fixed-size chunk at a time, into a string bounded by the
 * caller's limit. Output is returned only once zlib reports the end of the stream.
 */
#include "engine/particles/Inflate.hpp"

#include <limits>
#include <zlib.h>

namespace eng {

namespace {
// Window of 2^15 bytes; adding 32 makes zlib recognise both gzip and zlib headers.
constexpr int kWindowBitsDetectHeader = 15 + 32;
constexpr std::size_t kChunkBytes = 64 * 1024;

// Owns the zlib stream so that every way out ends it.
class InflateStream {
public:
    InflateStream() { _ready = inflateInit2(&_stream, kWindowBitsDetectHeader) == Z_OK; }
    ~InflateStream() {
        if (_ready) {
            inflateEnd(&_stream);
        }
    }
    // A copy would end the same zlib state twice.
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    bool isReady() const { return _ready; }
    z_stream& get() { return _stream; }

private:
    // Zeroed before inflateInit2 reads it, which selects zlib's default allocators.
    z_stream _stream{};
    bool _ready = false;
};
} // namespace

std::optional<std::string> inflateBytes(const std::string& compressed, std::size_t maxBytes) {
    InflateStream stream;
    // avail_in is a uInt, so a larger size would lose its high bits in the cast below.
    if (!stream.isReady() || compressed.empty() || compressed.size() > std::numeric_limits<uInt>::max()) {
        return std::nullopt;
    }
    z_stream& z = stream.get();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());

    std::string output;
    char chunk[kChunkBytes];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        // With truncated input a later call can make no progress and returns Z_BUF_ERROR, which
        // ends in no result.
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return std::nullopt;
        }
        const std::size_t produced = sizeof chunk - z.avail_out;
        // Checked before appending, so the output never grows past maxBytes.
        if (output.size() + produced > maxBytes) {
            return std::nullopt;
        }
        output.append(chunk, produced);
    }
    return output;
}

} // namespace eng
