#pragma once

#include <string>
#include <vector>

// The skeleton files of the cooking steps and their props, in one place: the windows make their
// skeletons from these names, and StepPreloader reads a step's skeletons (their pages and data)
// ahead from the same list.
namespace StepSkeletons {

struct Files {
    const char* json;
    const char* atlas;
};

inline constexpr Files kHand{"Ani/shou.json", "Ani/shou.atlas"};
inline constexpr Files kCoolAir{"Ani/lengqi.json", "Ani/lengqi.atlas"};
inline constexpr Files kMilkshakeInBlender{"Ani/zhizuonaixi.json", "Ani/zhizuonaixi.atlas"};
// What is stirred in the bowl: the milkshake and the jam share it.
inline constexpr Files kBatter{"Ani/tangyi_jiaoban.json", "Ani/tangyi_jiaoban.atlas"};
inline constexpr Files kStirrer{"Ani/jiaobanqi_01.json", "Ani/jiaobanqi_01.atlas"};
inline constexpr Files kBlender{"Ani/jiaobanqi_02.json", "Ani/jiaobanqi_02.atlas"};
inline constexpr Files kBlenderBody{"Ani/bingshaji.json", "Ani/bingshaji.atlas"};
inline constexpr Files kBlenderButton{"Ani/bingshaji_anniu.json", "Ani/bingshaji_anniu.atlas"};
inline constexpr Files kBlenderBowl{"Ani/bingshaji_daocailiao.json", "Ani/bingshaji_daocailiao.atlas"};
inline constexpr Files kBlenderDrop{"Ani/bingshaji_jianchu.json", "Ani/bingshaji_jianchu.atlas"};
inline constexpr Files kPouredMilkshake{"Ani/bingsha.json", "Ani/bingsha.atlas"};
inline constexpr Files kJamInPot{"Ani/tangyi_daocailiao.json", "Ani/tangyi_daocailiao.atlas"};

// A skeleton's files as the skeleton data cache is asked for them.
struct SkeletonFiles {
    std::string json;
    std::string atlas;
};

// The panels of the fridge's and the bowls' layouts whose children stand where the ingredients go;
// each child's tag is the ingredient's type.
inline constexpr const char* kFridgeIngredientPlaces = "Panel_Material";
inline constexpr const char* kBowlIngredientPlaces = "Panel_Material_Panel";

// The drink the child eats, by the jam the child poured over it ("Ani/hebingsha0N", no extension).
std::string eatenDrinkStem();

// The skeletons a step shows as it opens: its own, the ingredients its layout places, the jars on
// its shelf and the drink to eat. Empty for a step without skeletons of its own.
std::vector<SkeletonFiles> filesOf(int scene);

} // namespace StepSkeletons
