#pragma once
#include <cstdint>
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
    // Takes the place of the frame loop (a script, the autoplay bot); returns the exit code.
    using Driver = std::function<int(DesktopApp&)>;

    // The whole program: returns the process exit code.
    static int main(int argc, char** argv, const StartUp& startUp);

    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Opens the window (or not), seeds, runs startUp, loops (or drives), takes the screenshot;
    // the exit code.
    int run(const StartUp& startUp);

    // Set by startUp: run() then calls the driver instead of its own frame loop.
    void setDriver(Driver driver) { driver_ = std::move(driver); }
    // One frame: the window's events, the main loop and, in a window, the wait for the next
    // frame's time. A fixed clock moves on with the frame, so that the game's timestamps follow
    // simulated time. False once the window was closed or the game quit (no frame then).
    bool stepFrame();
    // Frames until --frames is reached or the game quits.
    void runFrames();
    // Simulated seconds of the frames stepped so far.
    double getSimulatedSeconds() const { return simulated_; }
    // Renders the running scene offscreen into a PNG file; false (with a line on stderr) when
    // it cannot be written.
    static bool saveScreenshot(const std::string& file);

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
    void applySeed() const;
    CanvasMapping windowMapping() const;

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool quit_ = false;
    SdlInput input_;
    Driver driver_;
    double simulated_ = 0;
    std::uint64_t nextFrame_ = 0;  // performance-counter time of the next window frame
};

}  // namespace eng
