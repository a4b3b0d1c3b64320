#pragma once

#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/SkeletonBounds.hpp"

#include <string>

namespace eng {
class SkeletonAnimation;
} // namespace eng

// What the bowl shows as each ingredient is poured in, by ingredient.
enum EBLENDMILKSHAKEMATERIAL_ANI_INDEX {
    EBLENDMILKSHAKEMATERIAL_ANI_EMPTY = 0,
    EBLENDMILKSHAKEMATERIAL_ANI_MILKPOWDER = 1,
    EBLENDMILKSHAKEMATERIAL_ANI_SUGAR = 2,
    EBLENDMILKSHAKEMATERIAL_ANI_YOGHOURT = 3,
    EBLENDMILKSHAKEMATERIAL_ANI_JAM = 4,
    EBLENDMILKSHAKEMATERIAL_ANI_WATER = 5,
};

// The content of the milkshake bowl: a sprite owning the skeleton whose animations add each
// poured ingredient's layer.
class BlendMilkshakeMaterial : public eng::Sprite {
public:
    bool init() override;
    // The skeleton as a child at z-order 1, empty; false (logged) when its files cannot be read.
    bool initSkAni();

    // Plays the index's animation once from the setup pose; indexes above the table do nothing.
    void playAniByAniIndex(int index);
    // The animation index an ingredient type adds, or -1 for types the bowl does not show.
    static int aniIndexOfMaterial(int materialType);

    virtual eng::SkeletonAnimation* getAni() const { return _ani; }
    virtual void setAni(eng::SkeletonAnimation* ani) { _ani = ani; }
    virtual const eng::SkeletonBounds* getSkBounds() const { return &_skBounds; }
    virtual const eng::Polygon* getSkTouchPoly() const { return _skTouchPoly; }
    virtual void setSkTouchPoly(const eng::Polygon* polygon) { _skTouchPoly = polygon; }
    // The name the last playAniByAniIndex played.
    const std::string& getCurrentAniName() const { return _currentAniName; }

private:
    eng::SkeletonAnimation* _ani = nullptr;
    eng::SkeletonBounds _skBounds;
    const eng::Polygon* _skTouchPoly = nullptr;
    std::string _currentAniName;
};
