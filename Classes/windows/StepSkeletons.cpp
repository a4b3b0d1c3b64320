/*
 * Answers which skeleton files a scene opens with, as a list built afresh on each call. The scene
 * number selects a fixed set of json and atlas pairs, and some scenes extend it from tables: the
 * jar table, the material table by way of the window's layout, or the player's jam choice. Nothing
 * is loaded or cached here; callers get names only, so a list can go out of date when the player's
 * choice changes.
 */
#include "windows/StepSkeletons.hpp"

#include "data/Player.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "data/SkMaterialTbl.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/ui/LayoutReader.hpp"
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

// Copies the constant name pairs into owned strings, so that fixed entries and names taken from
// the tables can share one list.
std::vector<SkeletonFiles> filesOf(std::initializer_list<Files> files) {
    std::vector<SkeletonFiles> skeletons;
    for (const Files& file : files) {
        skeletons.push_back({file.json, file.atlas});
    }
    return skeletons;
}

std::vector<SkeletonFiles> jars() {
    std::vector<SkeletonFiles> skeletons = filesOf({kHand});
    // Jar types count from 1 up to and including kJarCount; a type without a table row is left out
    // and the rest still follow.
    for (int type = 1; type <= SkGlassJamTbl::kJarCount; ++type) {
        if (const SkGlassJamInfo* jar = SkGlassJamTbl::getInstance()->getGlassJamInfoByID(type)) {
            skeletons.push_back({jar->getJsonName(), jar->getAtlasName()});
        }
    }
    return skeletons;
}

// The step's own skeletons, then the ingredients the window's layout places.
std::vector<SkeletonFiles> withIngredients(std::vector<SkeletonFiles> skeletons, EWINDOW_INDEX window,
                                           const char* places) {
    const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(window);
    // Without a window row there is no layout to look in, so the step keeps just its own
    // skeletons.
    if (!row) {
        return skeletons;
    }
    // The layout decides which ingredients are listed, so adding a tagged child there extends the
    // list with no change here. A tag unknown to the material table is skipped. Repeats are not
    // filtered here; StepPreloader::queueScene skips pairs it has already queued.
    for (int type : eng::ui::LayoutReader::childTagsOf(row->getUIPath(), places)) {
        if (const SkMaterialInfo* ingredient = SkMaterialTbl::getInstance()->getMaterialInfoByID(type)) {
            skeletons.push_back({ingredient->getJsonName(), ingredient->getAtlasName()});
        }
    }
    return skeletons;
}

} // namespace

std::string eatenDrinkStem() {
    // The last two digits of the tag count down from 9 to give the file number: a tag of 203
    // leaves 3, and 9 - 3 gives "Ani/hebingsha06". The remainder has to stay within 0 to 9 for the
    // name to end in a single digit.
    const int jamKind = Player::getInstance()->getSelectMakeJamFlaverTag() % kKindDivisor;
    return "Ani/hebingsha0" + vex::VexString::int2String(kEatenDrinkBase - jamKind);
}

std::vector<SkeletonFiles> filesOf(int scene) {
    switch (scene) {
    case kTitleScene:
        return filesOf({{WindowRecipes::title::kBackground.json, WindowRecipes::title::kBackground.atlas},
                        {WindowRecipes::title::kClouds.json, WindowRecipes::title::kClouds.atlas},
                        {WindowRecipes::title::kLogo.json, WindowRecipes::title::kLogo.atlas},
                        {WindowRecipes::title::kStart.json, WindowRecipes::title::kStart.atlas}});
    case kFridgeScene:
        return withIngredients(filesOf({kCoolAir, kHand, kWellDone}), EWINDOW_INDEX_GATE,
                               kFridgeIngredientPlaces);
    case kMilkshakeIngredientsScene:
        return withIngredients(filesOf({kMilkshakeInBlender, kWellDone}),
                               EWINDOW_INDEX_SELECT_MILKSHAKE_MATERIAL, kBowlIngredientPlaces);
    case kStirMilkshakeScene:
        return filesOf({kBatter, kStirrer, kBlender, kHand, kWellDone});
    case kBlendScene:
        return filesOf({kBlenderBody, kBlenderButton, kBlenderBowl, kWellDone});
    case kPourMilkshakeScene:
        return filesOf({kPouredMilkshake, kBlenderBody, kBlenderButton, kBlenderBowl, kHand, kWellDone});
    case kJamFlavourScene:
        return jars();
    case kJamIngredientsScene:
        return withIngredients(filesOf({kJamInPot, kWellDone}), EWINDOW_INDEX_SELECT_JAM_MATERIAL,
                               kBowlIngredientPlaces);
    case kStirJamScene:
        return filesOf({kBatter, kStirrer, kBlender, kHand, kWellDone});
    case kStrawScene:
        return filesOf({kHand});
    case kEatScene: {
        std::vector<SkeletonFiles> skeletons = filesOf({kWellDone, kHand});
        // Depends on the jam selected at the time of the call, unlike the fixed names above.
        skeletons.push_back({eatenDrinkStem() + ".json", eatenDrinkStem() + ".atlas"});
        return skeletons;
    }
    default:
        return {};
    }
}

} // namespace StepSkeletons
