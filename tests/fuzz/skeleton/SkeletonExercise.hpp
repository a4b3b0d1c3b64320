/*
 * Runs one arbitrary byte string through the atlas parser and both the JSON and binary skeleton
 * readers, and plays whatever skeleton comes out of either. The verdict travels up as a string:
 * empty means the checks held, and the first non-empty one is handed back to the caller. Loaded
 * data is checked at rest first, for weights, triangles and texture coordinates, and then as a
 * posed skeleton after each time step, for its draw order and its clipping. Everything is static
 * and built anew per call, so one input leaves no state here for the next.
 */
#pragma once

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonBinary.hpp"
#include "engine/skeleton/SkeletonBounds.hpp"
#include "engine/skeleton/SkeletonClipping.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// Feeds one input to the atlas reader and both skeleton readers, then plays every animation that
// loads through the whole runtime. Returns "" when all is well, else the broken promise the
// drawing and hit-test code rely on (the sanitizers catch the rest).
class SkeletonExercise {
public:
    static std::string run(const std::string& input) {
        const auto atlas = eng::Atlas::parse(input, "", "fuzzed.atlas");
        if (atlas) {
            for (const eng::AtlasRegion& region : atlas->getRegions()) {
                // A page index must lie below the page count: with one page only index 0 passes,
                // and with no pages any region fails.
                if (region.pageIndex >= atlas->getPages().size()) {
                    return "atlas region '" + region.name + "' names no page";
                }
            }
        }
        // Picture paths are resolved against this fixed atlas and not the fuzzed one, so a
        // skeleton input can find its regions without carrying an atlas. kPictures must stay text
        // the parser accepts, since findRegion is called on the result directly.
        const auto pictures = eng::Atlas::parse(kPictures, "", "pictures.atlas");
        const eng::SkeletonJson::RegionResolver regions = [&](const std::string& path) {
            const eng::AtlasRegion* region = pictures->findRegion(path);
            return region ? &region->region : static_cast<const eng::TextureRegion*>(nullptr);
        };
        // Both readers see every input: the loader picks one by content, and either must cope.
        const auto data = eng::SkeletonJson::read(input, "fuzzed.json", 1.0f, regions);
        // Null data means the reader refused the input, which counts as handled well, so only data
        // that loaded is played.
        const std::string problem = data ? play(data) : "";
        if (!problem.empty()) {
            return problem;
        }
        const auto binary = eng::SkeletonBinary::read(input, "fuzzed.skel", 1.0f, regions);
        return binary ? play(binary) : "";
    }

private:
    // One 64 by 64 page with the regions red, flag, body and patch. A path naming flag resolves to
    // a rotated picture, and a path that matches none of them gives the reader a null region.
    static constexpr const char* kPictures = "page.png\nsize: 64, 64\nred\n  xy: 0, 0\n  size: 8, 8\n"
                                             "flag\n  rotate: true\n  xy: 8, 0\n  size: 16, 8\n"
                                             "body\n  xy: 0, 8\n  size: 8, 8\npatch\n  xy: 8, 8\n  size: 8, 8\n";
    // Counted from where play's setup leaves off, the time runs 0, 0.016, 0.416, 3.416 and
    // 1003.416: a pose with no time passed, one short frame, then growing jumps.
    static constexpr float kSteps[] = {0.0f, 0.016f, 0.4f, 3.0f, 1000.0f};

