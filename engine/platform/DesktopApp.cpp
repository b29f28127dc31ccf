#include "engine/platform/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {
// Unless the user named a video driver, only drivers that show something count: SDL would
// otherwise fall back to its offscreen or dummy driver and "open" a window nobody sees.
void preferVisibleVideoDrivers() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    std::string visible;
    // Without a runtime directory no Wayland compositor can be reached, and its client library
    // would print a warning of its own before SDL's answer.
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    bool wayland = runtimeDir && *runtimeDir;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev" || (name == "wayland" && !wayland)) continue;
        visible += (visible.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.empty() ? "none" : visible.c_str());
}
// A file can be made in the directory: a real probe, since permissions alone do not tell
// (a read-only mount, a directory only root may enter).
bool canCreateFilesIn(const std::string& dir) {
    std::string probe = (std::filesystem::path(dir.empty() ? "." : dir) / ".quillon-probe-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    std::remove(probe.c_str());
    return true;
}

// The screenshot can be written where asked: its folder exists and takes files, and the name
// is not a folder.
bool screenshotWritable(const std::string& file, std::string& error) {
    std::error_code ec;
    std::filesystem::path path(file);
    std::string dir = path.parent_path().string();
    if (std::filesystem::is_directory(path, ec)) {
        error = "--screenshot: '" + file + "' is a directory";
    } else if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        error = "--screenshot: the folder '" + dir + "' does not exist";
    } else if (!canCreateFilesIn(dir)) {
        error = "--screenshot: cannot write files in '" + (dir.empty() ? std::string(".") : dir) + "'";
    }
    return error.empty();
}
}  // namespace

