/*
 * Keeps the crossfade times between pairs of animations and falls back to one default for pairs
 * that have no time of their own. Pairs are matched by clip address, so the overload taking names
 * first resolves them in the skeleton data and passes the clips on.
 */
#include "engine/skeleton/AnimationStateData.hpp"

#include "engine/base/Log.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
// Brings each stored duration to a finite value of at least 0: -1, infinity and NaN all become 0.
float validSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    assert(_data && "mix durations need skeleton data");
}

void AnimationStateData::setDefaultMix(float seconds) {
    _defaultMix = validSeconds(seconds);
}

bool AnimationStateData::setMix(const std::string& from, const std::string& to, float seconds) {
    const AnimationClip* fromClip = _data->findAnimation(from);
    const AnimationClip* toClip = _data->findAnimation(to);
    if (!fromClip || !toClip) {
        log("skeleton %s: setMix: no animation named '%s'", _data->name.c_str(),
            (fromClip ? to : from).c_str());
        return false;
    }
    setMix(*fromClip, *toClip, seconds);
    return true;
}

void AnimationStateData::setMix(const AnimationClip& from, const AnimationClip& to, float seconds) {
    const auto existing = std::find_if(_pairs.begin(), _pairs.end(), [&](const PairMix& pair) {
        return pair.from == &from && pair.to == &to;
    });
    // Overwriting keeps at most one entry per pair, so the first match in getMix is the only one.
    if (existing != _pairs.end()) {
        existing->seconds = validSeconds(seconds);
    } else {
        _pairs.push_back({&from, &to, validSeconds(seconds)});
    }
}

float AnimationStateData::getMix(const AnimationClip* from, const AnimationClip* to) const {
    const auto pair = std::find_if(_pairs.begin(), _pairs.end(),
                                   [&](const PairMix& p) { return p.from == from && p.to == to; });
    // A pair set to 0 still counts as set: with a default of 0.2 it returns 0, not 0.2.
    return pair != _pairs.end() ? pair->seconds : _defaultMix;
}

} // namespace eng
