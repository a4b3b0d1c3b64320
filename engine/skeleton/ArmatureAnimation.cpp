/*
 * Starts an armature's movements on one skeleton track and passes their progress to a callback.
 * Playing by name looks up an index, and playing by index resets the pose, sets the track's
 * animation and attaches a completion listener. A shared play counter ties the listener to its
 * play: play and stop both advance it, which silences listeners set before.
 */
#include "engine/skeleton/ArmatureAnimation.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace eng {

namespace {
constexpr int kMovementTrack = 0;
} // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature, SkeletonAnimation& skeleton,
                                     std::shared_ptr<const ArmatureData> data)
    : _armature(&armature), _skeleton(&skeleton), _data(std::move(data)) {}

void ArmatureAnimation::play(const std::string& movementName, int blendFrames, int loop) {
    const int index = _data->findMovement(movementName);
    if (index < 0) {
        log("armature %s: no movement named '%s'", _data->name.c_str(), movementName.c_str());
        MissingContent::note(MissingContent::Kind::Animation, _data->name + " " + movementName);
        return;
    }
    playWithIndex(index, blendFrames, loop);
}

void ArmatureAnimation::playWithIndex(int movementIndex, int, int loop) {
    if (movementIndex < 0 || movementIndex >= getMovementCount()) {
        log("armature %s: no movement %d (it has %d)", _data->name.c_str(), movementIndex,
            getMovementCount());
        return;
    }
    const MovementData& movement = _data->movements[static_cast<std::size_t>(movementIndex)];
    const bool loops = loop < 0 ? movement.loop : loop > 0;
    _current = movement.name;
    _playing = true;
    // Without the reset, bones and slots that the new movement does not key could keep the pose
    // the last one left.
    _skeleton->setToSetupPose();
    TrackEntry* entry = _skeleton->getState()->setAnimation(kMovementTrack, movement.name, loops);
    if (!entry) {
        _playing = false;
        return;
    }
    // After a second play the counter is 2, so the first play's listener, holding 1, returns
    // without notifying.
    const int play = ++*_playCount;
    entry->setCompleteListener(
        [this, loops, play, playCount = std::weak_ptr<int>(_playCount)](TrackEntry& finished) {
            const std::shared_ptr<int> current = playCount.lock();
            if (!current || *current != play) {
                return;
            }
            if (!loops) {
                // Cleared before the callback runs, so that a play started from inside it is not
                // marked as stopped afterwards.
                _playing = false;
            }
            notify(loops ? MovementEventType::LoopComplete : MovementEventType::Complete,
                   finished.getAnimationName());
        });
    notify(MovementEventType::Start, movement.name);
}

void ArmatureAnimation::stop() {
    _playing = false;
    ++*_playCount;
    // The entry stays on the track with its time frozen, which holds the pose; the next play sets
    // a new entry.
    if (TrackEntry* entry = _skeleton->getCurrent(kMovementTrack)) {
        entry->setTimeScale(0.0f);
    }
}

void ArmatureAnimation::setSpeedScale(float scale) {
    _skeleton->setTimeScale(scale);
}

float ArmatureAnimation::getSpeedScale() const {
    return _skeleton->getTimeScale();
}

void ArmatureAnimation::notify(MovementEventType type, const std::string& movementName) {
    // A copy: the callback may replace itself or remove the armature.
    const MovementEventCallback callback = _callback;
    if (callback) {
        callback(_armature, type, movementName);
    }
}

} // namespace eng
