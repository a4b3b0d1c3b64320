/*
 * Builds a node around the skeleton of stored armature data: initWithName() looks the data up,
 * adds the child that shows it and creates the ArmatureAnimation working on both.
 */
#include "engine/skeleton/Armature.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace eng {

Armature* Armature::create(const std::string& name) {
    return makeAutoreleased<Armature>(&Armature::initWithName, name);
}

bool Armature::initWithName(const std::string& name) {
    _data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!_data) {
        log("armature %s: not in the armature data store (load its file first)", name.c_str());
        MissingContent::note(MissingContent::Kind::Skeleton, name);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    _skeleton = SkeletonAnimation::createWithData(_data->skeleton);
    if (!_skeleton) {
        return false;
    }
    const Rect& bounds = _data->bounds;
    setContentSize(bounds.size);
    // An empty box would divide by zero, so the anchor is then left alone. With origin (-50, -10)
    // and size (200, 100) the anchor becomes (0.25, 0.1) and the child sits at (50, 10), the same
    // point.
    if (bounds.size.width > 0.0f && bounds.size.height > 0.0f) {
        setAnchorPoint(Vec2(-bounds.origin.x / bounds.size.width, -bounds.origin.y / bounds.size.height));
    }
    _skeleton->setPosition(-bounds.origin.x, -bounds.origin.y);
    addChild(_skeleton);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _animation = std::make_unique<ArmatureAnimation>(*this, *_skeleton, _data);
    return true;
}

// Uses _skeleton unchecked, so initWithName() must have succeeded first.
void Armature::pause() {
    Node::pause();
    _skeleton->pause();
}

void Armature::resume() {
    Node::resume();
    _skeleton->resume();
}

} // namespace eng
