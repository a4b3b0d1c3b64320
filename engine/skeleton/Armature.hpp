#pragma once

#include "engine/scene/Node.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"

#include <memory>
#include <string>

namespace eng {

class SkeletonAnimation;

// An actor made from armature data in the ArmatureDataManager. Its content size is the box its
// setup pose covers and its anchor point sits on the skeleton's origin, so the position places
// the skeleton's origin. Opacity and colour cascade to the skeleton; pausing the armature pauses
// its movements.
class Armature : public Node {
public:
    // Autoreleased; null (logged) when the store holds no armature of that name.
    static Armature* create(const std::string& name);
    bool initWithName(const std::string& name);

    // Borrowed; lives as long as the armature.
    ArmatureAnimation* getAnimation() const { return _animation.get(); }
    const std::string& getArmatureName() const { return _data->name; }
    // The child that poses and draws the skeleton. Borrowed.
    SkeletonAnimation* getSkeletonNode() const { return _skeleton; }

    void pause() override;
    void resume() override;

protected:
    friend struct AutoreleaseAccess;
    Armature() = default;

private:
    std::shared_ptr<const ArmatureData> _data;
    SkeletonAnimation* _skeleton = nullptr;
    std::unique_ptr<ArmatureAnimation> _animation;
};

} // namespace eng
