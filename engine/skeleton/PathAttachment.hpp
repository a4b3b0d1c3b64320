#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

#include <vector>

namespace eng {

// A cubic Bezier spline that path constraints place bones on; never drawn. Vertices come in
// threes (in handle, point, out handle) per point of the curve.
class PathAttachment : public VertexAttachment {
public:
    explicit PathAttachment(std::string name) : VertexAttachment(AttachmentType::Path, std::move(name)) {}

    // Length of each curve segment up to the end of that segment, as the editor measured it.
    std::vector<float> lengths;
    // The last point joins the first.
    bool closed = false;
    // Positions are spread by length along the curve rather than by the curve's parameter.
    bool constantSpeed = true;
    // The editor's display colour.
    Color4F color;
};

} // namespace eng
