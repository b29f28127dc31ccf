#pragma once

namespace eng {

// The colour, depth and stencil sizes an application asks of its drawing surface.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The application object the platform entry drives: start-up once, then background and
// foreground as the host reports them. One at a time; the latest made is the instance.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Asks for the context attributes, then launches; false when launching failed.
    bool run();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Whether the platform made the drawing surface (a window) before launch.
    void setViewProvided(bool provided) { viewProvided_ = provided; }
    bool isViewProvided() const { return viewProvided_; }

private:
    bool viewProvided_ = false;
};

}  // namespace eng
