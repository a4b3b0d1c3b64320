/*
 * Shows one game's pictures and start button, and swaps itself for the game or, on the back key,
 * for the list. createScene stores the game index first, and the interface is built from it when
 * the layer is entered. Starting makes the game layer, preloads the sounds, records that a game
 * was run and replaces the scene, in that order.
 */
#include "minigames/MiniGamePreview.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "minigames/MiniFindCatScene.hpp"
#include "minigames/MiniFishingScene.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGame.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniHitMouseScene.hpp"
#include "minigames/MiniScreen.hpp"

namespace {

// These indices arrive as the tag that MiniGame::fillRow puts on a list item, so both sides must
// number the games alike.
constexpr int kHitMouse = 0;
constexpr int kFindCat = 1;
constexpr int kFishing = 2;
constexpr float kStartMargin = 10.0f;

// The game's layer, initialised; null for a game without one.
MiniBaseLayer* createGameLayer(int gameIndex) {
    if (gameIndex == kHitMouse) {
        return eng::makeAutoreleased<MiniHitMouseScene>();
    }
    if (gameIndex == kFindCat) {
        return eng::makeAutoreleased<MiniFindCatScene>();
    }
    if (gameIndex == kFishing) {
        return eng::makeAutoreleased<MiniFishingScene>();
    }
    eng::log("MiniGamePreview: no game for index %d", gameIndex);
    return nullptr;
}

void showPicture(eng::ui::Widget* widget, const std::string& file) {
    // The cast gives null for a missing widget as well as for one of another type, so either is
    // passed over.
    if (auto* picture = dynamic_cast<eng::ui::ImageView*>(widget)) {
        picture->loadTexture(file);
    }
}

} // namespace

eng::Scene* MiniGamePreview::createScene(int gameIndex) {
    auto* layer = eng::makeAutoreleased<MiniGamePreview>();
    if (!layer) {
        return nullptr;
    }
    // The index has to be set before the layer is entered, because buildUI looks up the pictures
    // with it.
    layer->setGameIndex(gameIndex);
    return MiniScreen::sceneWith(layer);
}

void MiniGamePreview::onEnter() {
    eng::Layer::onEnter();
    // Built on the first entry only; entering again keeps the existing widgets.
    if (!_root) {
        buildUI();
    }
    if (!_keyboardListener) {
        _keyboardListener = MiniScreen::listenForBackKey(this, [this] {
            MiniScreen::stopBackKey(_keyboardListener);
            eng::Director::getInstance()->replaceScene(MiniGame::createScene());
        });
    }
}

void MiniGamePreview::onExit() {
    MiniScreen::stopBackKey(_keyboardListener);
    eng::Layer::onExit();
}

void MiniGamePreview::buildUI() {
    _root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!_root) {
        return;
    }
    addChild(_root);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    MiniScreen::fitBackground(_root);
    const float topHeight = MiniScreen::fitTopPanel(_root);
    MiniScreen::fitBar(_root);
    eng::ui::Widget* start = MiniScreen::find(_root, "Button_Start");
    if (start) {
        start->setPositionX(window.width - start->getContentSize().width / 2 - kStartMargin);
    }
    MiniScreen::onTouchEnded(start, [this] { startGame(); });
    if (eng::ui::Widget* preview = MiniScreen::find(_root, "Image_Preview")) {
        // Centres the preview in the height left beside the top panel: 640 high with a panel of
        // 100 gives 320 - 50 = 270, half of 540.
        preview->setPosition(eng::Vec2(window.width / 2, window.height / 2 - topHeight / 2));
    }
    if (const MiniGameInfo* info = MiniGameTable::getInfo(_gameIndex)) {
        showPicture(MiniScreen::find(_root, "Image_Game"), info->previewPicture);
        showPicture(MiniScreen::find(_root, "Image_Name_Title"), info->titlePicture);
    }
}

void MiniGamePreview::startGame() {
    MiniBaseLayer* game = createGameLayer(_gameIndex);
    // Without a game the preview stays up and the flag is not touched, so a failed start does not
    // count as played.
    if (!game) {
        return;
    }
    MiniGTools::getInstance()->preloadAllEffect();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(MiniGameTable::kHasRunKey, true);
    // Written out before the scene changes, since MiniGame::visitResult reads this flag when the
    // visit ends.
    settings->flush();
    eng::Director::getInstance()->replaceScene(MiniScreen::sceneWith(game));
}
