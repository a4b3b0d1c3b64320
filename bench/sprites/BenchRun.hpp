#pragma once

// What both sprite programs do around their scene: open the prescribed offscreen target and
// time the frames.

#include "SpriteBenchScene.hpp"

#include <functional>

namespace eng {
class HeadlessGLView;
}

namespace bench {

// A W x H RGBA8 headless target without depth or stencil; logs GL_RENDERER and GL_VERSION on
// standard error as "# <program>: ...". Null (said on standard error) without a GL context.
eng::HeadlessGLView* openView(const char* program, const Options& options);

// Runs the warm-up frames, then `frames` timed frames; the seconds the timed ones took.
double timeFrames(const std::function<void()>& runFrame, int frames);

} // namespace bench
