/*
 * Shows the games as rows of three items and turns a tap into a change to that game's preview.
 * init loads the layout and fills the list by cloning one template row, and each item carries its
 * game index as its tag, which the shared touch handler reads back. The close button and the back
 * key both end the visit through MiniGTools with the result from visitResult. That result rests on
 * a flag in UserDefault, which loadMiniGame clears and the preview sets, so it survives the scene
 * changes in between.
 */
#include "minigames/MiniGame.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/ListView.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGamePreview.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniLoadingLayer.hpp"
#include "minigames/MiniScreen.hpp"

#include <cstdio>

namespace {

// Item positions as shares of the window width: at a width of 1000 the three columns lie at 200,
// 500 and 800.
constexpr float kItemColumns[MiniGame::kItemsPerRow] = {0.2f, 0.5f, 0.8f};
constexpr float kPressedScale = 1.1f;
constexpr float kCloseMargin = 10.0f;

using TouchEventType = eng::ui::Widget::TouchEventType;

// One handler serves all items, so it works from the sender alone. A move or a cancel takes the
// pressed size back; the preview opens only on ENDED.
void onItemTouch(eng::Ref* sender, TouchEventType type) {
    auto* item = static_cast<eng::ui::Widget*>(sender);
    switch (type) {
    case TouchEventType::BEGAN:
        item->setScale(kPressedScale);
        break;
    case TouchEventType::MOVED:
    case TouchEventType::CANCELED:
        item->setScale(1.0f);
        break;
    case TouchEventType::ENDED:
        MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON, false);
        item->setScale(1.0f);
        eng::Director::getInstance()->replaceScene(MiniGamePreview::createScene(item->getTag()));
        break;
    }
}

} // namespace

eng::Scene* MiniGame::loadMiniGame(bool firstEntry) {
    // Only a first entry resets the flag. With false the stored value stays, so a game started
    // earlier still counts in visitResult.
    if (firstEntry) {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setBoolForKey(MiniGameTable::kHasRunKey, false);
        settings->flush();
    }
    return MiniLoadingLayer::createScene();
}

eng::Scene* MiniGame::createScene() {
    return MiniScreen::sceneWith(eng::makeAutoreleased<MiniGame>());
}

bool MiniGame::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    _root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!_root) {
        // A missing layout still counts as success: the layer exists without a list, and onEnter
        // still gives it the back key to leave by.
        return true;
    }
    addChild(_root);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    MiniScreen::fitBackground(_root);
    if (eng::ui::Widget* coins = MiniScreen::find(_root, "Image_CoinBg")) {
        coins->setVisible(false);
    }
    const float topHeight = MiniScreen::fitTopPanel(_root);
    if (eng::ui::Widget* close = MiniScreen::find(_root, "Button_Close")) {
        close->setPositionX(window.width - close->getContentSize().width / 2 - kCloseMargin);
        close->addTouchEventListener([this, close](eng::Ref*, TouchEventType type) {
            if (type != TouchEventType::ENDED) {
                return;
            }
            MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_BUTTON, false);
            // The back key is silenced before the visit ends, so that it cannot end the same visit
            // a second time.
            MiniScreen::stopBackKey(_keyboardListener);
            MiniGTools::delayEnableWidget(close);
            MiniGTools::getInstance()->returnGameMainScene(visitResult());
        });
    }
    MiniScreen::fitBar(_root);
    buildList(topHeight);
    return true;
}

void MiniGame::buildList(float topHeight) {
    auto* list = dynamic_cast<eng::ui::ListView*>(MiniScreen::find(_root, "ListView_Items"));
    if (!list) {
        return;
    }
    _listView = list;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    list->setContentSize(eng::Size(window.width, window.height - topHeight));
    // The template row is a child of the list that removeAllItems empties below. The RefPtr keeps
    // it alive for cloning until this method returns.
    eng::RefPtr<eng::ui::Widget> row(MiniScreen::find(list, "Panel_Row"));
    if (!row) {
        return;
    }
    // A row spans the window, so that its items sit at shares of the window's width.
    row->setContentSize(eng::Size(window.width, row->getContentSize().height));
    list->removeAllItems();
    for (int index = 0; index < kRowCount; ++index) {
        eng::ui::Widget* copy = row->clone();
        list->pushBackCustomItem(copy);
        // Rows start at game index 0, 3 and 6.
        fillRow(copy, index * kItemsPerRow);
    }
}

// Gives each item of a row its game, numbered on from firstIndex: in the row starting at 3,
// "Item_3" is column 2 and so game 5. An index without table info has its item removed, and a name
// not found in the layout is skipped. Only items that stay enter _items, which keeps it in index
// order.
void MiniGame::fillRow(eng::ui::Widget* row, int firstIndex) {
    const float width = eng::Director::getInstance()->getWinSize().width;
    for (int column = 0; column < kItemsPerRow; ++column) {
        char name[16];
        std::snprintf(name, sizeof name, "Item_%d", column + 1);
        eng::ui::Widget* item = MiniScreen::find(row, name);
        if (!item) {
            continue;
        }
        const int gameIndex = firstIndex + column;
        const MiniGameInfo* info = MiniGameTable::getInfo(gameIndex);
        if (!info) {
            item->removeFromParent();
            continue;
        }
        if (auto* picture = dynamic_cast<eng::ui::ImageView*>(item)) {
            picture->loadTexture(info->listPicture);
        }
        item->setPositionX(width * kItemColumns[column]);
        item->setTag(gameIndex);
        item->setTouchEnabled(true);
        item->addTouchEventListener(onItemTouch);
        _items.push_back(item);
    }
}

void MiniGame::onEnter() {
    eng::Layer::onEnter();
    if (!_keyboardListener) {
        _keyboardListener = MiniScreen::listenForBackKey(this, [this] { closeList(); });
    }
}

void MiniGame::onExit() {
    MiniScreen::stopBackKey(_keyboardListener);
    eng::Layer::onExit();
}

void MiniGame::closeList() {
    MiniScreen::stopBackKey(_keyboardListener);
    MiniGTools::getInstance()->returnGameMainScene(visitResult());
}

// Reads false when the flag was never stored, which gives kResultNotPlayed.
// MiniGamePreview::startGame sets the flag, so opening a preview without starting leaves the
// result at 2.
int MiniGame::visitResult() {
    return eng::UserDefault::getInstance()->getBoolForKey(MiniGameTable::kHasRunKey, false)
               ? kResultPlayed
               : kResultNotPlayed;
}
