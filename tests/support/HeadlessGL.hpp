#pragma once

#include "engine/render/HeadlessGLView.hpp"

#include <gtest/gtest.h>

namespace test {

// The test process's one headless GL view: an EGL surfaceless context with a framebuffer of
// kFrameSize, made on first use and kept to the end of the process. Borrowed.
inline eng::HeadlessGLView* headlessView() {
    static const eng::Size kFrameSize{256.0f, 256.0f};
    static eng::HeadlessGLView* view = [] {
        eng::HeadlessGLView* created = eng::HeadlessGLView::create(kFrameSize);
        if (created) {
            created->retain();
        }
        return created;
    }();
    if (view) {
        view->makeCurrent();
    }
    return view;
}

// Tests that draw: a current GL context, with the view at its design size of the frame.
class HeadlessGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = headlessView();
        ASSERT_NE(view, nullptr) << "no headless GL context (EGL surfaceless on Mesa)";
    }

    eng::HeadlessGLView* view = nullptr;
};

} // namespace test
