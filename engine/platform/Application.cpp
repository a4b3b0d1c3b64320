/*
 * Holds the pointer to the current application object, registered by its constructor and cleared
 * by its destructor. The GL context settings live apart from it in a function-local static, so
 * they can be set or read without an application object.
 */
#include "engine/platform/Application.hpp"

#include <cassert>

namespace eng {

namespace {
Application* currentApplication = nullptr;

GLContextAttrs& contextAttributes() {
    static GLContextAttrs attributes;
    return attributes;
}
} // namespace

Application::Application() {
    assert(!currentApplication && "Application: a second application object was created");
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return currentApplication;
}

void Application::setGLContextAttrs(const GLContextAttrs& attributes) {
    contextAttributes() = attributes;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttributes();
}

} // namespace eng