    // Puts each animation on a track, then steps time and checks the pose after every step until a
    // check fails or the steps run out.
    static std::string play(const std::shared_ptr<eng::SkeletonData>& data) {
        std::string problem = checkAttachments(*data);
        eng::Skeleton skeleton(data);
        auto mixes = std::make_shared<eng::AnimationStateData>(data);
        mixes->setDefaultMix(0.1f);
        eng::AnimationState state(mixes);
        eng::SkeletonBounds bounds;
        // Counts animations, and its remainders pick the case: three tracks in turn, every second
        // animation looping, so six in a row meet each pairing of the two. Number 4, for example,
        // loops on track 1 at half alpha.
        int track = 0;
        for (const auto& animation : data->animations) {
            const bool loop = track % 2 == 0;
            // Replaced after it played: a crossfade, layered on the tracks below.
            state.setAnimation(track % 3, *animation, loop)->setAlpha(track % 3 == 1 ? 0.5f : 1.0f);
            state.update(0.05f);
            eng::TrackEntry* entry = state.setAnimation(track % 3, *animation, loop);
            entry->setMixBlend(track % 3 == 2 ? eng::MixBlend::Add : eng::MixBlend::Replace);
            entry->setHoldPrevious(track % 2 == 1);
            // The queued copy loops when the first one did not, and its delay is -0.5 on odd
            // counts and 0.25 on even ones, so negative delays are met too.
            state.addAnimation(track % 3, *animation, !loop, track % 2 ? -0.5f : 0.25f);
            ++track;
        }
        // This also gives track 0 something to play when the data holds no animations.
        state.addEmptyAnimation(0, 0.3f, 0.5f);
        for (const float step : kSteps) {
            // Data that failed at rest is never posed, because checkPose would hand the same
            // shapes to the vertex and clipping code.
            if (!problem.empty()) {
                break;
            }
            state.update(step);
            skeleton.update(step);
            // The order matters: animations are applied onto the setup pose and not onto the
            // previous step's result, world transforms follow from that pose, and the bounds and
            // checkPose need those transforms.
            skeleton.setToSetupPose();
            state.apply(skeleton);
            skeleton.updateWorldTransform();
            state.deliverEvents();
            bounds.update(skeleton, true);
            problem = checkPose(skeleton);
        }
        state.clearTracks();
        return problem;
    }

    // Positions hold x and y per vertex, so eight floats make four vertices, which need eight
    // texture floats and indices from 0 to 3 in groups of three. Empty output passes.
    static bool checkClipped(const eng::SkeletonClipping& clipping) {
        const std::size_t count = clipping.getClippedPositions().size() / 2;
        const auto& triangles = clipping.getClippedTriangles();
        return clipping.getClippedUVs().size() == count * 2 && triangles.size() % 3 == 0 &&
               std::all_of(triangles.begin(), triangles.end(), [&](std::uint16_t i) { return i < count; });
    }

    // For a weighted shape, bones holds one record per vertex, a count and then that many bone
    // indices, and vertices holds three floats per influence. Two vertices with bones {1, 0, 2, 0,
    // 3} have three influences, so they need nine floats and a skeleton of at least four bones.
    static std::string checkWeights(const eng::VertexAttachment& shape, std::size_t boneCount) {
        if (!shape.isWeighted()) {
            return shape.vertices.size() == static_cast<std::size_t>(shape.vertexCount) * 2
                       ? ""
                       : "unweighted size";
        }
        std::size_t b = 0;
        std::size_t influences = 0;
        for (int vertex = 0; vertex < shape.vertexCount; ++vertex) {
            if (b >= shape.bones.size()) {
                return "weights end early";
            }
            const int count = shape.bones[b++];
            // b is tested before every read, so a count that runs past the end stops here. A count
            // of zero or less reads no bones and adds no influences.
            for (int n = 0; n < count; ++n, ++b, ++influences) {
                if (b >= shape.bones.size() || shape.bones[b] < 0 ||
                    static_cast<std::size_t>(shape.bones[b]) >= boneCount) {
                    return "weight names no bone";
                }
            }
        }
        return b == shape.bones.size() && shape.vertices.size() == influences * 3 ? ""
                                                                                  : "weights do not add up";
    }

