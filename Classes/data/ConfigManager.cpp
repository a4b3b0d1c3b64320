/*
 * Fills and empties the five JSON tables together, so that callers need not know them one by one.
 */
#include "data/ConfigManager.hpp"

#include "data/ItemTbl.hpp"
#include "data/MessageTbl.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "data/SkMaterialTbl.hpp"
#include "data/WindowsPathTbl.hpp"

void ConfigManager::loadConfig() {
    WindowsPathTbl::getInstance()->loadTbl();
    SkMaterialTbl::getInstance()->loadTbl();
    ItemTbl::getInstance()->loadTbl();
    MessageTbl::getInstance()->loadTbl();
    SkGlassJamTbl::getInstance()->loadTbl();
}

// Rows borrowed from the jam and material tables die here, so their holders must let go first.
void ConfigManager::clearConfig() {
    WindowsPathTbl::getInstance()->clearTbl();
    SkMaterialTbl::getInstance()->clearTbl();
    ItemTbl::getInstance()->clearTbl();
    MessageTbl::getInstance()->clearTbl();
    SkGlassJamTbl::getInstance()->clearTbl();
}
