#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/Attachment.hpp"
#include "engine/skeleton/AttachmentSequence.hpp"
#include "engine/skeleton/TextureRegion.hpp"

namespace eng {

class Bone;

// A picture placed in its bone's space. Corners are kept in the renderer's quad order:
// bottom-left, bottom-right, top-left, top-right.
class RegionAttachment : public Attachment {
public:
    static constexpr int kCorners = 4;

    explicit RegionAttachment(std::string name) : Attachment(AttachmentType::Region, std::move(name)) {}

    // The atlas region to look up; the file's `path`, else the attachment's name.
    std::string path;
    // Centre of the picture in bone space (points) and its turn (degrees, counter-clockwise).
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Size of the untrimmed picture in skeleton units.
    float width = 0.0f;
    float height = 0.0f;
    Color4F color;
    // Frame-by-frame pictures instead of the one `path` names; null for none.
    std::unique_ptr<AttachmentSequence> sequence;

    // Binds the picture (null: none, the attachment is not drawn) and computes the corners.
    void setRegion(const TextureRegion* region);
    bool hasRegion() const { return _hasRegion; }
    const TextureRegion& getRegion() const { return _region; }

    // Corner positions in skeleton space for the bone's current world transform: x, y pairs.
    void computeWorldVertices(const Bone& bone, float* out) const;
    // Texture coordinates of the corners: u, v pairs.
    const float* getUVs() const { return _uvs; }
    // Corner positions in bone space: x, y pairs.
    const float* getOffsets() const { return _offsets; }

private:
    TextureRegion _region;
    bool _hasRegion = false;
    float _offsets[kCorners * 2] = {};
    float _uvs[kCorners * 2] = {};
};

} // namespace eng
