#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Straight-alpha RGBA pixels turned premultiplied (each colour channel times alpha / 255, rounded
// to nearest), as textures made from images hold them.
std::vector<std::uint8_t> premultipliedRgba(const std::vector<std::uint8_t>& straight);

} // namespace eng
