#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Straight-alpha RGBA pixels turned premultiplied (each colour channel times alpha / 255, rounded
// to nearest), as textures made from images hold them.
std::vector<std::uint8_t> premultipliedRgba(const std::vector<std::uint8_t>& straight);
// The same over `pixels` RGBA pixels; `out` may be `straight`.
void premultiplyRgba(const std::uint8_t* straight, std::uint8_t* out, std::size_t pixels);

} // namespace eng
