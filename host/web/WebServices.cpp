/*
 * Registers the static methods the game calls on its host activity and answers them with browser
 * features. Each call arrives through HostBridge at a lambda set up in registerAll, which either
 * works in C++ or hands over to a JavaScript function embedded with EM_JS. Picture calls carry a
 * path in the in-memory file system, checked before JavaScript reads the file. Sharing a picture
 * can fall back to downloading it, through an exported C function that leads back to the download
 * code.
 */
#include "WebServices.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/HostBridge.hpp"
#include "platform/VexJni.hpp"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, shareGame, (), {
    const thanks = "Share: thank you for telling your friends about Bramblo!";
    if (!navigator.share) {
        // Without Web Share the line is logged as if shared, and nothing is sent.
        console.log(thanks);
        return;
    }
    navigator.share({title: "Bramblo", text: "A cooking game for small children", url: location.href})
        .then(function() { console.log(thanks); })
        .catch(function(error) { console.log("Share: not shared (" + error.name + ")"); });
});

// `page` is "parents" or "rating": the page shell names where each one is.
EM_JS(void, openPage, (const char* page), {
    const name = UTF8ToString(page);
    const url = (Module.brambloPages || {})[name];
    if (!url || !window.open(new URL(url, location.href).href, "_blank", "noopener")) {
        console.log("Bramblo: the " + name + " page does not open here" + (url ? " (" + url + ")" : ""));
    }
});

// Back to the page the game was opened from; false when there is none.
EM_JS(int, returnToReferrer, (), {
    if (!document.referrer || document.referrer === location.href) {
        // 0 tells the caller to leave in another way. A referrer equal to this page counts as
        // none, since going there would only load the game again.
        return 0;
    }
    location.assign(document.referrer);
    return 1;
});

// Copies the file into a blob and clicks a temporary link to it. The download takes the last part
// of the path as its name, so "/pictures/Bramblo-3.png" is saved as "Bramblo-3.png". The blob's
// URL is revoked only after ten seconds, to give the browser time to fetch it.
EM_JS(void, downloadPicture, (const char* path), {
    const file = UTF8ToString(path);
    const blob = new Blob([FS.readFile(file)], {type: "image/png"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = file.split("/").pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    console.log("Your picture is downloaded as " + link.download);
});

// The file must exist, because FS.readFile throws otherwise; isPicture has checked that for the
// calls made here.
EM_JS(void, sharePicture, (const char* path), {
    const file = UTF8ToString(path);
    const picture = new File([FS.readFile(file)], file.split("/").pop(), {type: "image/png"});
    const shared = {files: [picture], title: "My Bramblo drink"};
    if (!navigator.canShare || !navigator.canShare(shared)) {
        // The untouched C pointer is passed on, not the JavaScript string, as the exported
        // function expects a const char*. The call is synchronous, so the caller's string is still
        // alive.
        Module._bramblo_web_download_picture(path);
        return;
    }
    navigator.share(shared)
        .then(function() { console.log("E-mail: the picture is shared"); })
        .catch(function(error) { console.log("E-mail: not shared (" + error.name + ")"); });
});
// clang-format on

int pictureCount = 0;

void registerMethod(const char* name, const char* signature, eng::HostBridge::HostMethod method) {
    eng::HostBridge::registerStaticMethod(VexJni::kHostActivityClass, name, signature, std::move(method));
}

// A picture the page can still read: the path names an existing file.
bool isPicture(const std::vector<std::string>& arguments) {
    // The empty check comes first, so front() is not called on an empty list.
    if (arguments.empty() || !eng::FileUtils::getInstance()->isFileExist(arguments.front())) {
        eng::log("Bramblo: no picture at %s", arguments.empty() ? "" : arguments.front().c_str());
        return false;
    }
    return true;
}

} // namespace

// KEEPALIVE exports this under Module with a leading underscore, which is the name sharePicture
// calls; without it the linker could drop the function, as no C++ code calls it.
extern "C" EMSCRIPTEN_KEEPALIVE void bramblo_web_download_picture(const char* path) {
    downloadPicture(path);
}

void WebServices::registerAll(const HostOptions&, const std::string&, const std::string& picturesDirectory,
                              std::function<void()> requestQuit) {
    registerMethod("share", "()V", [](const auto&) {
        shareGame();
        return std::nullopt;
    });
    registerMethod("comment", "()V", [](const auto&) {
        openPage("rating");
        return std::nullopt;
    });
    registerMethod("showParentsMail", "()V", [](const auto&) {
        openPage("parents");
        return std::nullopt;
    });
    // Quitting is requested only when there is no page to go back to; otherwise the browser is
    // already navigating away.
    registerMethod("ExitAD", "()V", [requestQuit](const auto&) {
        eng::log("Goodbye from Bramblo!");
        if (!returnToReferrer()) {
            requestQuit();
        }
        return std::nullopt;
    });
    // Only names the file and makes its folder; it writes no picture. The count goes up before
    // use, so the first call gives "Bramblo-1.png" and the next "Bramblo-2.png", and it starts
    // again when the page is reloaded.
    registerMethod("getCaptureImgPath", "()Ljava/lang/String;", [picturesDirectory](const auto&) {
        eng::FileUtils::createDirectory(picturesDirectory);
        return std::optional<std::string>(picturesDirectory + "/Bramblo-" + std::to_string(++pictureCount) +
                                          ".png");
    });
    registerMethod("flushCameraEnviroment", "(Ljava/lang/String;)V", [](const auto& arguments) {
        if (isPicture(arguments)) {
            downloadPicture(arguments.front().c_str());
        }
        return std::nullopt;
    });
    registerMethod("sendEmail", "(Ljava/lang/String;)V", [](const auto& arguments) {
        if (isPicture(arguments)) {
            sharePicture(arguments.front().c_str());
        }
        return std::nullopt;
    });
}
