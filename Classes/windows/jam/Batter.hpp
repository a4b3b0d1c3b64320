#pragma once

#include "engine/scene/Sprite.hpp"

#include <string>

namespace eng {
class SkeletonAnimation;
}

// The stirrable contents of the jam bowl: a sprite owning the bowl skeleton, with the names of
// the chosen jam's animations and of the picture of its falling fruit.
class Batter : public eng::Sprite {
public:
    static constexpr const char* kWithoutFruitAniName = "naixi2";

    bool init() override;
    // False (logged) when the skeleton files cannot be read.
    bool initSkBatter();
    // The names of jam type 1..8; any other type leaves them as they are.
    void initAniNameWithJamType(int type);
    // Restarts the named animation on track 0 from the setup pose.
    void playAniWithAniName(const std::string& name, bool loop);

    // Borrowed: the skeleton child.
    virtual eng::SkeletonAnimation* getSkAniBatter() const { return _skAniBatter; }
    virtual const std::string& getBatterStirAniName() const { return _batterStirAniName; }
    virtual const std::string& getBatterWithFruitStaticAniName() const { return _batterWithFruitStaticAniName; }
    virtual const std::string& getBatterWithoutFruitStaticAniName() const { return _batterWithoutFruitStaticAniName; }
    virtual const std::string& getFruitFadeInAniName() const { return _fruitFadeInAniName; }
    virtual const std::string& getFruitDropImgName() const { return _fruitDropImgName; }

private:
    eng::SkeletonAnimation* _skAniBatter = nullptr;
    std::string _batterStirAniName;
    std::string _batterWithFruitStaticAniName;
    std::string _batterWithoutFruitStaticAniName = kWithoutFruitAniName;
    std::string _fruitFadeInAniName;
    std::string _fruitDropImgName;
};
