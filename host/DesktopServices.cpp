/*
 * Answers the game's host calls with lambdas handed to the engine's host bridge, all under one
 * activity class. registerForSession turns the headless option into an opener mode, and
 * registerAll does the registering; GameSession has this done before it launches the game. The
 * lambdas run later, so they hold their own copies of the folders, the mode and the quit callback.
 * Where a program would be started, a log line takes its place when programs are off or the start
 * fails.
 */
#include "DesktopServices.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/HostBridge.hpp"
#include "platform/VexJni.hpp"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/stat.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kParentsPage = "Parents/parents.html";

// Anything at the path counts, a folder as well as a file; a path that cannot be examined counts
// as absent.
bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Starts a program with these arguments (no shell in between) and does not wait for it; false
// when it cannot be started (not installed).
bool launch(const std::vector<std::string>& arguments) {
    // The pointers borrow the strings' own buffers, so `arguments` has to stay alive and unchanged
    // until the spawn returns.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The null entry marks the end of the list; without it the spawn would read past the last
    // argument.
    argv.push_back(nullptr);
    pid_t child = 0;
    // The program's name is looked up along PATH. Zero tells only that the start worked, not how
    // the program ends.
    return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

void registerMethod(const char* name, const char* signature, eng::HostBridge::HostMethod method) {
    eng::HostBridge::registerStaticMethod(VexJni::kHostActivityClass, name, signature, std::move(method));
}

std::string firstArgument(const std::vector<std::string>& arguments) {
    return arguments.empty() ? std::string() : arguments.front();
}

} // namespace

std::string DesktopServices::newPicturePath(const std::string& picturesDirectory) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::string stem = picturesDirectory + "/Bramblo-" + stamp;
    std::string path = stem + ".png";
    // The first name carries no number and the count starts at 2: with stem.png and stem-2.png
    // taken, the result is stem-3.png.
    for (int n = 2; exists(path); ++n) {
        path = stem + "-" + std::to_string(n) + ".png";
    }
    return path;
}

void DesktopServices::registerForSession(const HostOptions& options, const std::string& contentDirectory,
                                         const std::string& picturesDirectory, std::function<void()> requestQuit) {
    registerAll(contentDirectory, picturesDirectory, options.headless ? Openers::LogOnly : Openers::Start,
                std::move(requestQuit));
}

void DesktopServices::registerAll(const std::string& contentDirectory, const std::string& picturesDirectory,
                                  Openers openers, std::function<void()> requestQuit) {
    const bool startPrograms = openers == Openers::Start;
    // Openers run on their own; the system reaps them so they leave no zombies.
    std::signal(SIGCHLD, SIG_IGN);
    registerMethod("share", "()V", [](const auto&) {
        eng::log("Share: thank you for telling your friends about Bramblo!");
        return std::nullopt;
    });
    registerMethod("comment", "()V", [](const auto&) {
        eng::log("Rate: thank you for rating Bramblo!");
        return std::nullopt;
    });
    registerMethod("showParentsMail", "()V", [contentDirectory, startPrograms](const auto&) {
        const std::string page = contentDirectory + "/" + kParentsPage;
        // With programs off the left side settles it, and launch is not called.
        if (!startPrograms || !launch({"xdg-open", page})) {
            eng::log("For parents: the page is at %s", page.c_str());
        }
        return std::nullopt;
    });
    registerMethod("ExitAD", "()V", [requestQuit](const auto&) {
        eng::log("Goodbye from Bramblo!");
        // GameSession's callback only sets a flag, which the headless loop reads after the frame,
        // so the game's call returns before anything is torn down.
        requestQuit();
        return std::nullopt;
    });
    registerMethod("getCaptureImgPath", "()Ljava/lang/String;", [picturesDirectory](const auto&) {
        eng::FileUtils::createDirectory(picturesDirectory);
        return std::optional<std::string>(newPicturePath(picturesDirectory));
    });
    registerMethod("flushCameraEnviroment", "(Ljava/lang/String;)V", [](const auto& arguments) {
        eng::log("Your picture is saved at %s", firstArgument(arguments).c_str());
        return std::nullopt;
    });
    registerMethod("sendEmail", "(Ljava/lang/String;)V", [startPrograms](const auto& arguments) {
        const std::string picture = firstArgument(arguments);
        // Tested before the mode, so a headless run reports a missing picture too. A call without
        // an argument gives an empty path and ends here as well.
        if (!exists(picture)) {
            eng::log("E-mail: there is no picture at \"%s\" to send", picture.c_str());
        } else if (!startPrograms) {
            eng::log("E-mail: the picture to send is at %s", picture.c_str());
        } else if (!launch({"xdg-email", "--subject", "My Bramblo drink", "--attach", picture})) {
            eng::log("E-mail: no mail program found; the picture is at %s", picture.c_str());
        }
        return std::nullopt;
    });
}
