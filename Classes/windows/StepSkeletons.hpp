#pragma once

#include <string>
#include <vector>

// The skeleton files of the cooking steps and their props, in one place: the windows make their
// skeletons from these names, and StepPreloader reads the pages of a step's skeletons ahead from
// the same list.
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

// The drink the child eats, by the jam the child poured over it ("Ani/hebingsha0N", no extension).
std::string eatenDrinkStem();

// The atlas files of the skeletons a step shows as it opens: its own, the jars on its shelf and
// the drink to eat. Empty for a step without skeletons of its own.
std::vector<std::string> atlasesOf(int scene);

} // namespace StepSkeletons
