#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

namespace eng {

// A polygon that clips what is drawn from its own slot up to and including its end slot, in draw
// order; never drawn itself. Convex or concave, any winding; it must not cross itself.
class ClippingAttachment : public VertexAttachment {
public:
    explicit ClippingAttachment(std::string name)
        : VertexAttachment(AttachmentType::Clipping, std::move(name)) {}

    // The last slot clipped; -1 clips to the end of the draw order.
    int endSlotIndex = -1;
    // The editor's display colour.
    Color4F color;
};

} // namespace eng
