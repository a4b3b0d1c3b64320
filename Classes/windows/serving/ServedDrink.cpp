/*
 * Redraws the drink from the choices stored in Player, so that each serving window shows the same
 * one. showCup swaps the cup's three pictures; showMilkshakeWithDecorations sets the milkshake and
 * hangs the decorations on it. Both work on the widgets of the layout passed in.
 */
#include "windows/serving/ServedDrink.hpp"

#include "data/Player.hpp"
#include "engine/base/Log.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "vex/VexString.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

namespace {

constexpr int kJamDivisor = 100;

// Null for a missing layout, an unknown name or a widget of another type, so callers need one
// check.
eng::ui::ImageView* imageNamed(eng::ui::Widget* layout, const char* name) {
    return layout ? dynamic_cast<eng::ui::ImageView*>(eng::ui::Helper::seekWidgetByName(layout, name))
                  : nullptr;
}

// An empty picture (nothing chosen) keeps the layout's own.
void loadInto(eng::ui::Widget* layout, const char* name, const std::string& picture) {
    if (eng::ui::ImageView* image = picture.empty() ? nullptr : imageNamed(layout, name)) {
        image->loadTexture(picture);
    }
}

} // namespace

namespace ServedDrink {

std::string milkshakePicture(int jamTag) {
    return kMilkshakePicturePrefix + vex::VexString::int2String(jamTag % kJamDivisor) + ".png";
}

void showCup(eng::ui::Widget* layout) {
    const Player* player = Player::getInstance();
    loadInto(layout, "Image_Glass", player->getGlassShadowImgPath());
    loadInto(layout, "Image_Glass_Mid", player->getGlassMidImgPath());
    loadInto(layout, "Image_Glass_Top", player->getGlassTopImgPath());
}

void showMilkshakeWithDecorations(eng::ui::Widget* layout) {
    eng::ui::ImageView* milkshake = imageNamed(layout, "Image_Milkshake");
    if (!milkshake) {
        eng::log("ServedDrink: \"Image_Milkshake\" is missing; the drink shows no decorations");
        return;
    }
    const Player* player = Player::getInstance();
    milkshake->loadTexture(milkshakePicture(player->getSelectMakeJamFlaverTag()));
    // Pieces become children of the milkshake, so their stored positions are relative to it. Every
    // call adds a new set and removes none.
    for (const DecorativeInfo* record : player->getVecDecInfo()) {
        eng::ui::ImageView* piece = eng::ui::ImageView::create(record->getImgName());
        if (!piece) {
            continue;
        }
        milkshake->addChild(piece, kDecorationZOrder);
        piece->setScale(record->getfScale());
        piece->setRotation(record->getfRotate());
        piece->setPosition(record->getPos());
        // The record's own order replaces the one given to addChild, which keeps the pieces
        // stacked as stored.
        piece->setLocalZOrder(record->getnOrder());
    }
}

} // namespace ServedDrink
