#pragma once

#include "engine/skeleton/TextureRegion.hpp"

#include <functional>
#include <string>

namespace eng {

class MeshAttachment;
class RegionAttachment;

// Binds the pictures a region or mesh attachment names, as both skeleton readers do: the one its
// path names, or with a sequence one per frame (and the setup frame's for the attachment itself).
using FindPicture = std::function<const TextureRegion*(const std::string& path)>;

void bindPictures(RegionAttachment& region, const FindPicture& find);
void bindPictures(MeshAttachment& mesh, const FindPicture& find);

} // namespace eng
