#include "engine/skeleton/MeshAttachment.hpp"

namespace eng {

void MeshAttachment::setRegion(const TextureRegion* region) {
    _hasRegion = region != nullptr;
    _region = region ? *region : TextureRegion();
    _uvs.assign(regionUVs.size(), 0.0f);
    if (!region || region->packedWidth <= 0.0f || region->packedHeight <= 0.0f) {
        return;
    }
    // Region coordinates cover the untrimmed picture; the page holds only its packed part, which
    // starts offsetX from the left and (original - offsetY - packed) from the top.
    const float originalWidth = region->originalWidth > 0.0f ? region->originalWidth : region->packedWidth;
    const float originalHeight =
        region->originalHeight > 0.0f ? region->originalHeight : region->packedHeight;
    const float packedTop = originalHeight - region->offsetY - region->packedHeight;
    for (std::size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        const float s = (regionUVs[i] * originalWidth - region->offsetX) / region->packedWidth;
        const float t = (regionUVs[i + 1] * originalHeight - packedTop) / region->packedHeight;
        _region.uvAt(s, t, _uvs[i], _uvs[i + 1]);
    }
}

void MeshAttachment::copyGeometryFrom(const MeshAttachment& parent) {
    bones = parent.bones;
    vertices = parent.vertices;
    vertexCount = parent.vertexCount;
    regionUVs = parent.regionUVs;
    triangles = parent.triangles;
    hullLength = parent.hullLength;
    if (width <= 0.0f) {
        width = parent.width;
    }
    if (height <= 0.0f) {
        height = parent.height;
    }
}

} // namespace eng
