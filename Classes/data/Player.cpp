/*
 * Builds cup picture paths from tags, drops the play's choices and detects shakes by comparing
 * readings with a stored reference.
 */
#include "data/Player.hpp"

#include "vex/VexString.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <cmath>

namespace {
constexpr int kCupTagBase = 400;
constexpr const char* kCupPicturePrefix = "UI/Glass/ani_item_beizi_";
} // namespace

Player::~Player() {
    clearAllDecInfo();
}

// Tag 403 with "_1.png" gives "UI/Glass/ani_item_beizi_3_1.png".
std::string Player::cupPicturePath(int tag, const char* part) {
    return kCupPicturePrefix + vex::VexString::int2String(tag - kCupTagBase) + part;
}

void Player::refreshGlassImgPathByTag(int tag) {
    if (!isCupTag(tag)) {
        return;
    }
    GlassTopImgPath = cupPicturePath(tag, kCupTopPart);
    GlassMidImgPath = cupPicturePath(tag, kCupMidPart);
    GlassShadowImgPath = cupPicturePath(tag, kCupShadowPart);
}

void Player::clearAllDecInfo() {
    // The borrowed pointers go first, before clearRecords frees what they point to.
    _vecDecInfo.clear();
    DecorativeManager::getInstance()->clearAllDec();
    DecorativeManager::getInstance()->clearRecords();
}

void Player::resetPlayerInfo() {
    SelectStirJamFlaverTag = 0;
    SelectMakeJamFlaverTag = 0;
    SelectPerMakeJamFlaverTag = 0;
}

// The first reading stays the reference until stopAcc, so later calls do not shift the baseline.
bool Player::useAcc(const eng::Acceleration& reading) {
    if (_referenceTime != kNoReference) {
        return false;
    }
    _reference = reading;
    _referenceTime = reading.timestamp;
    return true;
}

bool Player::isShake(const eng::Acceleration& reading) const {
    if (_referenceTime == kNoReference) {
        return false;
    }
    // With a reference x of 0.1, a reading of 1.1 is a shake (1.0), one of 0.9 is not (0.8).
    return std::fabs(_reference.x - reading.x) > static_cast<double>(kShakeThreshold);
}
