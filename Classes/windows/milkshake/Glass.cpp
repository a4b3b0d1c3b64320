/*
 * Builds a small cup from up to three layered sprites, choosing the pictures by tag. Refreshing
 * again swaps the textures of the sprites already made, so one glass can change its cup without
 * gaining children.
 */
#include "windows/milkshake/Glass.hpp"

#include "data/Player.hpp"
#include "engine/base/MakeAutoreleased.hpp"

Glass* Glass::createGlassWithType(int tag) {
    Glass* glass = eng::makeAutoreleased<Glass>();
    if (glass) {
        glass->refreschGlassSpWithTag(tag);
    }
    return glass;
}

void Glass::refreschGlassSpWithTag(int tag) {
    if (Player::isCupTag(tag)) {
        _topName = Player::cupPicturePath(tag, Player::kCupTopPart);
        _midName = Player::cupPicturePath(tag, Player::kCupMidPart);
        _shadowName = Player::cupPicturePath(tag, Player::kCupShadowPart);
    }
    showPart(_topSp, _topName, kTopZOrder);
    showPart(_midSp, _midName, kMidZOrder);
    showPart(_shadowSp, _shadowName, kShadowZOrder);
}

void Glass::showPart(eng::Sprite*& part, const std::string& picture, int zOrder) {
    // A new glass given a tag that is no cup has empty names, so no part is made.
    if (picture.empty()) {
        return;
    }
    if (part) {
        part->setTexture(picture);
        return;
    }
    part = eng::Sprite::create(picture);
    if (part) {
        part->setScale(kPartScale);
        addChild(part, zOrder);
    }
}
