/*
 * Poses one bone property from keyframes. The frame found for the time serves every channel, and
 * the values are combined with the bone's setup pose and written to its local pose. World
 * transforms are not touched, so they must be updated after the timelines have been applied.
 */
#include "engine/skeleton/BoneTimeline.hpp"

#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <cassert>

namespace eng {

std::size_t BoneTimeline::channelsOf(BoneProperty property) {
    switch (property) {
    case BoneProperty::Translate:
    case BoneProperty::Scale:
    case BoneProperty::Shear:
        return 2;
    // Rotate and the single-axis properties.
    default:
        return 1;
    }
}

BoneTimeline::BoneTimeline(BoneProperty property, int boneIndex, Keyframes keys)
    : _property(property), _boneIndex(boneIndex), _keys(std::move(keys)) {
    assert(_keys.getChannelCount() == channelsOf(property) && "wrong channel count for the bone property");
}

void BoneTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    // Before the first key the bone keeps its current pose.
    if (frame < 0) {
        return;
    }
    Bone& bone = skeleton.getBones()[static_cast<std::size_t>(_boneIndex)];
    const BoneData& setup = bone.getData();
    const float first = _keys.valueAt(frame, 0, time);
    // One-channel properties never use the second value, so channel 1 is not read for them.
    const float second = _keys.getChannelCount() > 1 ? _keys.valueAt(frame, 1, time) : 0.0f;
    switch (_property) {
    case BoneProperty::Rotate:
        // Starts from the setup value, not the current one, so applying repeatedly does not
        // accumulate: setup 30 with key 15 gives 45 each time.
        bone.setRotation(setup.rotation + first);
        break;
    case BoneProperty::Translate:
        bone.setX(setup.x + first);
        bone.setY(setup.y + second);
        break;
    case BoneProperty::TranslateX:
        bone.setX(setup.x + first);
        break;
    case BoneProperty::TranslateY:
        bone.setY(setup.y + first);
        break;
    case BoneProperty::Scale:
        // A key of 1 keeps the setup scale; setup 0.5 with key 2 gives 1.
        bone.setScaleX(setup.scaleX * first);
        bone.setScaleY(setup.scaleY * second);
        break;
    case BoneProperty::ScaleX:
        bone.setScaleX(setup.scaleX * first);
        break;
    case BoneProperty::ScaleY:
        bone.setScaleY(setup.scaleY * first);
        break;
    case BoneProperty::Shear:
        bone.setShearX(setup.shearX + first);
        bone.setShearY(setup.shearY + second);
        break;
    case BoneProperty::ShearX:
        bone.setShearX(setup.shearX + first);
        break;
    case BoneProperty::ShearY:
        bone.setShearY(setup.shearY + first);
        break;
    }
}

} // namespace eng
