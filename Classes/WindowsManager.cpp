/*
 * Creates windows on demand, keeps them in a map keyed by type and puts them on the running scene.
 * Showing, hiding and the menu list calls go through getWindow, which builds a window only when
 * the map has none, so these calls can create one. The clearing calls take entries out of the map
 * before the windows leave the scene, so a later request builds a fresh window. Message boxes
 * bypass the map, and the bulk hide, update and clear loops do not reach them.
 */
#include "WindowsManager.hpp"

#include "WindowType.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "windows/LoadingWindow.hpp"
#include "windows/MainWindow.hpp"
#include "windows/MenuWindow.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/SecondLoadingWindow.hpp"
#include "windows/decoration/DecorativeWindow.hpp"
#include "windows/jam/CutFriut.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"
#include "windows/jam/SelectJamMaterialWindow.hpp"
#include "windows/jam/StirJamMaterialWindow.hpp"
#include "windows/milkshake/GateWindow.hpp"
#include "windows/milkshake/MakeMilkshakeWindow.hpp"
#include "windows/milkshake/PourMilkshakeWindow.hpp"
#include "windows/milkshake/SelectGlassWindow.hpp"
#include "windows/milkshake/SelectMilkshakeMaterialWindow.hpp"
#include "windows/milkshake/StirMilkshakeMaterialWindow.hpp"
#include "windows/serving/EatWindow.hpp"
#include "windows/serving/PhotoWindow.hpp"
#include "windows/serving/SelectSuckerWindow.hpp"
#include "windows/serving/ShareWindow.hpp"

#include <cstdio>
#include <functional>

namespace {

template <typename W> WindowBase* makeWindow() {
    return eng::makeAutoreleased<W>();
}

// The window classes by type; types whose classes are not part of the game yet make nothing.
WindowBase* createWindowOfType(int type) {
    switch (type) {
    case EWINDOW_TYPE_LOADING:
        return makeWindow<LoadingWindow>();
    case EWINDOW_TYPE_MAIN:
        return makeWindow<MainWindow>();
    case EWINDOW_TYPE_SECOND_LOADING:
        return makeWindow<SecondLoadingWindow>();
    case EWINDOW_TYPE_GATE:
        return makeWindow<GateWindow>();
    case EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL:
        return makeWindow<SelectMilkshakeMaterialWindow>();
    case EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL:
        return makeWindow<StirMilkshakeMaterialWindow>();
    case EWINDOW_TYPE_MENU:
        return makeWindow<MenuWindow>();
    case EWINDOW_TYPE_MAKE_MILKSHAKE:
        return makeWindow<MakeMilkshakeWindow>();
    case EWINDOW_TYPE_SELECT_GLASS:
        return makeWindow<SelectGlassWindow>();
    case EWINDOW_TYPE_POUR_MILKSHAKE:
        return makeWindow<PourMilkshakeWindow>();
    case EWINDOW_TYPE_SELECT_JAM_FLAVOR:
        return makeWindow<SelectJamFlavorWindow>();
    case EWINDOW_TYPE_DECORATIVE:
        return makeWindow<DecorativeWindow>();
    case EWINDOW_TYPE_SELECT_JAM_MATERIAL:
        return makeWindow<SelectJamMaterialWindow>();
    case EWINDOW_TYPE_CUT_FRUIT:
        return makeWindow<CutFriut>();
    case EWINDOW_TYPE_STIR_JAM_MATERIAL:
        return makeWindow<StirJamMaterialWindow>();
    case EWINDOW_TYPE_EAT:
        return makeWindow<EatWindow>();
    case EWINDOW_TYPE_SELECT_SUCKER:
        return makeWindow<SelectSuckerWindow>();
    case EWINDOW_TYPE_PHOTO:
        return makeWindow<PhotoWindow>();
    case EWINDOW_TYPE_SHARE:
        return makeWindow<ShareWindow>();
    default:
        return nullptr;
    }
}

// 0 means no special layer: getWindow then leaves the window's own z-order alone. As siblings, the
// share window (11) lies above the menu (10), and a message box (15) above both.
int zOrderOfType(int type) {
    switch (type) {
    case EWINDOW_TYPE_MENU:
        return WindowsManager::kMenuZOrder;
    case EWINDOW_TYPE_SHARE:
        return WindowsManager::kShareZOrder;
    default:
        return 0;
    }
}

eng::Scene* runningScene() {
    return eng::Director::getInstance()->getRunningScene();
}

} // namespace

