#pragma once

#include "engine/scene/Sprite.hpp"

#include <string>

namespace eng {
class SkeletonAnimation;
}

// What lies in the jam bowl: one skeleton showing each ingredient's pour.
enum EBLENDJAMMATERIAL_ANI_INDEX {
    EBLENDJAMMATERIAL_ANI_INDEX_EMPTY = 0,
    EBLENDJAMMATERIAL_ANI_INDEX_SPICE = 1,
    EBLENDJAMMATERIAL_ANI_INDEX_WATER = 2,
    EBLENDJAMMATERIAL_ANI_INDEX_MILK = 3,
};

// The contents of the jam bowl: a sprite owning the bowl skeleton, which shows the liquid
// going in as each ingredient pours. It takes no touches.
class BlendJamMaterial : public eng::Sprite {
public:
    bool init() override;
    // False (logged) when the skeleton files cannot be read.
    bool initSkAni();
    // Restarts the index's animation once from the setup pose; an index outside 0..3 does nothing.
    void playAniByAniIndex(int index);

    // Borrowed: the skeleton child.
    virtual eng::SkeletonAnimation* getAni() const { return _ani; }
    const std::string& getCurrentAniName() const { return _currentAniName; }

private:
    eng::SkeletonAnimation* _ani = nullptr;
    std::string _currentAniName;
};
