#pragma once

#include <map>
#include <string>

namespace eng {

// The one count of content the game asked for and did not find (pictures, sprite frames, layouts,
// widgets, skeletons, animations, bones, slots, particle files, sounds), noted where the engine
// logs the miss, so that a strict run can list them and fail.
class MissingContent {
public:
    enum class Kind {
        Picture,
        SpriteFrame,
        Atlas,
        Layout,
        Widget,
        Skeleton,
        Animation,
        Bone,
        Slot,
        Particle,
        Sound
    };

    static void note(Kind kind, const std::string& name);
    // "kind name" -> how often it was asked for, in name order.
    static const std::map<std::string, int>& entries();
    static void clear();
    static const char* kindName(Kind kind);
};

} // namespace eng
