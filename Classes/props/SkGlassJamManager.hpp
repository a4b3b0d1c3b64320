#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "props/SkGlassJamBase.hpp"
#include "vex/Singleton.hpp"

#include <map>

// Keeps the one jam jar of each flavour for the whole play: makes it on first request, keeps it
// between windows with its state, place and pose, and finds the one under a touch. The map holds
// one reference to each jar from its creation until the jar is cleared, whether or not a window
// shows it.
class SkGlassJamManager : public vex::Singleton<SkGlassJamManager> {
public:
    using GlassJamMap = std::map<int, eng::RefPtr<SkGlassJamBase>>;

    // The jar of the type, made on first request; the window adds it to its layout. Null for a
    // type outside 1..8 or one that fails to init (no row, no files).
    SkGlassJamBase* getGlassJam(int type);
    // The lowest type whose outline contains the world point and that accepts touches; null
    // when none.
    SkGlassJamBase* checkTouchSkGlassJam(const eng::Vec2& worldPoint) const;
    void setSkGlassJamEnableTouch(bool enable);
    // Takes the jar out of its parent without stopping its actions or its skeleton, so that it
    // carries on where it was when a later window shows it.
    void removeFormParentNotClean(int type);
    // Removes every jar from its parent with clean-up and lets go of all of them at once.
    void clearAllGlassJam();
    // Removes the jar of the type from its parent with clean-up and forgets it.
    void clearGlassJam(int type);
    void showGlassJam(int type);
    void hideGlassJam(int type);
    void hideAllGlassJam();
    GlassJamMap getSkGlassMap() const { return _glassJams; }

private:
    GlassJamMap _glassJams;
};
