// In the browser the page's canvas is the window: the host hands the director a WebGLView before
// the game launches, and no SDL window can open.
#include "engine/render/WindowGLView.hpp"

#include "engine/base/Log.hpp"

namespace eng {

WindowGLView* WindowGLView::createWithRect(const std::string& title, const Rect&, float) {
    log("WindowGLView: no window \"%s\" opens in the browser; the page's canvas is the view", title.c_str());
    return nullptr;
}

} // namespace eng
