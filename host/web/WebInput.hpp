#pragma once

namespace eng {
class WebGLView;
}
class AppDelegate;

// The page's input into the engine's input queue, as the window's is on the desktop: the first
// finger down (touch) or the left mouse button is the finger, Escape, Backspace and the browser's
// back are the back key, devicemotion is the accelerometer (in g), and hiding the page sends the
// game to the background.
namespace WebInput {

// Listens on the view's canvas and the page for as long as the page lives.
void install(eng::WebGLView* view, AppDelegate* application);

} // namespace WebInput
