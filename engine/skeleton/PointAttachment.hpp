#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/skeleton/Attachment.hpp"

namespace eng {

class Bone;

// A named point with a direction in its bone's space, for placing things at it (particles, a held
// object); never drawn.
class PointAttachment : public Attachment {
public:
    explicit PointAttachment(std::string name) : Attachment(AttachmentType::Point, std::move(name)) {}

    float x = 0.0f;
    float y = 0.0f;
    // Degrees, counter-clockwise, in bone space.
    float rotation = 0.0f;
    // The editor's display colour.
    Color4F color;

    // In skeleton space, for the bone's current world transform.
    Vec2 computeWorldPosition(const Bone& bone) const;
    // Degrees counter-clockwise in skeleton space: the point's direction as the bone carries it.
    float computeWorldRotation(const Bone& bone) const;
};

} // namespace eng
