#include "props/BoneEffect.hpp"

#include "engine/base/Log.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

void placeBoneEffect(eng::SkeletonAnimation* skeleton, const std::string& effectFile,
                     const std::string& boneName, int tag, int zOrder) {
    if (!skeleton) {
        return;
    }
    const eng::Bone* bone = skeleton->findBone(boneName);
    if (!bone) {
        eng::log("placeBoneEffect: no bone %s for %s", boneName.c_str(), effectFile.c_str());
        return;
    }
    eng::Node* effect = skeleton->getChildByTag(tag);
    if (!effect) {
        effect = eng::ParticleSystemQuad::create(effectFile);
        skeleton->addChild(effect, zOrder, tag);
    }
    effect->setPosition(bone->getWorldX(), bone->getWorldY());
}
