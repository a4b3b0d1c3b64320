#include "windows/StepSkeletons.hpp"

#include "data/Player.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "vex/VexString.hpp"
#include "windows/WindowRecipes.hpp"

#include <initializer_list>

namespace StepSkeletons {

namespace {

constexpr int kKindDivisor = 100;
constexpr int kEatenDrinkBase = 9;

constexpr int kTitleScene = 0;
constexpr int kFridgeScene = 2;
constexpr int kMilkshakeIngredientsScene = 3;
constexpr int kStirMilkshakeScene = 4;
constexpr int kBlendScene = 5;
constexpr int kPourMilkshakeScene = 7;
constexpr int kJamFlavourScene = 8;
constexpr int kJamIngredientsScene = 9;
constexpr int kStirJamScene = 11;
constexpr int kStrawScene = 13;
constexpr int kEatScene = 15;

constexpr Files kWellDone{WindowRecipes::wellDone::kJson, WindowRecipes::wellDone::kAtlas};

std::vector<std::string> atlasesOfFiles(std::initializer_list<Files> files) {
    std::vector<std::string> atlases;
    for (const Files& file : files) {
        atlases.emplace_back(file.atlas);
    }
    return atlases;
}

std::vector<std::string> jarAtlases() {
    std::vector<std::string> atlases = atlasesOfFiles({kHand});
    for (int type = 1; type <= SkGlassJamTbl::kJarCount; ++type) {
        if (const SkGlassJamInfo* jar = SkGlassJamTbl::getInstance()->getGlassJamInfoByID(type)) {
            atlases.push_back(jar->getAtlasName());
        }
    }
    return atlases;
}

} // namespace

std::string eatenDrinkStem() {
    const int jamKind = Player::getInstance()->getSelectMakeJamFlaverTag() % kKindDivisor;
    return "Ani/hebingsha0" + vex::VexString::int2String(kEatenDrinkBase - jamKind);
}

std::vector<std::string> atlasesOf(int scene) {
    switch (scene) {
    case kTitleScene:
        return {WindowRecipes::title::kBackground.atlas, WindowRecipes::title::kClouds.atlas,
                WindowRecipes::title::kLogo.atlas, WindowRecipes::title::kStart.atlas};
    case kFridgeScene:
        return atlasesOfFiles({kCoolAir, kHand, kWellDone});
    case kMilkshakeIngredientsScene:
        return atlasesOfFiles({kMilkshakeInBlender, kWellDone});
    case kStirMilkshakeScene:
        return atlasesOfFiles({kBatter, kStirrer, kBlender, kHand, kWellDone});
    case kBlendScene:
        return atlasesOfFiles({kBlenderBody, kBlenderButton, kBlenderBowl, kWellDone});
    case kPourMilkshakeScene:
        return atlasesOfFiles(
            {kPouredMilkshake, kBlenderBody, kBlenderButton, kBlenderBowl, kHand, kWellDone});
    case kJamFlavourScene:
        return jarAtlases();
    case kJamIngredientsScene:
        return atlasesOfFiles({kJamInPot, kWellDone});
    case kStirJamScene:
        return atlasesOfFiles({kBatter, kStirrer, kBlender, kHand, kWellDone});
    case kStrawScene:
        return atlasesOfFiles({kHand});
    case kEatScene: {
        std::vector<std::string> atlases = atlasesOfFiles({kWellDone, kHand});
        atlases.push_back(eatenDrinkStem() + ".atlas");
        return atlases;
    }
    default:
        return {};
    }
}

} // namespace StepSkeletons
