#pragma once

#include "engine/base/RefPtr.hpp"
#include "vex/Singleton.hpp"
#include "windows/WindowBase.hpp"

#include <map>
#include <string>
#include <vector>

namespace eng {
class RenderTexture;
}
class MessageBoxWindow;

// The registry and factory of windows: at most one window per type, made on first request from
// the type, kept until the step changes. The registry retains its windows, so a window it made
// but never added to a scene stays valid until it is cleared.
class WindowsManager : public vex::Singleton<WindowsManager> {
public:
    static constexpr int kMenuZOrder = 10;
    static constexpr int kShareZOrder = 11;
    static constexpr int kMessageBoxZOrder = 15;
    static constexpr const char* kLogFileName = "log.txt";

    // The registered window of the type, else a new one (null for a type without a class or a
    // window whose init fails).
    WindowBase* getWindow(int type);
    WindowBase* findWindow(int type) const;
    // Makes the window visible (adding it to the running scene if it has no parent) and calls
    // its update().
    void showWindow(int type);
    void hideWindow(int type);
    void hideAllWindow();
    void updateData(int type);
    void updateDataAllWindow();
    // The picture render textures of the registered windows, in type order, each with its
    // window's local z-order.
    std::vector<eng::RenderTexture*> getRenderTextures();
    // Writes the texture-cache report to log.txt in the writable directory.
    void saveLog();
    // A new message box at z-order 15 of the running scene, or null if it cannot be made.
    MessageBoxWindow* showMsgBox(const std::string& text, int kind);
    // Every registered window removes itself (with clean-up) in the next action step; the
    // registry is empty at once.
    void clearAllWindow();
    // Takes the window out of the registry and removes it now.
    void clearWindow(int type);
    void hideMenuWindowMenuList();
    void showMenuWindowMenuList();
    void showMenuWindowNextBtn();

    std::size_t getWindowCount() const { return _windows.size(); }

private:
    std::map<int, eng::RefPtr<WindowBase>> _windows;
    std::vector<eng::RenderTexture*> _renderTextures;
};
