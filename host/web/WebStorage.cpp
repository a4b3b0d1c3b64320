/*
 * Mounts an IndexedDB-backed folder and copies it in and out of the in-memory file system. Both
 * directions are asynchronous: mount() keeps a callback that JavaScript triggers through an
 * exported function, and persist() returns while the copy may still be running.
 */
#include "WebStorage.hpp"

#include "engine/base/Log.hpp"

#include <emscripten.h>

namespace {

std::function<void()> readyCallback;

// clang-format off
EM_JS(void, mountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        // An error is only logged, so the game starts with an empty folder.
        if (error) {
            console.log("WebStorage: the browser keeps no data (" + error + "); settings last this visit only");
        }
        Module._bramblo_web_storage_ready();
    });
});

// Lets one write run at a time. Calls made meanwhile set a single flag, so three of them lead to
// one more write, which picks up all their changes.
EM_JS(void, persistStorage, (), {
    if (Module.brambloSyncing) {
        Module.brambloSyncAgain = true;
        return;
    }
    Module.brambloSyncing = true;
    const sync = function() {
        FS.syncfs(false, function(error) {
            if (error) {
                console.log("WebStorage: the settings are not stored (" + error + ")");
            }
            if (Module.brambloSyncAgain) {
                Module.brambloSyncAgain = false;
                sync();
                return;
            }
            Module.brambloSyncing = false;
            console.log("WebStorage: stored");
        });
    };
    sync();
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bramblo_web_storage_ready() {
    if (readyCallback) {
        // Moved out and cleared before it runs, so it runs once per mount and may itself mount
        // again.
        std::function<void()> ready = std::move(readyCallback);
        readyCallback = nullptr;
        ready();
    }
}

namespace WebStorage {

void mount(const std::string& folder, std::function<void()> ready) {
    readyCallback = std::move(ready);
    mountStorage(folder.c_str());
}

void persist() {
    persistStorage();
}

} // namespace WebStorage
