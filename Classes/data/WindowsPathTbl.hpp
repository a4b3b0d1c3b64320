#pragma once

#include "data/TblRows.hpp"
#include "vex/Singleton.hpp"

#include <rapidjson/document.h>
#include <string>
#include <vector>

// Rows of the UI path table: numbered like the window types, plus 21 for the message box; the
// second loading window builds its layout from row 0 but has atlas row 2. Row 2 names no atlas of
// its own: freeing row 0's with it would take the loading frames away for good.
enum EWINDOW_INDEX {
    EWINDOW_INDEX_LOADING = 0,
    EWINDOW_INDEX_MAIN = 1,
    EWINDOW_INDEX_SECOND_LOADING = 2,
    EWINDOW_INDEX_GATE = 3,
    EWINDOW_INDEX_SELECT_MILKSHAKE_MATERIAL = 4,
    EWINDOW_INDEX_STIR_MILKSHAKE_MATERIAL = 5,
    EWINDOW_INDEX_MAKE_MILKSHAKE = 6,
    EWINDOW_INDEX_SELECT_GLASS = 7,
    EWINDOW_INDEX_POUR_MILKSHAKE = 8,
    EWINDOW_INDEX_SELECT_JAM_FLAVOR = 9,
    EWINDOW_INDEX_SELECT_JAM_MATERIAL = 10,
    EWINDOW_INDEX_CUT_FRUIT = 11,
    EWINDOW_INDEX_STIR_JAM_MATERIAL = 12,
    EWINDOW_INDEX_DECORATIVE = 13,
    EWINDOW_INDEX_SELECT_SUCKER = 14,
    EWINDOW_INDEX_PHOTO = 15,
    EWINDOW_INDEX_EAT = 16,
    EWINDOW_INDEX_MENU = 17,
    EWINDOW_INDEX_SHARE = 18,
    EWINDOW_INDEX_MESSAGE_BOX = 21,
};

// The layout file and the sprite-frame atlas of one window.
class WindowInfo {
public:
    explicit WindowInfo(const rapidjson::Value& row);
    virtual ~WindowInfo() = default;

    virtual int getID() const { return _id; }
    virtual int getWindowIndex() const { return _windowIndex; }
    virtual std::string getUIPath() const { return _uiPath; }
    virtual std::string getImgPath() const { return _imgPath; }
    virtual std::string getPlistPath() const { return _plistPath; }
    // False when the plist path is the literal "null": the window has no atlas.
    bool hasAtlas() const { return _plistPath != kNoAtlas; }

    static constexpr const char* kNoAtlas = "null";

private:
    int _id;
    int _windowIndex;
    std::string _uiPath;
    std::string _imgPath;
    std::string _plistPath;
};

// Which layout each window builds itself from and which atlas it needs. Atlases are loaded when
// a window is made and freed after it is destroyed, one texture every 0.02 s, newest first, so
// that a step change does not free everything in one frame.
class WindowsPathTbl : public vex::Singleton<WindowsPathTbl> {
public:
    static constexpr const char* kFile = "Config/UIPaths.json";
    static constexpr float kReleaseInterval = 0.02f;
    static constexpr const char* kReleaseTimerKey = "clearImgInNextFrame";

    WindowsPathTbl() = default;
    ~WindowsPathTbl() override;

    void loadTbl();
    // Also empties the pending-removal list and stops the release tick.
    void clearTbl();
    WindowInfo* getWindowInfoByID(int index) const { return _rows.find(index); }
    // The row's layout file, or "" without a row.
    std::string getWindowPath(EWINDOW_INDEX index) const;
    // Adds the row's atlas to the sprite-frame cache (which ignores an atlas it holds).
    void loadImgByWindowIndex(EWINDOW_INDEX index);
    // Removes the row's frames now and queues its texture for the spread-out release.
    void clearImgByWindowIndex(EWINDOW_INDEX index);
    // The release tick: drops the texture of the newest queued path, or stops when none is left.
    void clearImgInNextFrame(float dt);
    // Takes the picture (a path as the rows give it, or its full path) off the release queue, for a
    // step that is about to want it again; false when it is not queued.
    bool cancelRemoval(const std::string& picture);
    const std::vector<std::string>& getPendingRemovals() const { return _pendingRemovals; }

private:
    TblRows<WindowInfo> _rows;
    std::vector<std::string> _pendingRemovals;
};
