#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DesktopOptions.h"
#include "engine/platform/SdlInput.h"

struct SDL_Window;

namespace eng {

class SdlRenderer;

// The desktop and headless entry: reads the command line, opens a window scaled to fit the
// screen (unless headless), runs the game's start-up, then the frame loop, and at the end
// writes the screenshot. The mouse is the finger, Escape the back key.
class DesktopApp {
public:
    using StartUp = std::function<void(DesktopApp&)>;

    // The whole program: returns the process exit code.
    static int main(int argc, char** argv, const StartUp& startUp);

    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window (or not), runs startUp, loops, takes the screenshot; the exit code.
    int run(const StartUp& startUp);

    const DesktopOptions& getOptions() const { return options_; }
    // Where the player's data goes (the file service's writable path, which --data-dir sets).
    std::string getWritablePath() const;
    bool isHeadless() const { return options_.headless; }
    SDL_Window* getWindow() const { return window_; }

    // Applies one SDL event (the loop's pump calls it; public for tests).
    void handleEvent(const SDL_Event& event);
    bool isQuitRequested() const { return quit_; }

private:
    bool prepareDataDir();
    bool openWindow();
    void pumpEvents();
    void loop();
    bool writeScreenshot() const;
    CanvasMapping windowMapping() const;

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool quit_ = false;
    SdlInput input_;
};

}  // namespace eng