int DesktopApp::main(int argc, char** argv, const StartUp& startUp) {
    std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "quillon";
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    DesktopOptions options;
    std::string error;
    if (!DesktopOptions::parse(args, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(), DesktopOptions::usage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(DesktopOptions::usage(program).c_str(), stdout);
        return 0;
    }
    if (!options.screenshot.empty() && !screenshotWritable(options.screenshot, error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    DesktopApp app(options);
    return app.run(startUp);
}

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    // The director owns the window's renderer, which must go before the window does.
    Director::destroyInstance();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int DesktopApp::run(const StartUp& startUp) {
    if (!prepareDataDir()) return 1;
    if (!options_.headless && !openWindow()) return 1;
    if (options_.headless && options_.frames < 0 && options_.script.empty() && !options_.autoplay())
        std::fprintf(stderr, "headless run without --frames, --script or --autoplay: it runs until stopped (Ctrl-C)\n");
    applySeed();
    if (startUp) startUp(*this);
    int status = 0;
    if (driver_) {
        status = driver_(*this);
    } else {
        runFrames();
    }
    if (!options_.screenshot.empty() && !saveScreenshot(options_.screenshot)) return 1;
    return status;
}

// A seeded run starts from the same random state and the same instant every time; seeds
// differ in the time of day too, since the game re-seeds from it.
void DesktopApp::applySeed() const {
    if (!options_.seed) return;
    constexpr std::int64_t kSeededEpoch = 1772445600;  // a Monday morning in March 2026
    std::uint32_t seed = *options_.seed;
    std::srand(seed);
    Clock::setFixed(kSeededEpoch + seed, int(std::uint64_t(seed) * 7919 % 1000000));
}

bool DesktopApp::prepareDataDir() {
    // Autoplay without --data-dir keeps its store in a scratch directory of its own.
    if (options_.dataDir.empty() && options_.autoplay()) return true;
    FileUtils* files = FileUtils::getInstance();
    if (!options_.dataDir.empty()) files->setWritablePath(options_.dataDir);
    std::string dir = files->getWritablePath();  // made here when it does not exist
    std::error_code ec;
    if (!options_.dataDir.empty() && !std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "cannot use '%s' as the data directory\n", options_.dataDir.c_str());
        return false;
    }
    if (canCreateFilesIn(dir)) return true;
    // The store would fall back to memory and the player's progress be lost at exit.
    if (options_.allowMemoryStore) {
        std::fprintf(stderr, "the data directory '%s' cannot be written: this run keeps the player's data in memory only\n",
                     dir.c_str());
        return true;
    }
    std::fprintf(stderr,
                 "the data directory '%s' cannot be written, so progress would be lost: give a writable --data-dir, "
                 "or --allow-memory-store to play without keeping it\n",
                 dir.c_str());
    return false;
}

std::string DesktopApp::getWritablePath() const { return FileUtils::getInstance()->getWritablePath(); }

bool DesktopApp::openWindow() {
    preferVisibleVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr,
                     "no display to open a window on (%s); run with --headless, and add --screenshot FILE "
                     "to render frames offscreen\n",
                     SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    Size canvas = Director::getInstance()->getWinSize();
    SDL_Rect usable{0, 0, int(canvas.width), int(canvas.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Fit the screen's height (minus room for the title bar); never larger than the canvas.
    float scale = std::min(1.0f, float(usable.h) * 0.95f / canvas.height);
    int w = std::max(1, int(canvas.width * scale)), h = std::max(1, int(canvas.height * scale));
    window_ = SDL_CreateWindow("Quillon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    std::unique_ptr<SdlRenderer> renderer = window_ ? SdlRenderer::createForWindow(window_, canvas) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot open the window: %s; run with --headless instead\n", SDL_GetError());
        return false;
    }
    renderer->setCanvasSize(canvas);
    Director::getInstance()->setFrameSize(float(w), float(h));
    Director::getInstance()->setRenderer(std::move(renderer));
    return true;
}

CanvasMapping DesktopApp::windowMapping() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return CanvasMapping(Director::getInstance()->getWinSize(), Size(float(w), float(h)));
}

void DesktopApp::handleEvent(const SDL_Event& event) {
    using K = InputAction::Kind;
    InputAction a = input_.translate(event, windowMapping());
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    switch (a.kind) {
        case K::TouchBegan: d->dispatchTouchBegan(a.point); break;
        case K::TouchMoved: d->dispatchTouchMoved(a.point); break;
        case K::TouchEnded: d->dispatchTouchEnded(a.point); break;
        case K::TouchCancelled: d->dispatchTouchCancelled(a.point); break;
        case K::KeyPressed: d->dispatchKeyPressed(a.key); break;
        case K::KeyReleased: d->dispatchKeyReleased(a.key); break;
        case K::Quit: quit_ = true; break;
        case K::Resized: Director::getInstance()->setFrameSize(a.size.width, a.size.height); break;
        case K::None: break;
    }
}

void DesktopApp::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

bool DesktopApp::stepFrame() {
    Director* director = Director::getInstance();
    if (window_) pumpEvents();
    if (quit_ || director->isQuitRequested()) return false;
    float interval = director->getAnimationInterval();
    director->mainLoop(interval);
    simulated_ += interval;
    if (Clock::isFixed()) Clock::advance(interval);
    if (!window_) return true;  // headless runs as fast as it can
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrame_ == 0) nextFrame_ = now;
    nextFrame_ += Uint64(double(interval) * double(ticksPerSecond));
    if (now < nextFrame_) {
        SDL_Delay(Uint32((nextFrame_ - now) * 1000 / ticksPerSecond));
    } else {
        nextFrame_ = now;  // running late: do not rush to catch up
    }
    return true;
}

void DesktopApp::runFrames() {
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        if (!stepFrame()) break;
    }
}

bool DesktopApp::saveScreenshot(const std::string& file) {
    Director* director = Director::getInstance();
    Size canvas = director->getWinSize();
    std::unique_ptr<SdlRenderer> offscreen = SdlRenderer::createOffscreen(int(canvas.width), int(canvas.height));
    if (offscreen) {
        offscreen->setCanvasSize(canvas);
        offscreen->beginFrame(Color4B(0, 0, 0, 255));
        if (Scene* scene = director->getRunningScene()) scene->visit(*offscreen, AffineTransform::IDENTITY);
        offscreen->endFrame();
    }
    if (!offscreen || !offscreen->savePng(file)) {
        std::fprintf(stderr, "cannot write the screenshot '%s'\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
