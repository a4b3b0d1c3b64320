#pragma once

#include <string>

namespace eng {

// What a bone takes over from its parent's world transform.
enum class TransformMode {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection,
};

// A bone's setup pose as the skeleton file gives it. Skeleton space is y-up; angles are degrees,
// counter-clockwise; lengths in points (after the load scale).
struct BoneData {
    std::string name;
    int index = 0;
    // -1 for a root bone.
    int parentIndex = -1;
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float shearX = 0.0f;
    float shearY = 0.0f;
    TransformMode transformMode = TransformMode::Normal;
    // Active only while the skeleton's skin lists it.
    bool skinRequired = false;
};

} // namespace eng
