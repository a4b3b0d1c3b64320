/*
 * Shows one picture by passing the widget's size, flip, colour and opacity on to it as they
 * change. The size, opacity and colour overrides let the base class store its values first and
 * then hand the outcome to the picture, so drawing only has to forward the call.
 */
#include "engine/ui/ImageView.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/ui/PictureFrame.hpp"

namespace eng::ui {

ImageView* ImageView::create() {
    return makeAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* view = create();
    if (view) {
        view->loadTexture(name, type);
    }
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    _picture.load(name, type, detail::describeWidget("ImageView", this));
    // Must follow the load, since getVirtualRendererSize takes its answer from the picture.
    adaptContentSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (enabled) {
        ignoreContentAdaptWithSize(false);
    }
    _picture.setScale9Enabled(enabled);
    // Fitted by hand because changing the mode need not change the size, so setContentSize may not
    // run.
    _picture.fitTo(getContentSize());
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    _picture.fitTo(size);
}

void ImageView::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Widget::updateDisplayedOpacity(parentOpacity);
    // Uses the displayed values the base call has just updated, not the parent's raw opacity.
    _picture.setDisplayed(getDisplayedOpacity(), getDisplayedColor());
}

void ImageView::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    _picture.setDisplayed(getDisplayedOpacity(), getDisplayedColor());
}

void ImageView::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    _picture.draw(renderer, nodeToWorld);
}

void ImageView::onFlipChanged() {
    _picture.setFlipped(isFlippedX(), isFlippedY());
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* source) {
    if (const auto* view = dynamic_cast<const ImageView*>(source)) {
        _picture.copyFrom(view->_picture);
    }
}

} // namespace eng::ui
