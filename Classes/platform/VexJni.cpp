/*
 * Forwards each service request to a static method of the host activity, found by name and JNI
 * signature. The public methods go through callMethod, which looks the method up again on each
 * call, passes the arguments as strings and yields no value when there is nothing to call.
 */
#include "platform/VexJni.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/HostBridge.hpp"

#include <optional>
#include <vector>

namespace {

// In these descriptors the parentheses hold the parameter types and the result type follows, with
// V for void. They must agree with the host's declaration for the lookup to succeed.
constexpr const char* kNoArguments = "()V";
constexpr const char* kStringArgument = "(Ljava/lang/String;)V";
constexpr const char* kStringResult = "()Ljava/lang/String;";

const eng::HostBridge::HostMethod* findMethod(const char* name, const char* signature) {
    return eng::HostBridge::findStaticMethod(VexJni::kHostActivityClass, name, signature);
}

std::optional<std::string> callMethod(const char* name, const char* signature,
                                      const std::vector<std::string>& arguments = {}) {
    const eng::HostBridge::HostMethod* method = findMethod(name, signature);
    // Two cases count as not offered: no entry at all, and an entry that holds nothing callable.
    if (!method || !*method) {
        return std::nullopt;
    }
    return (*method)(arguments);
}

} // namespace

void VexJni::share() {
    callMethod("share", kNoArguments);
}

void VexJni::comment() {
    callMethod("comment", kNoArguments);
}

void VexJni::showParentsMail() {
    callMethod("showParentsMail", kNoArguments);
}

void VexJni::ExitAD() {
    callMethod("ExitAD", kNoArguments);
}

std::string VexJni::getCaptureImgPath() {
    return callMethod("getCaptureImgPath", kStringResult).value_or("");
}

void VexJni::FlushCapturePicture(const char* path) {
    // This extra lookup only feeds the two log lines; callMethod does its own.
    const bool found = findMethod("flushCameraEnviroment", kStringArgument) != nullptr;
    eng::log("FlushCapturePicture isHaved = %s", found ? "true" : "false");
    // A null path is sent as empty text, because building a std::string from a null pointer is
    // undefined.
    callMethod("flushCameraEnviroment", kStringArgument, {path ? path : ""});
    eng::log("FlushCapturePicture isHaved = %s, end", found ? "true" : "false");
}

void VexJni::shareToEmail(const char* path) {
    callMethod("sendEmail", kStringArgument, {path ? path : ""});
}
