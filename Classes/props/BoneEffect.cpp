/*
 * Puts particle effects on a skeleton at the current position of a named bone. Both public
 * functions find the bone first and stop if there is none; one then reuses an effect with the same
 * tag, the other adds a new one. The position is copied once, so an effect does not follow the
 * bone as it moves.
 */
#include "props/BoneEffect.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace {

// Null (logged) without a skeleton or without the bone.
const eng::Bone* effectBone(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                            const std::string& boneName) {
    const eng::Bone* bone = skeleton ? skeleton->findBone(boneName) : nullptr;
    // Only a bone missing from an existing skeleton is logged and noted; a null skeleton just
    // gives null.
    if (skeleton && !bone) {
        eng::log("BoneEffect: no bone %s for %s", boneName.c_str(), effectFile.c_str());
        eng::MissingContent::note(eng::MissingContent::Kind::Bone, boneName);
    }
    return bone;
}

} // namespace

eng::ParticleSystemQuad* placeBoneEffect(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                                         const std::string& boneName, int tag, int zOrder) {
    const eng::Bone* bone = effectBone(skeleton, effectFile, boneName);
    if (!bone) {
        return nullptr;
    }
    // The cast gives null both when no child has the tag and when that child is not a particle
    // system, and either case creates a new effect. A reused effect keeps the file it was made
    // from, even if effectFile now differs.
    auto* effect = dynamic_cast<eng::ParticleSystemQuad*>(skeleton->getChildByTag(tag));
    if (!effect) {
        effect = eng::ParticleSystemQuad::create(effectFile);
        skeleton->addChild(effect, zOrder, tag);
    }
    effect->setPosition(bone->getWorldX(), bone->getWorldY());
    return effect;
}

eng::ParticleSystemQuad* addBoneEffect(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                                       const std::string& boneName, int tag, int zOrder) {
    const eng::Bone* bone = effectBone(skeleton, effectFile, boneName);
    if (!bone) {
        return nullptr;
    }
    // There is no search by tag here, so repeated calls leave several children sharing one tag.
    eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(effectFile);
    skeleton->addChild(effect, zOrder, tag);
    effect->setPosition(bone->getWorldX(), bone->getWorldY());
    return effect;
}
