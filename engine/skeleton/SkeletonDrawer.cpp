#include "engine/skeleton/SkeletonDrawer.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace eng {

namespace {
Color4F multiply(const Color4F& a, const Color4F& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color4B vertexColor(const Color4F& color, bool premultipliedAlpha) {
    if (!premultipliedAlpha) {
        return Color4B(color);
    }
    return Color4B(Color4F(color.r * color.a, color.g * color.a, color.b * color.a, color.a));
}
} // namespace

BlendFunc SkeletonDrawer::blendFuncFor(SlotBlendMode mode, bool premultipliedAlpha) {
    switch (mode) {
    case SlotBlendMode::Normal:
        return premultipliedAlpha ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    case SlotBlendMode::Additive:
        return premultipliedAlpha ? BlendFunc(BlendFactor::One, BlendFactor::One)
                                  : BlendFunc(BlendFactor::SrcAlpha, BlendFactor::One);
    case SlotBlendMode::Multiply:
        return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    case SlotBlendMode::Screen:
        return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

void SkeletonDrawer::draw(Renderer& renderer, const Skeleton& skeleton,
                          const AffineTransform& skeletonToWorld, const Color4F& tint) {
    const Color4F skeletonColor = multiply(tint, skeleton.getColor());
    for (const Slot* slot : skeleton.getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() == AttachmentType::BoundingBox) {
            continue;
        }
        const Color4F slotColor = multiply(skeletonColor, slot->getColor());
        if (attachment->getType() == AttachmentType::Region) {
            const auto& region = static_cast<const RegionAttachment&>(*attachment);
            Texture2D* texture = region.getRegion().texture;
            const Color4F color = multiply(slotColor, region.color);
            if (!region.hasRegion() || !texture || color.a <= 0.0f) {
                continue;
            }
            const bool premultiplied = texture->hasPremultipliedAlpha();
            const Color4B packed = vertexColor(color, premultiplied);
            float corners[RegionAttachment::kCorners * 2];
            region.computeWorldVertices(slot->getBone(), corners);
            Vertex* quad = renderer.allocateQuads(
                {texture, nullptr, blendFuncFor(slot->getData().blendMode, premultiplied)}, 1);
            const float* uvs = region.getUVs();
            for (int i = 0; i < RegionAttachment::kCorners; ++i) {
                const Vec2 world = skeletonToWorld.apply(Vec2(corners[i * 2], corners[i * 2 + 1]));
                quad[i] = {world.x, world.y, packed, uvs[i * 2], uvs[i * 2 + 1]};
            }
            continue;
        }
        // Paths and other shapes that are never drawn.
        if (attachment->getType() != AttachmentType::Mesh) {
            continue;
        }
        const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
        Texture2D* texture = mesh.getRegion().texture;
        const Color4F color = multiply(slotColor, mesh.color);
        if (!mesh.hasRegion() || !texture || color.a <= 0.0f) {
            continue;
        }
        const bool premultiplied = texture->hasPremultipliedAlpha();
        const Color4B packed = vertexColor(color, premultiplied);
        const std::size_t vertexCount = static_cast<std::size_t>(mesh.vertexCount);
        _positions.resize(vertexCount * 2);
        _vertices.resize(vertexCount);
        mesh.computeWorldVertices(skeleton, *slot, _positions.data());
        const std::vector<float>& uvs = mesh.getUVs();
        for (std::size_t i = 0; i < vertexCount; ++i) {
            const Vec2 world = skeletonToWorld.apply(Vec2(_positions[i * 2], _positions[i * 2 + 1]));
            _vertices[i] = {world.x, world.y, packed, uvs[i * 2], uvs[i * 2 + 1]};
        }
        renderer.drawTriangles({texture, nullptr, blendFuncFor(slot->getData().blendMode, premultiplied)},
                               _vertices.data(), vertexCount, mesh.triangles.data(), mesh.triangles.size());
    }
}

} // namespace eng
