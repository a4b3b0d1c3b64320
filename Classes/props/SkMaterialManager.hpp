#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "props/SkMaterialBase.hpp"
#include "vex/Singleton.hpp"

#include <map>

// Keeps at most one ingredient actor per type for the current scene: makes them on demand and
// finds the one under a touch. The map holds a reference to each actor until it is cleared,
// whether or not a window shows it.
class SkMaterialManager : public vex::Singleton<SkMaterialManager> {
public:
    // The actor of the type, made on first request (retained by the map; the window adds it to
    // its layout). Null for a type outside 1..12 or one that fails to init (no row, no files).
    SkMaterialBase* getMaterial(int type);
    // The actor of the type if one was made and not cleared; null otherwise. Makes nothing.
    SkMaterialBase* findMaterial(int type) const;
    // The lowest type whose outline contains the world point, shown or not; null when none.
    SkMaterialBase* checkTouchSkMaterial(const eng::Vec2& worldPoint) const;
    // Removes the actor of the type from its parent with clean-up and forgets it.
    void clearMaterial(int type);
    // Forgets every actor. Those in the running scene pause their skeleton and leave their
    // parent on the next action step; the others leave at once, so none is kept alive by a
    // parent that never runs.
    void clearAllMaterial();

private:
    std::map<int, eng::RefPtr<SkMaterialBase>> _materials;
};
