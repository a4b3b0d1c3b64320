#pragma once

#include "engine/base/Vec2.hpp"

#include <functional>

namespace eng {
class Node;
}

// The star coin a mini-game pays: it hops from where it was won, waits, then flies to the
// coin counter while shrinking, and lands there.
class MiniFlyingCoin {
public:
    static constexpr float kJumpTime = 0.3f;
    static constexpr float kAfterJump = 0.3f;
    static constexpr float kFlyTime = 0.5f;

    // One coin in the layer from `from` to `target` (both in the layer's space); onLanded runs
    // when it arrives, just before it goes.
    static void fly(eng::Node* layer, const eng::Vec2& from, const eng::Vec2& target,
                    std::function<void()> onLanded);
};