    static std::string checkAttachments(const eng::SkeletonData& data) {
        for (const auto& skin : data.skins) {
            for (std::size_t slot = 0; slot < skin->getSlotCount(); ++slot) {
                for (const auto& [key, attachment] : skin->getAttachments(static_cast<int>(slot))) {
                    const eng::VertexAttachment* vertexShape = eng::asVertexAttachment(attachment.get());
                    if (!vertexShape) {
                        continue;
                    }
                    const auto& shape = *vertexShape;
                    if (std::string problem = checkWeights(shape, data.bones.size()); !problem.empty()) {
                        return "attachment '" + key + "': " + problem;
                    }
                    if (attachment->getType() != eng::AttachmentType::Mesh) {
                        continue;
                    }
                    const auto& mesh = static_cast<const eng::MeshAttachment&>(shape);
                    const bool trianglesFit =
                        std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                                    [&](std::uint16_t index) { return index < mesh.vertexCount; });
                    if (!trianglesFit || mesh.triangles.size() % 3 != 0) {
                        return "mesh '" + key + "': triangles outside the mesh";
                    }
                    // Texture coordinates are compared only when the mesh has a region; checkPose
                    // leaves meshes without one out of clipping as well.
                    if (mesh.hasRegion() &&
                        mesh.getUVs().size() != static_cast<std::size_t>(mesh.vertexCount) * 2) {
                        return "mesh '" + key + "': texture coordinates do not match the vertices";
                    }
                }
            }
        }
        return "";
    }

    // What drawing walks over: the draw order, every shown attachment's vertices, and clipping
    // them to the clipping attachments shown.
    static std::string checkPose(const eng::Skeleton& skeleton) {
        std::vector<const eng::Slot*> order(skeleton.getDrawOrder().begin(), skeleton.getDrawOrder().end());
        // Sorting brings equal pointers together. For three slots, A B A fails as a duplicate and
        // A B fails on the count.
        std::sort(order.begin(), order.end());
        if (std::adjacent_find(order.begin(), order.end()) != order.end() ||
            order.size() != skeleton.getSlots().size()) {
            return "the draw order is not a permutation of the slots";
        }
        std::vector<float> vertices;
        eng::SkeletonClipping clipping;
        for (const eng::Slot* slot : skeleton.getDrawOrder()) {
            const eng::Attachment* attachment = slot->getAttachment();
            if (!attachment) {
                // An empty slot may still be the one where a clipping range ends, so clipEnd has
                // to hear of it too.
                clipping.clipEnd(slot);
                continue;
            }
            if (attachment->getType() == eng::AttachmentType::Region) {
                float corners[eng::RegionAttachment::kCorners * 2];
                const auto* region = static_cast<const eng::RegionAttachment*>(attachment);
                region->computeWorldVertices(slot->getBone(), corners);
                if (clipping.isClipping()) {
                    // The two triangles share the edge between corners 1 and 2, so the corners are
                    // taken in strip order and not around the outline.
                    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 2, 1, 3};
                    clipping.clipTriangles(corners, region->getUVs(), kQuad, 6);
                }
                clipping.clipEnd(slot);
                continue;
            }
            const eng::VertexAttachment* shape = eng::asVertexAttachment(attachment);
            if (shape) {
                // computeWorldVertices writes through a bare pointer, so the reused buffer must be
                // sized for this shape first, at two floats per vertex.
                vertices.assign(static_cast<std::size_t>(shape->vertexCount) * 2, 0.0f);
                shape->computeWorldVertices(skeleton, *slot, vertices.data());
            }
            if (attachment->getType() == eng::AttachmentType::Clipping) {
                clipping.clipStart(skeleton, *slot, static_cast<const eng::ClippingAttachment&>(*attachment));
            } else if (attachment->getType() == eng::AttachmentType::Mesh && clipping.isClipping()) {
                const auto* mesh = static_cast<const eng::MeshAttachment*>(attachment);
                if (mesh->hasRegion()) {
                    clipping.clipTriangles(vertices.data(), mesh->getUVs().data(), mesh->triangles.data(),
                                           mesh->triangles.size());
                }
            }
            if (!checkClipped(clipping)) {
                return "clipped triangles outside their vertices";
            }
            clipping.clipEnd(slot);
        }
        return "";
    }
};

} // namespace test
