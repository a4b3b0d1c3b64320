#include "GameSession.hpp"

#include "SceneManager.hpp"
#include "UserDirectories.hpp"
#include "WindowsManager.hpp"
#include "data/Player.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GLView.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"
#include "props/SkGlassJamManager.hpp"

#include <unistd.h>

#ifndef BRAMBLO_BUILT_CONTENT_DIR
#define BRAMBLO_BUILT_CONTENT_DIR "content"
#endif

namespace {

// The content tree: the option, else the one built beside the program, else the build's own.
std::string chooseContentDirectory(const std::string& option) {
    if (!option.empty()) {
        return option;
    }
    char executable[4096] = {};
    // readlink adds no terminator and returns the byte count, so the string is built from that
    // length. A failed call gives -1 and falls through to the built-in folder.
    const ssize_t length = ::readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (length > 0) {
        const std::string beside = eng::FileUtils::directoryOf(std::string(executable, length)) + "content";
        if (eng::FileUtils::getInstance()->isFileExist(beside + "/Config/UIPaths.json")) {
            return beside;
        }
    }
    return BRAMBLO_BUILT_CONTENT_DIR;
}

} // namespace

GameSession::GameSession(const HostOptions& options, const RegisterServices& registerServices)
    : _contentDirectory(chooseContentDirectory(options.contentDir)),
      _dataDirectory(options.dataDir.empty() ? UserDirectories::dataDirectory() : options.dataDir),
      _picturesDirectory(options.picturesDir.empty() ? UserDirectories::picturesDirectory()
                                                     : options.picturesDir),
      _showStats(options.stats) {
    if (!options.logFile.empty() && !eng::Log::setFile(options.logFile)) {
        eng::log("bramblo: cannot write the log file %s", options.logFile.c_str());
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({_contentDirectory});
    if (!eng::FileUtils::createDirectory(_dataDirectory)) {
        _startProblem = "cannot make the data folder " + _dataDirectory + " (is a file in the way?)";
    }
    files->setWritablePath(_dataDirectory);
    if (!files->isFileExist("Config/UIPaths.json")) {
        _startProblem =
            "no game content in " + _contentDirectory + " (build it with ./play or tools/build.sh)";
    }
    registerServices(options, _contentDirectory, _picturesDirectory, [this] { requestQuit(); });
    _application.initGLContextAttrs();
}

GameSession::~GameSession() {
    eng::PictureSaver::getInstance()->forgetAll();
}

bool GameSession::relaunch(eng::GLView* view) {
    // A picture being written is finished; nothing of the last game hears of it.
    eng::PictureSaver::getInstance()->forgetAll();
    // The jars and pieces the play's singletons hold belong to the scenes about to end (their
    // skeletons' data goes with them): the new launch starts a new play, as the way home does.
    SkGlassJamManager::getInstance()->clearAllGlassJam();
    Player* player = Player::getInstance();
    player->resetPlayerInfo();
    player->clearAllDecInfo();
    WindowsManager::getInstance()->clearAllWindow();
    eng::Director::getInstance()->reset();
    // Until the new launch shows its title, no step is on the screen.
    SceneManager::getInstance()->setCurScene(SceneManager::kNoScene);
    _quitRequested = false;
    return launch(view);
}

bool GameSession::launch(eng::GLView* view) {
    eng::Director::getInstance()->setOpenGLView(view);
    const bool launched = _application.applicationDidFinishLaunching();
    // The game switches the overlay off as it starts; the option wins.
    eng::Director::getInstance()->setDisplayStats(_showStats);
    return launched;
}
