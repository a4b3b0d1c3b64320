/*
 * Creates jars on demand, one per flavour, and keeps them in a map ordered by type. Callers name a
 * jar by its type: getGlassJam returns the stored one or makes it, and the show, hide and detach
 * calls for one type go through it. Clearing stops a jar, detaches it and drops the map's
 * reference, so the next request makes a fresh one.
 */
#include "props/SkGlassJamManager.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkGlassJams.hpp"

namespace {

using MakeGlassJam = SkGlassJamBase* (*)();

template <typename GlassJam> SkGlassJamBase* makeGlassJam() {
    return eng::makeAutoreleased<GlassJam>();
}

// By type 1..8.
constexpr MakeGlassJam kMakers[] = {
    &makeGlassJam<SkGlassJamDioscoreaAlat>, &makeGlassJam<SkGlassJamGrape>,
    &makeGlassJam<SkGlassJamChocolate>,     &makeGlassJam<SkGlassJamBanana>,
    &makeGlassJam<SkGlassJamBlueBerry>,     &makeGlassJam<SkGlassJamOrange>,
    &makeGlassJam<SkGlassJamBerry>,         &makeGlassJam<SkGlassJamMango>,
};

// Stops everything the jar runs, shown or detached, and takes it out of its parent; the jar
// lives on while the caller holds it.
void stopAndDetach(SkGlassJamBase* jar) {
    jar->cleanup();
    jar->removeFromParentAndCleanup(false);
}

} // namespace

SkGlassJamBase* SkGlassJamManager::getGlassJam(int type) {
    auto found = _glassJams.find(type);
    if (found != _glassJams.end()) {
        return found->second.get();
    }
    // Type 3 gives index 2, the chocolate maker, so the order of kMakers must follow the type
    // numbers.
    const int index = type - ESKGLASSJAM_TYPE_DIOSCOREA_ALAT;
    if (index < 0 || index >= static_cast<int>(sizeof(kMakers) / sizeof(kMakers[0]))) {
        return nullptr;
    }
    SkGlassJamBase* jar = kMakers[index]();
    // A jar that failed to init is not stored, so the next request tries again.
    if (jar) {
        _glassJams[type] = jar;
    }
    return jar;
}

SkGlassJamBase* SkGlassJamManager::checkTouchSkGlassJam(const eng::Vec2& worldPoint) const {
    for (const auto& [type, jar] : _glassJams) {
        // An outline is in its own skeleton's space, so the world point is converted anew for each
        // jar.
        const eng::Vec2 local = jar->getAni()->convertToNodeSpace(worldPoint);
        if (jar->checkTouchInSkAni(local)) {
            return jar.get();
        }
    }
    return nullptr;
}

void SkGlassJamManager::setSkGlassJamEnableTouch(bool enable) {
    for (const auto& [type, jar] : _glassJams) {
        jar->setEnableTouch(enable);
    }
}

void SkGlassJamManager::removeFormParentNotClean(int type) {
    // This lookup creates a jar that does not exist yet; having no parent, it is then left as it
    // is.
    SkGlassJamBase* jar = getGlassJam(type);
    if (jar && jar->getParent()) {
        jar->removeFromParentAndCleanup(false);
    }
}

void SkGlassJamManager::clearAllGlassJam() {
    // Swapping first leaves the manager empty before any clean-up runs, while the local map keeps
    // the jars alive until the function returns.
    GlassJamMap jars;
    jars.swap(_glassJams);
    for (const auto& [type, jar] : jars) {
        stopAndDetach(jar.get());
    }
}

void SkGlassJamManager::clearGlassJam(int type) {
    auto found = _glassJams.find(type);
    if (found == _glassJams.end()) {
        return;
    }
    // This extra reference keeps the jar alive once the erase drops the map's own.
    eng::RefPtr<SkGlassJamBase> jar = found->second;
    _glassJams.erase(found);
    stopAndDetach(jar.get());
}

void SkGlassJamManager::showGlassJam(int type) {
    if (SkGlassJamBase* jar = getGlassJam(type)) {
        jar->setVisible(true);
    }
}

void SkGlassJamManager::hideGlassJam(int type) {
    if (SkGlassJamBase* jar = getGlassJam(type)) {
        jar->setVisible(false);
    }
}

void SkGlassJamManager::hideAllGlassJam() {
    for (const auto& [type, jar] : _glassJams) {
        jar->setVisible(false);
    }
}
