/*
 * Keeps the current application and the context attributes in file-wide state.
 */
#include "engine/platform/Application.h"

namespace eng {
namespace {
Application* current = nullptr;
GLContextAttrs contextAttrs;
}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // With A made first and B second, destroying A must leave B as the instance.
    if (current == this) {
        current = nullptr;
    }
}

Application* Application::getInstance() { return current; }

bool Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return contextAttrs; }

}  // namespace eng
