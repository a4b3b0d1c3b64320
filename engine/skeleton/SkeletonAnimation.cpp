/*
 * Binds a Skeleton, which holds the pose, to an AnimationState, which holds the tracks, and hands
 * the posed skeleton to a SkeletonDrawer. Both creation paths end in initWithData, and the other
 * methods use _skeleton and _state without a check, so it has to succeed first. Per frame, control
 * runs from update through poseFromTracks to the delivery of events. Attachments chosen by hand
 * live in _attachmentOverrides and are laid over the pose again each time, because posing starts
 * from the setup pose.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"

#include <algorithm>

namespace eng {

namespace {
constexpr float kColorChannelMax = 255.0f;
} // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                         const std::string& atlasFile, float scale) {
    return makeAutoreleased<SkeletonAnimation>(&SkeletonAnimation::initWithJsonFile, jsonFile, atlasFile,
                                               scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return makeAutoreleased<SkeletonAnimation>(&SkeletonAnimation::initWithData, std::move(data));
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                         float scale) {
    // A failed load needs no test here: null data from the cache makes initWithData return false.
    return initWithData(SkeletonDataCache::getInstance()->getSkeletonData(jsonFile, atlasFile, scale));
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data) {
    // The data is tested first, so Node::init does not run for a node that is going to be refused.
    if (!data || !Node::init()) {
        return false;
    }
    // The skeleton takes a copy of the shared pointer before the last one is moved into the state.
    // In the opposite order the skeleton would be built from null. Both then refer to the same
    // data.
    _skeleton = std::make_unique<Skeleton>(data);
    _state = std::make_unique<AnimationState>(std::move(data));
    return true;
}

// Scheduled on every entry, since a removal with clean-up drops the update.
void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // The state can call listeners before this returns, and a listener may drop the last outside
    // reference to the node. The local reference keeps _state alive until the call into it has
    // finished; the other track methods that take one do so for the same reason.
    RefPtr<SkeletonAnimation> keepAlive(this);
    return _state->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    RefPtr<SkeletonAnimation> keepAlive(this);
    return _state->addAnimation(trackIndex, name, loop, delay);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return _state->getCurrent(trackIndex);
}

TrackEntry* SkeletonAnimation::setEmptyAnimation(int trackIndex, float mixDuration) {
    RefPtr<SkeletonAnimation> keepAlive(this);
    return _state->setEmptyAnimation(trackIndex, mixDuration);
}

TrackEntry* SkeletonAnimation::addEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    RefPtr<SkeletonAnimation> keepAlive(this);
    return _state->addEmptyAnimation(trackIndex, mixDuration, delay);
}

void SkeletonAnimation::setDefaultMix(float seconds) {
    _state->getStateData().setDefaultMix(seconds);
}

bool SkeletonAnimation::setMix(const std::string& from, const std::string& to, float seconds) {
    return _state->getStateData().setMix(from, to, seconds);
}

void SkeletonAnimation::clearTracks() {
    RefPtr<SkeletonAnimation> keepAlive(this);
    _state->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    RefPtr<SkeletonAnimation> keepAlive(this);
    _state->clearTrack(trackIndex);
}

void SkeletonAnimation::setStartListener(TrackEntryListener listener) {
    _state->setStartListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(TrackEntryListener listener) {
    _state->setEndListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(TrackEntryListener listener) {
    _state->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEventListener(TrackEventListener listener) {
    _state->setEventListener(std::move(listener));
}

void SkeletonAnimation::setInterruptListener(TrackEntryListener listener) {
    _state->setInterruptListener(std::move(listener));
}

void SkeletonAnimation::setDisposeListener(TrackEntryListener listener) {
    _state->setDisposeListener(std::move(listener));
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackEntryListener listener) {
    if (entry) {
        entry->setStartListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackEntryListener listener) {
    if (entry) {
        entry->setEndListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackEntryListener listener) {
    if (entry) {
        entry->setCompleteListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, TrackEventListener listener) {
    if (entry) {
        entry->setEventListener(std::move(listener));
    }
}

void SkeletonAnimation::update(float dt) {
    RefPtr<SkeletonAnimation> keepAlive(this);
    _state->update(dt);
    // The state gets the plain dt and applies its time scale itself, while the skeleton has to be
    // given the scaled time so that both clocks agree: a dt of 0.02 at time scale 2 moves each by
    // 0.04.
    _skeleton->update(dt * _state->getTimeScale());
    poseFromTracks();
    _state->deliverEvents();
}

void SkeletonAnimation::setTimeScale(float timeScale) {
    _state->setTimeScale(timeScale);
}

float SkeletonAnimation::getTimeScale() const {
    return _state->getTimeScale();
}

void SkeletonAnimation::setToSetupPose() {
    // Without this the next update would put the chosen attachments back over the setup pose.
    _attachmentOverrides.clear();
    _skeleton->setToSetupPose();
    _skeleton->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    // Resets only the bones, so attachment overrides stay. World transforms are derived from the
    // local ones and have to be computed again at once, or bone positions would be stale until the
    // next update.
    _skeleton->setBonesToSetupPose();
    _skeleton->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    // No world transforms are computed here, since changing slots moves no bone.
    _attachmentOverrides.clear();
    _skeleton->setSlotsToSetupPose();
}

Bone* SkeletonAnimation::findBone(const std::string& name) const {
    return _skeleton->findBone(name);
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const {
    return _skeleton->findSlot(name);
}

const Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                                   const std::string& attachmentName) const {
    return _skeleton->getAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    const SkeletonData& data = _skeleton->getData();
    const int slotIndex = data.findSlotIndex(slotName);
    // Null has two meanings at this point: an empty name asks for an empty slot, and a name that
    // was not found is an error. The test below tells them apart by looking at the name again.
    const Attachment* attachment = slotIndex >= 0 && !attachmentName.empty()
                                       ? _skeleton->getAttachment(slotIndex, attachmentName)
                                       : nullptr;
    if (slotIndex < 0 || (!attachmentName.empty() && !attachment)) {
        log("skeleton %s: setAttachment: no %s '%s'", data.name.c_str(),
            slotIndex < 0 ? "slot" : "attachment", slotIndex < 0 ? slotName.c_str() : attachmentName.c_str());
        MissingContent::note(slotIndex < 0 ? MissingContent::Kind::Slot : MissingContent::Kind::SpriteFrame,
                             data.name + " " + (slotIndex < 0 ? slotName : attachmentName));
        return false;
    }
    // Holds at most one entry per slot, so the latest call wins: choosing "sword" and then "axe"
    // for slot 4 leaves the single pair (4, axe).
    const auto existing = std::find_if(_attachmentOverrides.begin(), _attachmentOverrides.end(),
                                       [slotIndex](const auto& entry) { return entry.first == slotIndex; });
    if (existing != _attachmentOverrides.end()) {
        existing->second = attachment;
    } else {
        _attachmentOverrides.emplace_back(slotIndex, attachment);
    }
    // Shown at once as well as recorded. The record alone would take effect only at the next
    // update, and the slot alone would be reset by it.
    _skeleton->getSlots()[static_cast<std::size_t>(slotIndex)].setAttachment(attachment);
    return true;
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    // Leaves _attachmentOverrides alone, so an override keeps showing the attachment that was
    // looked up when it was set.
    return _skeleton->setSkin(skinName);
}

void SkeletonAnimation::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    _drawer.draw(*renderer, *_skeleton, nodeToWorld, displayedTint());
}

// Starting from the setup pose makes a bone or slot that no track keys fall back to its setup
// values and not keep those of the last frame. Overrides come after the tracks so that they win,
// and world transforms come last because they depend on the finished local pose.
void SkeletonAnimation::poseFromTracks() {
    _skeleton->setBonesToSetupPose();
    _skeleton->setSlotsToSetupPose();
    _state->apply(*_skeleton);
    applyAttachmentOverrides();
    _skeleton->updateWorldTransform();
}

void SkeletonAnimation::applyAttachmentOverrides() {
    std::vector<Slot>& slots = _skeleton->getSlots();
    // The indexes were checked by setAttachment before they were stored, and a null attachment
    // empties the slot.
    for (const auto& [slotIndex, attachment] : _attachmentOverrides) {
        slots[static_cast<std::size_t>(slotIndex)].setAttachment(attachment);
    }
}

// Turns the node's 0 to 255 colour and opacity into 0 to 1 floats for the drawer; an opacity of 51
// gives 0.2.
Color4F SkeletonAnimation::displayedTint() const {
    const Color3B& color = getDisplayedColor();
    return {color.r / kColorChannelMax, color.g / kColorChannelMax, color.b / kColorChannelMax,
            getDisplayedOpacity() / kColorChannelMax};
}

} // namespace eng
