#include "data/ConfigManager.hpp"

#include "data/ItemTbl.hpp"
#include "data/MessageTbl.hpp"
#include "data/WindowsPathTbl.hpp"

void ConfigManager::loadConfig() {
    WindowsPathTbl::getInstance()->loadTbl();
    ItemTbl::getInstance()->loadTbl();
    MessageTbl::getInstance()->loadTbl();
}

void ConfigManager::clearConfig() {
    WindowsPathTbl::getInstance()->clearTbl();
    ItemTbl::getInstance()->clearTbl();
    MessageTbl::getInstance()->clearTbl();
}
