#pragma once

#include "data/Player.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "support/PlayState.hpp"
#include "windows/WindowBase.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

#include <memory>
#include <string>
#include <vector>

namespace test {

// The play state as the decorating step leaves it: a cup, a jam and two recorded pieces, the
// second turned, scaled and drawn over the first. The records live as long as this object.
struct ServedPlay {
    static constexpr int kCup = 403;
    static constexpr int kJam = 105;

    ServedPlay() {
        chooseDrink(kCup, kJam);
        add("UI/Decorative/Pieces/scoop_mint.png", {150, 260}, 1.0f, 0.0f, 101);
        add("UI/Decorative/Pieces/cherry.png", {170, 330}, 1.4f, 30.0f, 102);
        std::vector<DecorativeInfo*> borrowed;
        for (const auto& record : records) {
            borrowed.push_back(record.get());
        }
        Player::getInstance()->updateDecInfo(borrowed);
    }
    ~ServedPlay() { Player::getInstance()->updateDecInfo({}); }

    void add(const std::string& picture, const eng::Vec2& position, float scale, float rotation, int order) {
        auto record = std::make_unique<DecorativeInfo>();
        record->setImgName(picture);
        record->setPos(position);
        record->setfScale(scale);
        record->setfRotate(rotation);
        record->setnOrder(order);
        records.push_back(std::move(record));
    }

    std::vector<std::unique_ptr<DecorativeInfo>> records;
};

// The window's widget of that name, or null.
inline eng::ui::Widget* widgetIn(const WindowBase* window, const std::string& name) {
    return eng::ui::Helper::seekWidgetByName(window->getMLayout(), name);
}

// The picture an image widget of the window shows.
inline std::string pictureIn(const WindowBase* window, const std::string& name) {
    return dynamic_cast<eng::ui::ImageView*>(widgetIn(window, name))->getTextureName();
}

} // namespace test
