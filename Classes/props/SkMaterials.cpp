/*
 * Chooses per ingredient type whether skeleton events are heard and at which bones their particles
 * appear.
 */
#include "props/SkMaterials.hpp"

SkMaterialEvents skMaterialEventsOf(ESKMATERIAL_TYPE type) {
    switch (type) {
    case ESKMATERIAL_TYPE_EGG:
        return {true, false, {}};
    case ESKMATERIAL_TYPE_SUGAR:
        // The one burst type: each effect event makes particles at all three bones.
        return {true, true, {"effect", "effect01", "effect02"}};
    case ESKMATERIAL_TYPE_MILKPOWDER:
        return {true, false, {"bone2"}};
    case ESKMATERIAL_TYPE_MANGO:
    case ESKMATERIAL_TYPE_CANDY:
        return {};
    default:
        return {true, false, {"effect"}};
    }
}
