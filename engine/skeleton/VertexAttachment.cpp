/*
 * Turns stored vertices into skeleton-space positions, through the slot's bone alone or as a
 * weighted sum over several bones. A matching deform replaces the stored positions; it is not
 * added to them.
 */
#include "engine/skeleton/VertexAttachment.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace eng {

int VertexAttachment::getDeformLength() const {
    // Drops the weight of each influence: 4 influences store 12 floats and take a deform of 8.
    return isWeighted() ? static_cast<int>(vertices.size() / 3 * 2) : static_cast<int>(vertices.size());
}

void VertexAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const {
    const std::vector<float>& deform = slot.getDeform();
    const bool deformed = deform.size() == static_cast<std::size_t>(getDeformLength());
    if (!isWeighted()) {
        const Bone& bone = slot.getBone();
        const std::vector<float>& local = deformed ? deform : vertices;
        for (std::size_t i = 0; i + 1 < local.size(); i += 2) {
            const Vec2 p = bone.localToWorld(local[i], local[i + 1]);
            out[i] = p.x;
            out[i + 1] = p.y;
        }
        return;
    }
    const std::vector<Bone>& skeletonBones = skeleton.getBones();
    // b walks the bone list with its counts, influence skips the counts: for bones {2, 0, 3, 1, 4}
    // the second vertex starts at b = 3, influence = 2.
    std::size_t b = 0;
    std::size_t influence = 0;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        const int count = bones[b++];
        float wx = 0.0f;
        float wy = 0.0f;
        for (int n = 0; n < count; ++n, ++b, ++influence) {
            const Bone& bone = skeletonBones[static_cast<std::size_t>(bones[b])];
            const float bx = deformed ? deform[influence * 2] : vertices[influence * 3];
            const float by = deformed ? deform[influence * 2 + 1] : vertices[influence * 3 + 1];
            // The weight comes from vertices even when deformed, as a deform holds positions only.
            const float weight = vertices[influence * 3 + 2];
            const Vec2 p = bone.localToWorld(bx, by);
            wx += p.x * weight;
            wy += p.y * weight;
        }
        out[vertex * 2] = wx;
        out[vertex * 2 + 1] = wy;
    }
}

} // namespace eng
