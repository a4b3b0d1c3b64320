#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// Inflates gzip or zlib data (told apart by their headers). Nothing when the data is corrupt,
// truncated, or would inflate to more than maxBytes.
std::optional<std::string> inflateBytes(const std::string& compressed, std::size_t maxBytes);

} // namespace eng
