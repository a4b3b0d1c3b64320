/*
 * Checks that constructing an application registers it as the single instance, that destroying it
 * clears the registration, and that the requested context attributes can be read back through
 * static calls.
 */
#include "engine/platform/Application.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Application;
using eng::GLContextAttrs;

// Supplies the overrides with the least they need; only the context attributes carry values that a
// test looks at.
class GameApplication : public Application {
public:
    void initGLContextAttrs() override { setGLContextAttrs({8, 8, 8, 8, 24, 8}); }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Application, TheConstructedObjectIsTheInstanceUntilItGoes) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        GameApplication application;
        EXPECT_EQ(Application::getInstance(), &application);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, ContextAttributesAreWhatTheApplicationAsked) {
    // Starts from different values, so the checks pass only if the virtual call through the
    // instance replaces them.
    Application::setGLContextAttrs({5, 6, 5, 0, 16, 0});
    GameApplication application;
    Application::getInstance()->initGLContextAttrs();
    const GLContextAttrs attributes = Application::getGLContextAttrs();
    EXPECT_EQ(attributes.red, 8);
    EXPECT_EQ(attributes.green, 8);
    EXPECT_EQ(attributes.blue, 8);
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

} // namespace
