/*
 * Shows a horizontal slice of a picture through a single sprite. The setters store their value and
 * call refreshFill, which works out the slice again from the frame, percentage, direction and
 * content size. The sprite is held outside the child list, so the bar itself passes on opacity and
 * colour and draws it.
 */
#include "engine/ui/LoadingBar.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/ui/PictureFrame.hpp"

#include <algorithm>

namespace eng::ui {

LoadingBar* LoadingBar::create() {
    return makeAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(name, type);
        bar->setPercent(percent);
    }
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) {
        return false;
    }
    _fill = Sprite::create();
    ignoreContentAdaptWithSize(true);
    return _fill != nullptr;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    _name = name;
    _type = type;
    // The name is stored even when the lookup fails, so getTextureName still reports it while
    // hasTexture is false.
    _frame = name.empty() ? nullptr
                          : detail::findPictureFrame(name, type, detail::describeWidget("LoadingBar", this));
    // The size is settled before the fill, which is scaled to the content box.
    adaptContentSize();
    refreshFill();
}

Size LoadingBar::getVirtualRendererSize() const {
    return _frame ? _frame->getOriginalSize() : Size::ZERO;
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, kFullPercent);
    refreshFill();
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    refreshFill();
}

void LoadingBar::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    refreshFill();
}

void LoadingBar::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The base class runs first so that getDisplayedOpacity already holds the new value; the
    // colour update follows the same order.
    Widget::updateDisplayedOpacity(parentOpacity);
    if (_fill) {
        _fill->updateDisplayedOpacity(getDisplayedOpacity());
    }
}

void LoadingBar::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    if (_fill) {
        _fill->updateDisplayedColor(getDisplayedColor());
    }
}

void LoadingBar::refreshFill() {
    if (!_fill) {
        return;
    }
    // Hidden up front, so that each early return below leaves nothing on show.
    _fill->setVisible(false);
    if (!_frame) {
        return;
    }
    // Picture space: the untrimmed picture's box, in which the stored (trimmed) part sits.
    const Size& picture = _frame->getOriginalSize();
    const Rect& stored = _frame->getRect();
    // Example: a 200 x 40 picture stored as 160 x 30 with offset (10, 0) has storedLeft 20 + 10 =
    // 30 and storedBottom 5.
    const float storedLeft = (picture.width - stored.size.width) / 2.0f + _frame->getOffset().x;
    const float storedBottom = (picture.height - stored.size.height) / 2.0f + _frame->getOffset().y;
    const float shownWidth = picture.width * _percent / kFullPercent;
    const float shownLeft = _direction == Direction::LEFT ? 0.0f : picture.width - shownWidth;
    // Continuing at 50 %: LEFT shows 0 to 100, cut to 30 to 100; RIGHT shows 100 to 200, cut to
    // 100 to 190.
    const float from = std::max(shownLeft, storedLeft);
    const float to = std::min(shownLeft + shownWidth, storedLeft + stored.size.width);
    // Covers 0 % and a slice lying wholly in the trimmed margin, such as 10 % from the left above.
    // The size tests also protect the divisions below.
    if (to <= from || picture.width <= 0.0f || picture.height <= 0.0f) {
        return;
    }
    _fill->setSpriteFrame(
        detail::framePart(_frame.get(), Rect(from - storedLeft, 0.0f, to - from, stored.size.height)));
    const Size& box = getContentSize();
    const float scaleX = box.width / picture.width;
    const float scaleY = box.height / picture.height;
    // With this anchor the position is the slice's lower left corner, so picture coordinates only
    // need scaling.
    _fill->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _fill->setPosition(from * scaleX, storedBottom * scaleY);
    _fill->setScale(scaleX, scaleY);
    _fill->updateDisplayedOpacity(getDisplayedOpacity());
    _fill->updateDisplayedColor(getDisplayedColor());
    _fill->setVisible(true);
}

void LoadingBar::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // Relies on init having succeeded, which guarantees the sprite.
    _fill->visit(renderer, nodeToWorld);
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* source) {
    if (const auto* bar = dynamic_cast<const LoadingBar*>(source)) {
        _name = bar->_name;
        _type = bar->_type;
        // The frame is shared, so a copy needs no second lookup.
        _frame = bar->_frame;
        _percent = bar->_percent;
        _direction = bar->_direction;
        refreshFill();
    }
}

} // namespace eng::ui
