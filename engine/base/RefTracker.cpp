/*
 * Keeps a set of the addresses of live objects, filled and emptied by Ref's constructor and
 * destructor, and builds its counts and report from that set on request.
 */
#include "engine/base/RefTracker.hpp"

#include "engine/base/Ref.hpp"
#include "engine/base/TypeName.hpp"

#include <typeinfo>
#include <unordered_set>

namespace eng {

namespace {
// The set is never deleted, so objects destroyed during program exit can still untrack themselves.
std::unordered_set<const Ref*>& liveObjects() {
    static auto* objects = new std::unordered_set<const Ref*>();
    return *objects;
}
} // namespace

void RefTracker::track(const Ref* object) {
    liveObjects().insert(object);
}

void RefTracker::untrack(const Ref* object) {
    liveObjects().erase(object);
}

std::size_t RefTracker::liveCount() {
    return liveObjects().size();
}

std::map<std::string, std::size_t> RefTracker::liveCountsByType() {
    std::map<std::string, std::size_t> counts;
    for (const Ref* object : liveObjects()) {
        // The type is read here and not in track(), because while Ref's constructor runs the
        // dynamic type is still Ref.
        ++counts[readableTypeName(typeid(*object))];
    }
    return counts;
}

std::string RefTracker::report() {
    std::string text;
    for (const auto& [type, count] : liveCountsByType()) {
        text += type + ": " + std::to_string(count) + "\n";
    }
    return text;
}

} // namespace eng
