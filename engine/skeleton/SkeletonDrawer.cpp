/*
 * Walks a posed skeleton's draw order and turns region and mesh attachments into triangles for the
 * renderer. `draw` opens and closes clips around the slots, `buildPiece` computes skeleton-space
 * positions, and `submit` clips them, moves them to world space and hands them over. The positions
 * travel in the shared `_positions` buffer, not in the `Piece`, so a piece must be submitted
 * before the next one is built.
 */
#include "engine/skeleton/SkeletonDrawer.hpp"

#include "engine/render/GLProgramCache.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace eng {

namespace {
// A region's quad (bottom-left, bottom-right, top-left, top-right) as two triangles.
constexpr std::uint16_t kQuadTriangles[6] = {0, 1, 2, 2, 1, 3};

Color4F multiply(const Color4F& a, const Color4F& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// With premultiplied textures the alpha has to be folded into the colour as well: red 1.0 at alpha
// 0.5 is packed as (0.5, 0, 0, 0.5).
Color4B vertexColor(const Color4F& color, bool premultipliedAlpha) {
    if (!premultipliedAlpha) {
        return Color4B(color);
    }
    return Color4B(Color4F(color.r * color.a, color.g * color.a, color.b * color.a, color.a));
}

// What the slot draws of its attachment: the attachment, or its sequence's current frame.
template <typename WithSequence>
const WithSequence& shownFrame(const WithSequence& attachment, const Slot& slot) {
    if (!attachment.sequence) {
        return attachment;
    }
    const Attachment* frame = attachment.sequence->frameAt(slot.getSequenceIndex());
    // The cast relies on a sequence's frames having the same type as the attachment that owns it.
    // Without a frame for the index, the attachment itself is drawn.
    return frame ? static_cast<const WithSequence&>(*frame) : attachment;
}
} // namespace

BlendFunc SkeletonDrawer::blendFuncFor(SlotBlendMode mode, bool premultipliedAlpha) {
    switch (mode) {
    case SlotBlendMode::Normal:
        return premultipliedAlpha ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    case SlotBlendMode::Additive:
        // A premultiplied source already carries its alpha, so only the other kind is scaled by it
        // here.
        return premultipliedAlpha ? BlendFunc(BlendFactor::One, BlendFactor::One)
                                  : BlendFunc(BlendFactor::SrcAlpha, BlendFactor::One);
    case SlotBlendMode::Multiply:
        // An opaque source of 0.5 over 0.8 gives 0.5 * 0.8 + 0.8 * 0 = 0.4.
        return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    case SlotBlendMode::Screen:
        // A source of 0.5 over 0.8 gives 0.5 + 0.8 * (1 - 0.5) = 0.9.
        return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
    }
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

void SkeletonDrawer::draw(Renderer& renderer, const Skeleton& skeleton,
                          const AffineTransform& skeletonToWorld, const Color4F& tint) {
    const Color4F skeletonColor = multiply(tint, skeleton.getColor());
    for (const Slot* slot : skeleton.getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (attachment && slot->getBone().isActive()) {
            if (attachment->getType() == AttachmentType::Clipping) {
                _clipping.clipStart(skeleton, *slot, static_cast<const ClippingAttachment&>(*attachment));
            } else {
                Piece piece;
                if (buildPiece(skeleton, *slot, multiply(skeletonColor, slot->getColor()), piece)) {
                    submit(renderer, *slot, piece, skeletonToWorld);
                }
            }
        }
        // Runs even for slots that drew nothing, since a clip may end at an empty slot or one on
        // an inactive bone. Coming after `submit`, it leaves the slot itself clipped.
        _clipping.clipEnd(slot);
    }
    // Closes a clip that met no end slot, which would otherwise carry over into the next skeleton
    // drawn.
    _clipping.clipEnd();
}

// False means there is nothing to submit: another attachment type, no texture, or zero alpha. The
// UV and triangle pointers are borrowed from the attachment, so the piece must not outlive it.
bool SkeletonDrawer::buildPiece(const Skeleton& skeleton, const Slot& slot, const Color4F& slotColor,
                                Piece& piece) {
    const Attachment& attachment = *slot.getAttachment();
    if (attachment.getType() == AttachmentType::Region) {
        const RegionAttachment& region = shownFrame(static_cast<const RegionAttachment&>(attachment), slot);
        piece.texture = region.hasRegion() ? region.getRegion().texture : nullptr;
        piece.color = multiply(slotColor, region.color);
        _positions.resize(RegionAttachment::kCorners * 2);
        region.computeWorldVertices(slot.getBone(), _positions.data());
        piece.uvs = region.getUVs();
        piece.triangles = kQuadTriangles;
        piece.vertexCount = RegionAttachment::kCorners;
        piece.indexCount = 6;
        piece.quad = true;
    } else if (attachment.getType() == AttachmentType::Mesh) {
        const MeshAttachment& mesh = shownFrame(static_cast<const MeshAttachment&>(attachment), slot);
        piece.texture = mesh.hasRegion() ? mesh.getRegion().texture : nullptr;
        piece.color = multiply(slotColor, mesh.color);
        piece.vertexCount = static_cast<std::size_t>(mesh.vertexCount);
        _positions.resize(piece.vertexCount * 2);
        mesh.computeWorldVertices(skeleton, slot, _positions.data());
        piece.uvs = mesh.getUVs().data();
        piece.triangles = mesh.triangles.data();
        piece.indexCount = mesh.triangles.size();
    } else {
        return false;
    }
    return piece.texture && piece.color.a > 0.0f;
}

void SkeletonDrawer::submit(Renderer& renderer, const Slot& slot, const Piece& piece,
                            const AffineTransform& skeletonToWorld) {
    const bool premultiplied = piece.texture->hasPremultipliedAlpha();
    const Color4B packed = vertexColor(piece.color, premultiplied);
    GLProgramState* state = slot.getData().hasDarkColor ? darkTintState(slot, piece.color, premultiplied) : nullptr;
    const Material material{piece.texture, state, blendFuncFor(slot.getData().blendMode, premultiplied)};
    const float* positions = _positions.data();
    const float* uvs = piece.uvs;
    const std::uint16_t* triangles = piece.triangles;
    std::size_t vertexCount = piece.vertexCount;
    std::size_t indexCount = piece.indexCount;
    // Clipping comes before the transform because the positions are still in skeleton space. It
    // can change the number of corners, so a clipped region no longer takes the quad path and all
    // pointers and counts are replaced.
    if (_clipping.isClipping()) {
        _clipping.clipTriangles(positions, uvs, triangles, indexCount);
        positions = _clipping.getClippedPositions().data();
        uvs = _clipping.getClippedUVs().data();
        triangles = _clipping.getClippedTriangles().data();
        vertexCount = _clipping.getClippedPositions().size() / 2;
        indexCount = _clipping.getClippedTriangles().size();
        if (indexCount == 0) {
            return;
        }
    } else if (piece.quad) {
        // The piece's triangle list is not passed on here, so the corners must be in the order the
        // renderer expects of a quad.
        Vertex* quad = renderer.allocateQuads(material, 1);
        for (std::size_t i = 0; i < RegionAttachment::kCorners; ++i) {
            const Vec2 world = skeletonToWorld.apply(Vec2(positions[i * 2], positions[i * 2 + 1]));
            quad[i] = {world.x, world.y, packed, uvs[i * 2], uvs[i * 2 + 1]};
        }
        return;
    }
    _vertices.resize(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vec2 world = skeletonToWorld.apply(Vec2(positions[i * 2], positions[i * 2 + 1]));
        _vertices[i] = {world.x, world.y, packed, uvs[i * 2], uvs[i * 2 + 1]};
    }
    renderer.drawTriangles(material, _vertices.data(), vertexCount, triangles, indexCount);
}

// Prefers a state that already has the wanted values, then one that only this drawer still holds,
// and creates a new one only when neither exists.
GLProgramState* SkeletonDrawer::darkTintState(const Slot& slot, const Color4F& color, bool premultiplied) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::kTwoColorTint);
    if (!program) {
        return nullptr;
    }
    const Color4F& dark = slot.getDarkColor();
    // Premultiplied drawing darkens by the light's alpha too, and the shader needs to know.
    const float alpha = premultiplied ? color.a : 1.0f;
    // A dark red of 0.4 at alpha 0.5 becomes {0.2, 0, 0, 1} when premultiplied and {0.4, 0, 0, 0}
    // when not.
    const float wanted[4] = {dark.r * alpha, dark.g * alpha, dark.b * alpha, premultiplied ? 1.0f : 0.0f};
    DarkTintState* reusable = nullptr;
    for (DarkTintState& entry : _darkTintStates) {
        if (std::equal(wanted, wanted + 4, entry.dark)) {
            return entry.state.get();
        }
        // Only this drawer holds it: nothing pending in the renderer still needs its values.
        if (!reusable && entry.state->getReferenceCount() == 1) {
            // Only remembered for now, because a later entry may still match exactly.
            reusable = &entry;
        }
    }
    if (!reusable) {
        _darkTintStates.push_back({RefPtr<GLProgramState>(GLProgramState::create(program)), {}});
        reusable = &_darkTintStates.back();
    }
    // The stored values and the uniform must change together, or a later match would return a
    // state with another colour.
    std::copy(wanted, wanted + 4, reusable->dark);
    reusable->state->setUniformVec4("u_darkColor", wanted[0], wanted[1], wanted[2], wanted[3]);
    return reusable->state.get();
}

} // namespace eng
