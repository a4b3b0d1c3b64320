#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/AttachmentSequence.hpp"
#include "engine/skeleton/TextureRegion.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

#include <cstdint>

namespace eng {

// A textured triangle mesh whose vertices follow one or more bones.
class MeshAttachment : public VertexAttachment {
public:
    explicit MeshAttachment(std::string name) : VertexAttachment(AttachmentType::Mesh, std::move(name)) {}

    std::string path;
    // Texture coordinates over the original (untrimmed) picture, v downwards: u, v per vertex.
    std::vector<float> regionUVs;
    std::vector<std::uint16_t> triangles;
    int hullLength = 0;
    float width = 0.0f;
    float height = 0.0f;
    Color4F color;
    // Frame-by-frame pictures instead of the one `path` names; null for none.
    std::unique_ptr<AttachmentSequence> sequence;

    // Binds the picture (null: none, not drawn) and maps the region coordinates into the page.
    void setRegion(const TextureRegion* region);
    bool hasRegion() const { return _hasRegion; }
    const TextureRegion& getRegion() const { return _region; }
    // Page texture coordinates, u, v per vertex.
    const std::vector<float>& getUVs() const { return _uvs; }

    // Takes the parent's geometry (a linked mesh keeps its own picture and colour).
    void copyGeometryFrom(const MeshAttachment& parent);

private:
    TextureRegion _region;
    bool _hasRegion = false;
    std::vector<float> _uvs;
};

} // namespace eng
