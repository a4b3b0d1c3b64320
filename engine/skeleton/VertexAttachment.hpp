#pragma once

#include "engine/skeleton/Attachment.hpp"

#include <vector>

namespace eng {

class Skeleton;
class Slot;

// An attachment made of vertices: either unweighted (x, y pairs in the slot's bone space) or
// weighted (each vertex a sum of points in several bones' spaces).
class VertexAttachment : public Attachment {
public:
    // Weighted: for each vertex its bone count n, then n bone indices. Empty when unweighted.
    std::vector<int> bones;
    // Unweighted: x, y per vertex. Weighted: bx, by, weight per bone of each vertex.
    std::vector<float> vertices;
    int vertexCount = 0;

    bool isWeighted() const { return !bones.empty(); }
    // Floats in a deform array for this attachment: the positions without the weights.
    int getDeformLength() const;
    // Vertex positions in skeleton space, x, y pairs (2 * vertexCount floats), using the slot's
    // deform when it matches.
    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;
    // The attachment whose deform keys move this one (itself, or a linked mesh's parent).
    const VertexAttachment* getDeformAttachment() const {
        return _deformAttachment ? _deformAttachment : this;
    }
    void setDeformAttachment(const VertexAttachment* attachment) { _deformAttachment = attachment; }

protected:
    VertexAttachment(AttachmentType type, std::string name) : Attachment(type, std::move(name)) {}

private:
    const VertexAttachment* _deformAttachment = nullptr;
};

// The attachment as one made of vertices (mesh, outline, path, clipping), or null.
inline const VertexAttachment* asVertexAttachment(const Attachment* attachment) {
    if (!attachment) {
        return nullptr;
    }
    switch (attachment->getType()) {
    case AttachmentType::BoundingBox:
    case AttachmentType::Mesh:
    case AttachmentType::Path:
    case AttachmentType::Clipping:
        return static_cast<const VertexAttachment*>(attachment);
    case AttachmentType::Region:
    case AttachmentType::Point:
        return nullptr;
    }
    return nullptr;
}

} // namespace eng
