#pragma once

#include <string>

namespace eng {

// A named event of the skeleton with the values its keys default to.
struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    std::string audioPath;
    float volume = 1.0f;
    float balance = 0.0f;
};

// One key of an animation's event timeline: the event, when it fires (seconds into the
// animation) and the values this key carries.
struct SkeletonEvent {
    const SkeletonEventData* data = nullptr;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float volume = 1.0f;
    float balance = 0.0f;

    const std::string& getName() const { return data->name; }
    int getIntValue() const { return intValue; }
    float getFloatValue() const { return floatValue; }
    const std::string& getStringValue() const { return stringValue; }
    float getTime() const { return time; }
};

} // namespace eng
