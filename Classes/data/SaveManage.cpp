/*
 * Maps save ids to text keys and reads or writes typed values under them in the engine's settings
 * store. Getters and setters alike fetch the key first through keyOrLog, and an empty key keeps
 * them away from the store.
 */
#include "data/SaveManage.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/UserDefault.hpp"

namespace {
// Logging here covers all six accessors, which then test just for an empty key.
std::string keyOrLog(SAVE_ID id) {
    std::string key = SaveMapping::getSaveKey(id);
    if (key.empty()) {
        eng::log("SaveManage: save id %d has no key", static_cast<int>(id));
    }
    return key;
}
} // namespace

std::string SaveMapping::getSaveKey(SAVE_ID id) {
    switch (id) {
    case SAVE_ID_IS_SOUND_ON:
        return "IS_SOUND_ON";
    }
    // Reached by a value with no case above; a new id needs its own case, or its settings are not
    // kept.
    return "";
}

int SaveManage::getIntSave(SAVE_ID id, int defaultValue) {
    const std::string key = keyOrLog(id);
    // The default serves twice: for an id without a key, and handed to the store for a key with no
    // value yet.
    return key.empty() ? defaultValue
                       : eng::UserDefault::getInstance()->getIntegerForKey(key.c_str(), defaultValue);
}

void SaveManage::setIntSave(SAVE_ID id, int value) {
    const std::string key = keyOrLog(id);
    if (!key.empty()) {
        eng::UserDefault::getInstance()->setIntegerForKey(key.c_str(), value);
        // Flushing per call keeps the value if the app ends soon after, at the cost of a store
        // write each time.
        eng::UserDefault::getInstance()->flush();
    }
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue) {
    const std::string key = keyOrLog(id);
    return key.empty() ? defaultValue
                       : eng::UserDefault::getInstance()->getFloatForKey(key.c_str(), defaultValue);
}

void SaveManage::setFloatSave(SAVE_ID id, float value) {
    const std::string key = keyOrLog(id);
    if (!key.empty()) {
        eng::UserDefault::getInstance()->setFloatForKey(key.c_str(), value);
        eng::UserDefault::getInstance()->flush();
    }
}

bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue) {
    const std::string key = keyOrLog(id);
    return key.empty() ? defaultValue
                       : eng::UserDefault::getInstance()->getBoolForKey(key.c_str(), defaultValue);
}

void SaveManage::setBoolSave(SAVE_ID id, bool value) {
    const std::string key = keyOrLog(id);
    if (!key.empty()) {
        eng::UserDefault::getInstance()->setBoolForKey(key.c_str(), value);
        eng::UserDefault::getInstance()->flush();
    }
}
