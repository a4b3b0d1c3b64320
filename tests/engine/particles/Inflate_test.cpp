/*
 * Packs a known string with zlib and checks that eng::inflateBytes restores it from a gzip and
 * from a zlib stream, then runs a table of inputs that must come back as an empty optional. The
 * accepted calls pass the exact original size as the limit, so they sit right on the bound that
 * one refused row undercuts by a byte.
 */
#include "engine/particles/Inflate.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// For deflateInit2, adding 16 to the window bits selects the gzip wrapper, and a negative value
// leaves out header and trailer.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kZlibWindowBits = 15;
constexpr int kRawDeflateWindowBits = -15;

std::string deflateWith(const std::string& data, int windowBits) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The buffer never grows, so one Z_FINISH call must fit everything to reach Z_STREAM_END.
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST(Inflate, ReadsGzipAndZlibAndRefusesWhatIsBrokenOrTooBig) {
    const std::string original(300000, 'p');
    const std::string gzip = deflateWith(original, kGzipWindowBits);
    EXPECT_EQ(eng::inflateBytes(gzip, original.size()), original);
    EXPECT_EQ(eng::inflateBytes(deflateWith(original, kZlibWindowBits), original.size()), original);

    std::string flipped = gzip;
    // XOR with a non-zero value always changes the byte while the length stays the same.
    flipped[flipped.size() / 2] ^= 0x5A;
    const struct {
        const char* name;
        std::string data;
        std::size_t maxBytes;
    } refused[] = {
        {"empty", "", 100},
        {"raw deflate has no header", deflateWith(original, kRawDeflateWindowBits), original.size()},
        {"truncated", gzip.substr(0, gzip.size() / 2), original.size()},
        {"corrupt", flipped, original.size()},
        {"inflates past the bound", gzip, original.size() - 1},
        {"not compressed", "plain text that is no stream", 100},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(eng::inflateBytes(c.data, c.maxBytes).has_value()) << c.name;
    }
}

} // namespace
