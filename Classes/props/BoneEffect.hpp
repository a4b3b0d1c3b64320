#pragma once

#include <string>

namespace eng {
class ParticleSystemQuad;
class SkeletonAnimation;
} // namespace eng

// Keeps one particle effect of the tag on the skeleton, at the bone's world position (skeleton
// points): an effect already carrying the tag moves there, otherwise a new one is made from the
// file and added at the z-order. A missing bone is logged and changes nothing. Returns the
// effect (borrowed), or null.
eng::ParticleSystemQuad* placeBoneEffect(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                                         const std::string& boneName, int tag, int zOrder = 0);
// Adds a new particle effect from the file at the bone, tagged, beside any already there. A
// missing bone is logged and adds nothing. Returns the effect (borrowed), or null.
eng::ParticleSystemQuad* addBoneEffect(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                                       const std::string& boneName, int tag, int zOrder = 0);
