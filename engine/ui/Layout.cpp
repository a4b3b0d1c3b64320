/*
 * Draws a panel's optional solid fill and clips its contents to its box. The fill is a LayerColor
 * kept outside the child list, so setContentSize and refreshBackGround pass size, tint and opacity
 * on to it, and draw visits it directly. With clipping on, visit wraps the whole base visit in one
 * scissor push and pop.
 */
#include "engine/ui/Layout.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/LayerColor.hpp"

namespace eng::ui {

Layout* Layout::create() {
    return makeAutoreleased<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Made even while the background type is NONE, so that switching to SOLID later needs no
    // set-up. It starts with no area and grows through setContentSize.
    _backGround = LayerColor::create(Color4B::WHITE, 0.0f, 0.0f);
    refreshBackGround();
    return _backGround != nullptr;
}

void Layout::setBackGroundColor(const Color3B& color) {
    _backGroundColor = color;
    refreshBackGround();
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) {
    _backGroundColorOpacity = opacity;
    refreshBackGround();
}

void Layout::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (_backGround) {
        _backGround->setContentSize(size);
    }
}

void Layout::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Widget::updateDisplayedOpacity(parentOpacity);
    refreshBackGround();
}

void Layout::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    refreshBackGround();
}

void Layout::refreshBackGround() {
    // There is no fill until init has made one; calls before that only store their values.
    if (!_backGround) {
        return;
    }
    // The fill's own colour and opacity are set first, then the panel's displayed values act as
    // its parent's: 128 under a displayed 128 comes out at about 64.
    _backGround->setColor(_backGroundColor);
    _backGround->setOpacity(_backGroundColorOpacity);
    _backGround->updateDisplayedColor(getDisplayedColor());
    _backGround->updateDisplayedOpacity(getDisplayedOpacity());
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!_clippingEnabled || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Worked out here because the scissor must be in place before anything is drawn. The base
    // visit below still gets parentToWorld, as handing it this result would apply the panel's
    // transform twice.
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    const Size& size = getContentSize();
    renderer->pushScissor(nodeToWorld.apply(Rect(0.0f, 0.0f, size.width, size.height)));
    Widget::visit(renderer, parentToWorld);
    renderer->popScissor();
}

void Layout::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_backGroundColorType == BackGroundColorType::SOLID) {
        _backGround->visit(renderer, nodeToWorld);
    }
}

Widget* Layout::createCloneInstance() const {
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* source) {
    const auto* layout = dynamic_cast<const Layout*>(source);
    if (!layout) {
        return;
    }
    // Only the settings are copied; each panel keeps the LayerColor that its own init made.
    _clippingEnabled = layout->_clippingEnabled;
    _backGroundColorType = layout->_backGroundColorType;
    _backGroundColor = layout->_backGroundColor;
    _backGroundColorOpacity = layout->_backGroundColorOpacity;
    refreshBackGround();
}

} // namespace eng::ui
