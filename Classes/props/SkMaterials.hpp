/*
 * Turns the shared ingredient actor into one class per type by a template parameter. That
 * parameter alone picks the table row and the event settings; everything else comes from the base.
 */
#pragma once

#include "props/SkMaterialBase.hpp"

// How the skeleton events of each ingredient type show.
SkMaterialEvents skMaterialEventsOf(ESKMATERIAL_TYPE type);

// The ingredient of one type: its row, its skeleton and how its events show.
template <ESKMATERIAL_TYPE Type> class SkMaterial : public SkMaterialBase {
public:
    // The base reads the row of this type before it builds the skeleton, since the skeleton's
    // files come from that row.
    bool init() override { return initMaterial(Type); }

protected:
    // Called back by the base during its init, with the row already set.
    bool initSkAni() override { return createSkAni(skMaterialEventsOf(Type)); }
};

class SkEgg final : public SkMaterial<ESKMATERIAL_TYPE_EGG> {};
class SkSugar final : public SkMaterial<ESKMATERIAL_TYPE_SUGAR> {};
class SkJam final : public SkMaterial<ESKMATERIAL_TYPE_JAM> {};
class SkYoghourt final : public SkMaterial<ESKMATERIAL_TYPE_YOGHOURT> {};
class SkIcecream final : public SkMaterial<ESKMATERIAL_TYPE_ICECREAM> {};
class SkMango final : public SkMaterial<ESKMATERIAL_TYPE_MANGO> {};
class SkCandy final : public SkMaterial<ESKMATERIAL_TYPE_CANDY> {};
class SkMilk final : public SkMaterial<ESKMATERIAL_TYPE_MILK> {};
class SkFlour final : public SkMaterial<ESKMATERIAL_TYPE_FLOUR> {};
class SkWater final : public SkMaterial<ESKMATERIAL_TYPE_WATER> {};
class SkMilkPowder final : public SkMaterial<ESKMATERIAL_TYPE_MILKPOWDER> {};
class SkSpice final : public SkMaterial<ESKMATERIAL_TYPE_SPICE> {};
