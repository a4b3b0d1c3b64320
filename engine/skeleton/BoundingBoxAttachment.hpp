#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

namespace eng {

// A hit outline that follows its bones; never drawn.
class BoundingBoxAttachment : public VertexAttachment {
public:
    explicit BoundingBoxAttachment(std::string name)
        : VertexAttachment(AttachmentType::BoundingBox, std::move(name)) {}

    // The editor's display colour.
    Color4F color;
};

} // namespace eng
