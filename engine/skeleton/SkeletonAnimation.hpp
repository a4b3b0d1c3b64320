#pragma once

#include "engine/scene/Node.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A node that plays and draws a skeleton. Skeleton space is this node's own space: the root sits
// at the node's origin, y-up, in points (the content size stays zero and the anchor (0, 0)), so
// bone and outline coordinates are node-local coordinates.
//
// Time runs through the node's per-frame update while it is in the running scene (scaled by the
// time scale; a paused node does not advance) and through explicit update(dt) calls. Each update
// resets the pose to setup, applies the tracks, re-applies attachments set with setAttachment,
// computes world transforms and then delivers the listener calls, so listeners see the new pose.
// Listeners may set animations or remove the node: the node stays alive until the call that
// delivered them returns.
class SkeletonAnimation : public Node {
public:
    // The data is shared with every other skeleton made from the same files and scale.
    // Autoreleased; null (logged) when a file is missing or malformed.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);
    // Autoreleased; null for null data.
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);

    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool initWithData(std::shared_ptr<const SkeletonData> data);

    // See AnimationState. The entries are borrowed from the state.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* setEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* addEmptyAnimation(int trackIndex, float mixDuration, float delay = 0.0f);
    // Crossfade durations (see AnimationStateData); none by default.
    void setDefaultMix(float seconds);
    bool setMix(const std::string& from, const std::string& to, float seconds);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    // Listeners for every entry; they run after the entry's own.
    void setStartListener(TrackEntryListener listener);
    void setEndListener(TrackEntryListener listener);
    void setCompleteListener(TrackEntryListener listener);
    void setEventListener(TrackEventListener listener);
    void setInterruptListener(TrackEntryListener listener);
    void setDisposeListener(TrackEntryListener listener);
    // Listeners of one entry (a null entry is ignored). An entry's start has already been
    // delivered when setAnimation returns; a queued entry's start has not.
    void setTrackStartListener(TrackEntry* entry, TrackEntryListener listener);
    void setTrackEndListener(TrackEntry* entry, TrackEntryListener listener);
    void setTrackCompleteListener(TrackEntry* entry, TrackEntryListener listener);
    void setTrackEventListener(TrackEntry* entry, TrackEventListener listener);

    void onEnter() override;
    // Advances the animations by dt seconds (times the time scale) and poses the skeleton.
    void update(float dt) override;
    void setTimeScale(float timeScale);
    float getTimeScale() const;

    // Setup pose now (world transforms included); slots also drop attachments set with
    // setAttachment. Tracks keep playing from the next update.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Null when there is none of that name. Borrowed; world positions are in this node's space.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    // The attachment under the key for the slot (skin, then default skin); null if none.
    const Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // Shows the attachment in the slot over whatever animations key; an empty name hides the
    // slot's picture. False (logged) for an unknown slot or attachment.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // False when there is no skin of that name.
    bool setSkin(const std::string& skinName);

    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct AutoreleaseAccess;
    SkeletonAnimation() = default;

private:
    void poseFromTracks();
    void applyAttachmentOverrides();
    Color4F displayedTint() const;

    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    SkeletonDrawer _drawer;
    // (slot index, attachment) pairs set by setAttachment; null hides.
    std::vector<std::pair<int, const Attachment*>> _attachmentOverrides;
};

} // namespace eng
