#pragma once

#include "engine/skeleton/ArmatureData.hpp"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Armature;
class SkeletonAnimation;

enum class MovementEventType { Start, Complete, LoopComplete };

// Receives the armature, what happened and the movement's name. Borrowed for the call.
using MovementEventCallback =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movementName)>;

// Plays an armature's movements, one at a time. Switching is instant; blend times are accepted
// for compatibility and ignored.
class ArmatureAnimation {
public:
    // Both borrowed: the animation belongs to the armature, which owns the skeleton node.
    ArmatureAnimation(Armature& armature, SkeletonAnimation& skeleton,
                      std::shared_ptr<const ArmatureData> data);

    // loop < 0 takes the movement's own setting, 0 plays once, > 0 loops. Unknown names and
    // indices are logged and change nothing.
    void play(const std::string& movementName, int blendFrames = -1, int loop = -1);
    void playWithIndex(int movementIndex, int blendFrames = -1, int loop = -1);
    // Holds the current pose; no more movement events until the next play.
    void stop();
    bool isPlaying() const { return _playing; }
    const std::string& getCurrentMovementID() const { return _current; }
    int getMovementCount() const { return static_cast<int>(_data->movements.size()); }
    void setSpeedScale(float scale);
    float getSpeedScale() const;
    // Start, complete (a movement played once reached its end) and loop complete (each loop).
    void setMovementEventCallFunc(MovementEventCallback callback) { _callback = std::move(callback); }

private:
    void notify(MovementEventType type, const std::string& movementName);

    Armature* _armature;
    SkeletonAnimation* _skeleton;
    std::shared_ptr<const ArmatureData> _data;
    MovementEventCallback _callback;
    std::string _current;
    bool _playing = false;
    // Counts plays; entry listeners hold it weakly, so that listeners of an earlier play, or of an
    // animation that no longer exists, stay silent.
    std::shared_ptr<int> _playCount = std::make_shared<int>(0);
};

} // namespace eng
