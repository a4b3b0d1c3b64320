#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// The image file an effect carries inside itself: base64 of its gzip- or zlib-compressed bytes.
class EmbeddedImage {
public:
    // Bound on the inflated file, against corrupt or hostile lengths.
    static constexpr std::size_t kMaxImageBytes = 16u * 1024u * 1024u;

    // The PNG file bytes, or nothing with a log line naming the source when the data is not
    // base64, does not inflate, or is not a PNG (older exports hold TIFF: convert those to PNG).
    static std::optional<std::string> decode(const std::string& base64, const std::string& sourceName);
};

} // namespace eng
