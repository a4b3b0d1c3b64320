/*
 * Looks up each window's layout and atlas, and spreads the release of atlas textures over time.
 * Freeing an atlas drops its frames at once but only queues its picture path; a repeating timer
 * then removes one texture per tick until the queue is empty. Loading leaves that queue alone, so
 * a caller that wants a queued picture again takes it off with cancelRemoval.
 */
#include "data/WindowsPathTbl.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scheduler.hpp"

#include <algorithm>

// Copying _id into _windowIndex relies on _id being declared, and so initialised, first.
WindowInfo::WindowInfo(const rapidjson::Value& row)
    : _id(JsonRow::readInt(row, "ID")), _windowIndex(_id), _uiPath(JsonRow::readString(row, "File")),
      _imgPath(JsonRow::readString(row, "ImgPath")), _plistPath(JsonRow::readString(row, "PlistPath")) {}

// The timer's callback captures this, so it must not outlive the table.
WindowsPathTbl::~WindowsPathTbl() {
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void WindowsPathTbl::loadTbl() {
    _rows.load(kFile, "ID");
}

void WindowsPathTbl::clearTbl() {
    _rows.clear();
    _pendingRemovals.clear();
    eng::Director::getInstance()->getScheduler()->unschedule(kReleaseTimerKey, this);
}

std::string WindowsPathTbl::getWindowPath(EWINDOW_INDEX index) const {
    const WindowInfo* info = _rows.find(index);
    return info ? info->getUIPath() : "";
}

void WindowsPathTbl::loadImgByWindowIndex(EWINDOW_INDEX index) {
    const WindowInfo* info = _rows.find(index);
    if (info && info->hasAtlas()) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(info->getPlistPath());
    }
}

void WindowsPathTbl::clearImgByWindowIndex(EWINDOW_INDEX index) {
    const WindowInfo* info = _rows.find(index);
    if (!info || !info->hasAtlas()) {
        return;
    }
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(info->getPlistPath());
    _pendingRemovals.push_back(info->getImgPath());
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { clearImgInNextFrame(dt); }, this, kReleaseInterval, eng::Scheduler::kRepeatForever,
        0.0f, false, kReleaseTimerKey);
}

// With A, B and C queued in that order, three ticks remove C, B and A; the fourth finds nothing
// and stops the timer.
void WindowsPathTbl::clearImgInNextFrame(float) {
    if (_pendingRemovals.empty()) {
        eng::Director::getInstance()->getScheduler()->unschedule(kReleaseTimerKey, this);
        return;
    }
    eng::TextureCache::getInstance()->removeTextureForKey(_pendingRemovals.back());
    _pendingRemovals.pop_back();
}

bool WindowsPathTbl::cancelRemoval(const std::string& picture) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(picture);
    const auto queued =
        std::find_if(_pendingRemovals.begin(), _pendingRemovals.end(),
                     [&](const std::string& path) { return files->fullPathForFilename(path) == fullPath; });
    // Names that do not resolve could both give "" and match each other, so an empty full path
    // counts as not queued.
    if (fullPath.empty() || queued == _pendingRemovals.end()) {
        return false;
    }
    _pendingRemovals.erase(queued);
    return true;
}
