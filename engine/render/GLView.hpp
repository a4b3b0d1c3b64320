#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/Ref.hpp"

namespace eng {

// How the design resolution fills the frame. SHOW_ALL keeps the whole design area visible
// (borders where the aspects differ); NO_BORDER fills the frame and crops; EXACT_FIT stretches;
// FIXED_WIDTH / FIXED_HEIGHT keep one design side and widen the other to the frame's aspect.
enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

// The surface the director draws a frame on: its frame size in pixels, the design resolution
// mapped onto it, and the GL context behind it.
class GLView : public Ref {
public:
    virtual bool isOpenGLReady() const = 0;
    virtual void makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    // The framebuffer that stands for the window (0 for a real window's own buffer).
    virtual unsigned int getFramebuffer() const = 0;

    // In pixels.
    const Size& getFrameSize() const { return _frameSize; }
    // Design size in points; the policy decides the viewport and the visible part.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size in effect (FIXED_* policies widen one side to the frame's aspect).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The part of the design area on screen, in points, and its lower-left corner.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Where the design area lands in the frame, in pixels from the lower-left corner.
    const Rect& getViewportRect() const { return _viewport; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // A point in frame pixels (origin top-left, y down) in design points (origin lower-left, y up).
    Vec2 convertFramePointToDesign(const Vec2& framePixel) const;

    // The colour every frame starts from.
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

protected:
    GLView() = default;
    // Backends call this when the frame gets a new pixel size; the design resolution is refitted.
    void setFrameSizeInPixels(const Size& frameSize);

private:
    void fitDesignResolution();

    Size _frameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    Rect _viewport;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Color4F _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace eng
