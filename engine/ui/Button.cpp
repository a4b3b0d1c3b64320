/*
 * Draws a button as one of three pictures with an optional title on top, choosing the picture from
 * the enabled, bright and highlighted state. Changes of size, flip, press state, opacity or colour
 * end in refreshPictures, which hands the current values to all three pictures and the title.
 * Drawing then only selects a picture and does no layout. A missing pressed or disabled picture
 * falls back to the normal one.
 */
#include "engine/ui/Button.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/ui/PictureFrame.hpp"

namespace eng::ui {

namespace {
// Tint of the normal picture standing in for a missing disabled one.
const Color3B kDimmedTint{128, 128, 128};

// Scales per channel, rounding down: 200 with 128 gives 100, and 255 leaves the other value
// unchanged.
Color3B multiply(const Color3B& a, const Color3B& b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}
} // namespace

Button* Button::create() {
    return makeAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled, type);
    }
    return button;
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    // The button starts out sized by its content; setScale9Enabled(true) ends that.
    ignoreContentAdaptWithSize(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    _normal.load(name, type, detail::describeWidget("Button", this) + " normal look");
    // Only the normal look takes part in sizing. The size is settled first because refreshPictures
    // fits the pictures to it.
    adaptContentSize();
    refreshPictures();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    _pressed.load(name, type, detail::describeWidget("Button", this) + " pressed look");
    refreshPictures();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    _disabled.load(name, type, detail::describeWidget("Button", this) + " disabled look");
    refreshPictures();
}

Button::Look Button::getLook() const {
    // Checked before the highlight, so a disabled or dulled button never looks pressed.
    if (!isEnabled() || !isBright()) {
        return Look::DISABLED;
    }
    return isHighlighted() ? Look::PRESSED : Look::NORMAL;
}

// Tells whether the look has a picture of its own, without the fallback that shownPicture applies.
bool Button::hasTexture(Look look) const {
    switch (look) {
    case Look::PRESSED:
        return _pressed.isLoaded();
    case Look::DISABLED:
        return _disabled.isLoaded();
    case Look::NORMAL:
        break;
    }
    return _normal.isLoaded();
}

detail::WidgetPicture* Button::shownPicture() {
    switch (getLook()) {
    case Look::DISABLED:
        return _disabled.isLoaded() ? &_disabled : &_normal;
    case Look::PRESSED:
        return _pressed.isLoaded() ? &_pressed : &_normal;
    case Look::NORMAL:
        break;
    }
    return &_normal;
}

void Button::refreshPictures() {
    const Size& box = getContentSize();
    // The normal picture is dimmed only while it stands in for a missing disabled one. This
    // depends on the look, so a change of look needs a refresh even when size and colour stay the
    // same.
    const bool dimNormal = getLook() == Look::DISABLED && !_disabled.isLoaded();
    for (detail::WidgetPicture* picture : {&_normal, &_pressed, &_disabled}) {
        picture->fitTo(box);
        picture->setFlipped(isFlippedX(), isFlippedY());
        const bool dimmed = picture == &_normal && dimNormal;
        picture->setDisplayed(getDisplayedOpacity(),
                              dimmed ? multiply(getDisplayedColor(), kDimmedTint) : getDisplayedColor());
    }
    // The title is held apart from the child nodes, so its position, opacity and colour are passed
    // on by hand. It gets the undimmed colour even when the normal picture is dimmed.
    if (_title) {
        _title->setPosition(box.width / 2.0f, box.height / 2.0f);
        _title->updateDisplayedOpacity(getDisplayedOpacity());
        _title->updateDisplayedColor(getDisplayedColor());
    }
}

void Button::setScale9Enabled(bool enabled) {
    if (enabled) {
        // Stretching needs a box that does not follow the picture's own size. Turning scale-9 off
        // again does not restore content sizing.
        ignoreContentAdaptWithSize(false);
    }
    for (detail::WidgetPicture* picture : {&_normal, &_pressed, &_disabled}) {
        picture->setScale9Enabled(enabled);
    }
    refreshPictures();
}

void Button::setCapInsets(const Rect& insets) {
    for (detail::WidgetPicture* picture : {&_normal, &_pressed, &_disabled}) {
        picture->setCapInsets(insets);
    }
}

// Creates the title on first use, so every title setter may call it in any order. The refresh
// centres the new title and gives it the button's current opacity and colour.
Text* Button::title() {
    if (!_title) {
        _title = Text::create();
        refreshPictures();
    }
    return _title.get();
}

void Button::setTitleText(const std::string& text) {
    title()->setString(text);
}

std::string Button::getTitleText() const {
    // Reading the text does not create a title.
    return _title ? _title->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontFile) {
    title()->setFontName(fontFile);
}

void Button::setTitleFontSize(float fontSize) {
    title()->setFontSize(fontSize);
}

void Button::setTitleFont(const std::string& fontFile, float fontSize) {
    title()->setFont(fontFile, fontSize);
}

void Button::setTitleColor(const Color3B& color) {
    // The text colour is opaque; fading reaches the title through its displayed opacity.
    title()->setTextColor(Color4B(color, 255));
}

void Button::setContentSize(const Size& size) {
    // The base class goes first because refreshPictures reads the stored size back.
    Widget::setContentSize(size);
    refreshPictures();
}

void Button::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The base class must update the displayed opacity before it is passed to the pictures.
    Widget::updateDisplayedOpacity(parentOpacity);
    refreshPictures();
}

void Button::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    refreshPictures();
}

void Button::onPressStateChanged() {
    refreshPictures();
}

void Button::onFlipChanged() {
    refreshPictures();
}

void Button::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    shownPicture()->draw(renderer, nodeToWorld);
    if (_title) {
        // Visited after the picture so that the text lies on top, and with the button's own
        // transform because its position is relative to the button.
        _title->visit(renderer, nodeToWorld);
    }
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget* source) {
    // A source that is not a button leaves the pictures and title as they are.
    if (const auto* button = dynamic_cast<const Button*>(source)) {
        _normal.copyFrom(button->_normal);
        _pressed.copyFrom(button->_pressed);
        _disabled.copyFrom(button->_disabled);
        if (button->_title) {
            // Cloned so that the two buttons can change their titles independently.
            _title = static_cast<Text*>(button->_title->clone());
        }
        // The copied pictures and title still need this button's size, flip, opacity and colour.
        refreshPictures();
    }
}

} // namespace eng::ui
