/*
 * Shows text through a Label that the widget holds but does not add as a child, so size, colour,
 * opacity and drawing are passed on to it by hand. Changes to the string or font go to the label
 * first and then through refreshLabel, which settles the sizes. With content adaptation on, the
 * label's size decides the widget's; with it off, the widget's size becomes the label's box. The
 * label has to exist before the setters are used, so init creates it.
 */
#include "engine/ui/Text.hpp"

#include "engine/base/MakeAutoreleased.hpp"

namespace eng::ui {

Text* Text::create() {
    return makeAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    Text* widget = create();
    if (widget) {
        // Set straight on the label, so the layout is refreshed just once, by setString.
        widget->_label->setTTF(fontFile, fontSize);
        widget->setString(text);
    }
    return widget;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    _label = Label::createWithTTF("", kDefaultFontFile, kDefaultFontSize);
    if (!_label) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    refreshLabel();
    return true;
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    refreshLabel();
}

void Text::setFontName(const std::string& fontFile) {
    _label->setTTF(fontFile, _label->getFontSize());
    refreshLabel();
}

void Text::setFontSize(float fontSize) {
    _label->setTTF(_label->getFontFile(), fontSize);
    refreshLabel();
}

void Text::setFont(const std::string& fontFile, float fontSize) {
    _label->setTTF(fontFile, fontSize);
    refreshLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _label->setAlignment(alignment, _label->getVerticalAlignment());
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _label->setAlignment(_label->getHorizontalAlignment(), alignment);
}

void Text::setTextAreaSize(const Size& size) {
    // Adaptation goes off first because setContentSize hands the size to the label only in that
    // state.
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

Size Text::getVirtualRendererSize() const {
    return isIgnoreContentAdaptWithSize() ? _label->getContentSize() : getContentSize();
}

void Text::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The null check lets the size be set before init has made the label.
    if (_label && !isIgnoreContentAdaptWithSize()) {
        _label->setDimensions(size.width, size.height);
        _label->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void Text::refreshLabel() {
    // Zero dimensions drop a box left from fixed-size use, so the label is measured by its text.
    // The base setter is called directly to store that size.
    if (isIgnoreContentAdaptWithSize()) {
        // The text's own size, also when it is empty.
        _label->setDimensions(0.0f, 0.0f);
        Widget::setContentSize(_label->getContentSize());
    }
    // With adaptation off, this gives the unchanged box to the label again after a text or font
    // change.
    setContentSize(getContentSize());
    // Needed with adaptation on, where setContentSize leaves the label's position alone: a 120 x
    // 30 text puts it at (60, 15).
    _label->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
}

void Text::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Widget::updateDisplayedOpacity(parentOpacity);
    if (_label) {
        _label->updateDisplayedOpacity(getDisplayedOpacity());
    }
}

void Text::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    if (_label) {
        _label->updateDisplayedColor(getDisplayedColor());
    }
}

void Text::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    _label->visit(renderer, nodeToWorld);
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget* source) {
    // A source of another class copies nothing. The values go directly to the label, so one
    // refresh at the end covers them.
    if (const auto* text = dynamic_cast<const Text*>(source)) {
        _label->setTTF(text->getFontName(), text->getFontSize());
        _label->setTextColor(text->getTextColor());
        _label->setAlignment(text->getTextHorizontalAlignment(), text->getTextVerticalAlignment());
        _label->setString(text->getString());
        refreshLabel();
    }
}

} // namespace eng::ui
