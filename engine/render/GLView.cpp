/*
 * Maps a design area in points onto a frame in pixels. A new frame size or design size both end in
 * fitDesignResolution, which derives the two scales, the effective design size and the viewport;
 * the visible area and point conversion are then computed from those. The requested design size is
 * kept apart from the effective one so that each refit starts from what was asked for.
 */
#include "engine/render/GLView.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void GLView::setFrameSizeInPixels(const Size& frameSize) {
    _frameSize = frameSize;
    // Without a requested design size, the first usable frame size becomes the design, one point
    // per pixel. Later resizes keep that design and scale it.
    if (_requestedDesignSize.width <= 0.0f || _requestedDesignSize.height <= 0.0f) {
        _requestedDesignSize = frameSize;
    }
    fitDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    fitDesignResolution();
}

void GLView::fitDesignResolution() {
    _designSize = _requestedDesignSize;
    if (_frameSize.width <= 0.0f || _frameSize.height <= 0.0f || _designSize.width <= 0.0f ||
        _designSize.height <= 0.0f) {
        _viewport = Rect(Vec2::ZERO, _frameSize);
        return;
    }
    // A 960x640 design in a 1920x1080 frame gives scales 2 and 1.6875. SHOW_ALL takes 1.6875, for
    // a 1620x1080 viewport at x 150; NO_BORDER takes 2, for a 1920x1280 viewport at y -100.
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // The side is rounded up to whole points so that the viewport never falls short of the
        // frame: 1920 / 1.6875 = 1137.8 becomes 1138.
        _designSize.width = std::ceil(_frameSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = std::ceil(_frameSize.height / _scaleY);
        break;
    }
    const float viewportWidth = _designSize.width * _scaleX;
    const float viewportHeight = _designSize.height * _scaleY;
    _viewport = Rect((_frameSize.width - viewportWidth) / 2.0f, (_frameSize.height - viewportHeight) / 2.0f,
                     viewportWidth, viewportHeight);
}

Size GLView::getVisibleSize() const {
    if (_policy != ResolutionPolicy::NO_BORDER) {
        return _designSize;
    }
    // NO_BORDER pushes part of the design outside the frame. In the 960x640 example 1080 / 2 = 540
    // points of height remain, and getVisibleOrigin puts their lower edge at (640 - 540) / 2 = 50.
    return {_frameSize.width / _scaleX, _frameSize.height / _scaleY};
}

Vec2 GLView::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    return {(_designSize.width - visible.width) / 2.0f, (_designSize.height - visible.height) / 2.0f};
}

Vec2 GLView::convertFramePointToDesign(const Vec2& framePixel) const {
    // The y axis is flipped before the viewport offset is removed, as the viewport is measured
    // from the bottom. With the SHOW_ALL viewport at x 150, frame point (150, 0) becomes (0, 640),
    // the design's top-left corner. Points in the borders come out beyond the design area.
    const float fromBottom = _frameSize.height - framePixel.y;
    return {(framePixel.x - _viewport.origin.x) / _scaleX, (fromBottom - _viewport.origin.y) / _scaleY};
}

} // namespace eng
