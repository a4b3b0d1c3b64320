/*
 * Resolves the pictures of a region or mesh attachment by calling the finder with a path. A
 * sequence is filled here with its own attachments, which copy the shape and color as they stand
 * at the call, so those must be read in first. Both overloads follow the same path and differ in
 * what they copy.
 */
#include "engine/skeleton/AttachmentPictures.hpp"

#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"

namespace eng {

void bindPictures(RegionAttachment& region, const FindPicture& find) {
    AttachmentSequence* sequence = region.sequence.get();
    if (!sequence) {
        region.setRegion(find(region.path));
        return;
    }
    // Frames are appended to the sequence, so bind an attachment once; a second call would double
    // the list.
    for (int i = 0; i < sequence->count; ++i) {
        auto frame = std::make_unique<RegionAttachment>(region.getName());
        frame->path = sequence->frameName(region.path, i);
        frame->x = region.x;
        frame->y = region.y;
        frame->rotation = region.rotation;
        frame->scaleX = region.scaleX;
        frame->scaleY = region.scaleY;
        frame->width = region.width;
        frame->height = region.height;
        frame->color = region.color;
        frame->setRegion(find(frame->path));
        sequence->frames.push_back(std::move(frame));
    }
    // Bounds and outlines use the setup frame's corners.
    const auto* setup = static_cast<const RegionAttachment*>(sequence->frameAt(-1));
    // A setup frame whose picture was not found has no region, so null is passed on.
    region.setRegion(setup->hasRegion() ? &setup->getRegion() : nullptr);
}

void bindPictures(MeshAttachment& mesh, const FindPicture& find) {
    AttachmentSequence* sequence = mesh.sequence.get();
    if (!sequence) {
        mesh.setRegion(find(mesh.path));
        return;
    }
    for (int i = 0; i < sequence->count; ++i) {
        auto frame = std::make_unique<MeshAttachment>(mesh.getName());
        frame->path = sequence->frameName(mesh.path, i);
        frame->color = mesh.color;
        // One call brings over the mesh's shape; only path and color are set by hand.
        frame->copyGeometryFrom(mesh);
        frame->setRegion(find(frame->path));
        sequence->frames.push_back(std::move(frame));
    }
    const auto* setup = static_cast<const MeshAttachment*>(sequence->frameAt(-1));
    mesh.setRegion(setup->hasRegion() ? &setup->getRegion() : nullptr);
}

} // namespace eng
