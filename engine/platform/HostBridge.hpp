#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The desktop stand-in for the bridge into the host activity's static methods: the host registers
// callables by class name, method name and signature ("(Ljava/lang/String;)V"), and the game looks
// them up the same way. Strings go in; a method returns a string or nothing.
class HostBridge {
public:
    using HostMethod = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;

    // Adds the method, replacing one registered under the same class, name and signature.
    static void registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, HostMethod method);
    // The method registered under exactly these three names, or null; borrowed, valid until clear().
    static const HostMethod* findStaticMethod(const std::string& className, const std::string& methodName,
                                              const std::string& signature);
    // Forgets every registered method.
    static void clear();
};

} // namespace eng
