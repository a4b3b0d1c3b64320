/*
 * Keeps a process-wide table of callables under class name, method name and signature together, so
 * overloads with different signatures are separate entries. Registering fills the table, and a
 * lookup lends out a pointer into it.
 */
#include "engine/platform/HostBridge.hpp"

#include <cassert>
#include <map>
#include <tuple>

namespace eng {

namespace {
using MethodKey = std::tuple<std::string, std::string, std::string>;

std::map<MethodKey, HostBridge::HostMethod>& methods() {
    static auto* registered = new std::map<MethodKey, HostBridge::HostMethod>();
    return *registered;
}
} // namespace

void HostBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, HostMethod method) {
    assert(method && "HostBridge::registerStaticMethod: the method is empty");
    methods()[MethodKey(className, methodName, signature)] = std::move(method);
}

const HostBridge::HostMethod* HostBridge::findStaticMethod(const std::string& className,
                                                           const std::string& methodName,
                                                           const std::string& signature) {
    const auto found = methods().find(MethodKey(className, methodName, signature));
    // Map entries do not move when others are added, so the pointer survives later registrations.
    // Registering the same key again assigns into this entry, and the pointer then reaches the new
    // callable.
    return found == methods().end() ? nullptr : &found->second;
}

void HostBridge::clear() {
    methods().clear();
}

} // namespace eng
