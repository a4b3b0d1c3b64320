/*
 * Binds each jam flavour to a class at compile time: the template passes its type number to the
 * base's init, which loads the row and then calls back into initSkAni, where the flavour's effect
 * event name is supplied.
 */
#pragma once

#include "props/SkGlassJamBase.hpp"

// The jar of one flavour: its row, its skeleton and the name of its effect event.
template <ESKGLASSJAM_TYPE Type> class SkGlassJam : public SkGlassJamBase {
public:
    bool init() override { return initGlassJam(Type); }

protected:
    bool initSkAni() override { return createSkAni(effectEventOf()); }

private:
    // "effect_08" for type 1 down to "effect_01" for type 8.
    static constexpr const char* effectEventOf() {
        constexpr const char* kEvents[] = {"effect_08", "effect_07", "effect_06", "effect_05",
                                           "effect_04", "effect_03", "effect_02", "effect_01"};
        // The list runs opposite to the type numbers: type 3 gives index 2 and so "effect_06". The
        // literals have static storage, so the skeleton's listener can keep the pointer.
        return kEvents[Type - ESKGLASSJAM_TYPE_DIOSCOREA_ALAT];
    }
};

class SkGlassJamDioscoreaAlat final : public SkGlassJam<ESKGLASSJAM_TYPE_DIOSCOREA_ALAT> {};
class SkGlassJamGrape final : public SkGlassJam<ESKGLASSJAM_TYPE_GRAPE> {};
class SkGlassJamChocolate final : public SkGlassJam<ESKGLASSJAM_TYPE_CHOCOLATE> {};
class SkGlassJamBanana final : public SkGlassJam<ESKGLASSJAM_TYPE_BANANA> {};
class SkGlassJamBlueBerry final : public SkGlassJam<ESKGLASSJAM_TYPE_BLUEBERRY> {};
class SkGlassJamOrange final : public SkGlassJam<ESKGLASSJAM_TYPE_ORANGE> {};
class SkGlassJamBerry final : public SkGlassJam<ESKGLASSJAM_TYPE_BERRY> {};
class SkGlassJamMango final : public SkGlassJam<ESKGLASSJAM_TYPE_MANGO> {};
