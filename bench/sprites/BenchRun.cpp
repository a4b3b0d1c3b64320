/*
 * Opens the headless GL target for a sprite program and times its frames. openView is called
 * first, since drawing needs the context it creates. timeFrames then calls the program's frame
 * function, at first off the clock.
 */
#include "BenchRun.hpp"

#include "engine/platform/Application.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/HeadlessGLView.hpp"

#include <chrono>
#include <cstdio>

namespace bench {

eng::HeadlessGLView* openView(const char* program, const Options& options) {
    eng::GLContextAttrs attributes;
    attributes.depth = 0;
    attributes.stencil = 0;
    const eng::Size frameSize(static_cast<float>(options.width), static_cast<float>(options.height));
    eng::HeadlessGLView* view = eng::HeadlessGLView::create(frameSize, attributes);
    if (!view) {
        std::fprintf(stderr, "# %s: no headless GL context\n", program);
        return nullptr;
    }
    // glGetString needs a current context, so the log follows the creation of the view.
    std::fprintf(stderr, "# %s: GL_RENDERER=%s GL_VERSION=%s\n", program,
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return view;
}

// With 5 warm-up frames and 100 timed ones, runFrame is called 105 times.
double timeFrames(const std::function<void()>& runFrame, int frames) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        runFrame();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        runFrame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
