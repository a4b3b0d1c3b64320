#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// How long a track crossfades when it changes from one animation to another: one duration per
// (from, to) pair that has one, else the default. Stateless once set up, so several animation
// states may share it.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getSkeletonData() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& getSharedSkeletonData() const { return _data; }

    // Seconds; 0 (the default) switches at once. Negative or non-finite values count as 0.
    void setDefaultMix(float seconds);
    float getDefaultMix() const { return _defaultMix; }
    // One way: from `from` to `to` only. False, logged, when either animation does not exist.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    void setMix(const AnimationClip& from, const AnimationClip& to, float seconds);
    // The pair's duration, else the default.
    float getMix(const AnimationClip* from, const AnimationClip* to) const;

private:
    struct PairMix {
        const AnimationClip* from;
        const AnimationClip* to;
        float seconds;
    };

    std::shared_ptr<const SkeletonData> _data;
    float _defaultMix = 0.0f;
    std::vector<PairMix> _pairs;
};

} // namespace eng