// The map entry is made last, so code that runs while a window is being built must not ask for its
// own type: findWindow would still give null and getWindow would start a second window.
WindowBase* WindowsManager::getWindow(int type) {
    if (WindowBase* window = findWindow(type)) {
        return window;
    }
    WindowBase* window = createWindowOfType(type);
    if (!window) {
        return nullptr;
    }
    if (const int z = zOrderOfType(type); z != 0) {
        window->setLocalZOrder(z);
    }
    window->setTag(type);
    window->setWindowType(type);
    // The map's RefPtr keeps the autoreleased window alive until showWindow gives it a parent.
    _windows[type] = window;
    return window;
}

WindowBase* WindowsManager::findWindow(int type) const {
    auto found = _windows.find(type);
    return found == _windows.end() ? nullptr : found->second.get();
}

void WindowsManager::showWindow(int type) {
    WindowBase* window = getWindow(type);
    if (!window) {
        return;
    }
    // A window that already has a parent must not be added again. A first showing passes on the
    // stored z-order, so the menu joins the scene at 10.
    if (window->getParent()) {
        window->setVisible(true);
    } else if (eng::Scene* scene = runningScene()) {
        scene->addChild(window, window->getLocalZOrder());
    }
    // This runs even when there was no running scene to join, so update() cannot count on a
    // parent.
    window->update();
}

void WindowsManager::hideWindow(int type) {
    if (WindowBase* window = getWindow(type)) {
        window->setVisible(false);
    }
}

void WindowsManager::hideAllWindow() {
    for (auto& [type, window] : _windows) {
        window->setVisible(false);
    }
}

void WindowsManager::updateData(int) {}

void WindowsManager::updateDataAllWindow() {
    // An update() called from here must not clear its own window, as erasing the entry the loop
    // stands on invalidates the iterator.
    for (auto& [type, window] : _windows) {
        window->update();
    }
}

// The returned vector is a copy, but its pointers hold no reference, so use them before their
// windows are cleared. Copying the z-order keeps the pictures stacked like the windows: share at
// 11 stays over menu at 10.
std::vector<eng::RenderTexture*> WindowsManager::getRenderTextures() {
    _renderTextures.clear();
    for (auto& [type, window] : _windows) {
        if (eng::RenderTexture* picture = window->getPictureRender()) {
            picture->setLocalZOrder(window->getLocalZOrder());
            _renderTextures.push_back(picture);
        }
    }
    return _renderTextures;
}

void WindowsManager::saveLog() {
    const std::string report = eng::TextureCache::getInstance()->getCachedTextureInfo();
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + kLogFileName;
    eng::log("save file path = %s", path.c_str());
    // Mode "wb" empties an existing log first, so the file holds just the latest report.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        eng::log("save file error.");
        return;
    }
    std::fwrite(report.data(), 1, report.size(), file);
    std::fclose(file);
}

MessageBoxWindow* WindowsManager::showMsgBox(const std::string& text, int kind) {
    auto* box = eng::makeAutoreleased<MessageBoxWindow>();
    if (!box) {
        return nullptr;
    }
    if (!box->getParent()) {
        if (eng::Scene* scene = runningScene()) {
            scene->addChild(box, kMessageBoxZOrder);
        }
    }
    box->setVisible(true);
    box->showMsg(text, kind);
    return box;
}

void WindowsManager::clearAllWindow() {
    std::map<int, eng::RefPtr<WindowBase>> leaving;
    // Swapping empties the registry before any window is touched, so getWindow builds new windows
    // from here on. The registry's references end with this local map; a window on the scene lives
    // on through its parent until RemoveSelf runs.
    leaving.swap(_windows);
    for (auto& [type, window] : leaving) {
        // A window that never joined a scene has nothing to leave; dropping it ends it.
        if (window->getParent()) {
            window->runAction(eng::RemoveSelf::create());
        }
    }
}

void WindowsManager::clearWindow(int type) {
    auto found = _windows.find(type);
    if (found == _windows.end()) {
        return;
    }
    // This copy holds a reference across the erase; without it, erasing could destroy a window
    // that has no parent, and the removal below would use a dead object.
    eng::RefPtr<WindowBase> window = found->second;
    _windows.erase(found);
    window->removeFromParentAndCleanup(true);
}

void WindowsManager::hideMenuWindowMenuList() {
    if (auto* menu = dynamic_cast<MenuWindow*>(getWindow(EWINDOW_TYPE_MENU))) {
        menu->hideMenuList();
    }
}

void WindowsManager::showMenuWindowMenuList() {
    if (auto* menu = dynamic_cast<MenuWindow*>(getWindow(EWINDOW_TYPE_MENU))) {
        menu->showMenuList();
    }
}

void WindowsManager::showMenuWindowNextBtn() {
    getWindow(EWINDOW_TYPE_MENU);
}
