/*
 * Shows the bowl's contents through one skeleton child and derives the names that go with a jam.
 * init builds the skeleton and leaves it on the fruitless pose. initAniNameWithJamType only stores
 * names and plays nothing; a caller reads them back through the getters and hands an animation
 * name to playAniWithAniName.
 */
#include "windows/jam/Batter.hpp"

#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "windows/StepSkeletons.hpp"
#include <array>

namespace {

constexpr const char* kJson = StepSkeletons::kBatter.json;
constexpr const char* kAtlas = StepSkeletons::kBatter.atlas;

struct JamNames {
    const char* stir;
    const char* picture;
};

// By jam type 1..8: the stirring animation (its still pose and fruit sinking add "2" and "4")
// and the fruit picture's name. Grapes are "piutao" in the skeleton and "putao" as a picture.
constexpr std::array<JamNames, 8> kJams{{{"xiangyu", "xiangyu"},
                                         {"piutao", "putao"},
                                         {"qiaokeli", "qiaokeli"},
                                         {"xiangjiao", "xiangjiao"},
                                         {"lanmei", "lanmei"},
                                         {"chengzi", "chengzi"},
                                         {"caomei", "caomei"},
                                         {"mangguo", "mangguo"}}};

} // namespace

bool Batter::init() {
    return eng::Sprite::init() && initSkBatter();
}

// On failure _skAniBatter stays null and init returns false; playAniWithAniName then does nothing.
bool Batter::initSkBatter() {
    _skAniBatter = eng::SkeletonAnimation::createWithJsonFile(kJson, kAtlas, 1.0f);
    if (!_skAniBatter) {
        eng::log("Batter: cannot read %s", kJson);
        return false;
    }
    addChild(_skAniBatter);
    playAniWithAniName(kWithoutFruitAniName, false);
    return true;
}

void Batter::initAniNameWithJamType(int type) {
    if (type < 1 || type > static_cast<int>(kJams.size())) {
        return;
    }
    // Types start at 1 and the table at 0. Type 2 reads kJams[1]: stirring "piutao", still pose
    // "piutao2", sinking fruit "piutao4", picture "UI/Fruit/ani_putao.png".
    const JamNames& jam = kJams[type - 1];
    _batterStirAniName = jam.stir;
    _batterWithFruitStaticAniName = std::string(jam.stir) + "2";
    _fruitFadeInAniName = std::string(jam.stir) + "4";
    _fruitDropImgName = std::string("UI/Fruit/ani_") + jam.picture + ".png";
}

void Batter::playAniWithAniName(const std::string& name, bool loop) {
    if (!_skAniBatter) {
        return;
    }
    // An animation moves only the bones and slots it has keys for, so without this reset the rest
    // would keep the previous animation's pose.
    _skAniBatter->setToSetupPose();
    _skAniBatter->setAnimation(0, name, loop);
}
