/*
 * Runs DesktopApp whole, from its options to its exit code, both headless and with a window, and
 * checks what a run leaves behind: frame counts, a PNG, the writable path and the clock. A test
 * fills DesktopOptions, then usually hands run() a start callback that puts a scene into the
 * Director; a scheduled counter or listeners in that scene report back through locals captured by
 * reference. The Director, FileUtils and Clock are shared by the whole process, so what a test
 * changes there has to be undone before the next one.
 */
#include "engine/platform/DesktopApp.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"

using eng::DesktopApp;
using eng::DesktopOptions;

namespace {
// A red scene that counts its frames.
void startRedScene(int& frames) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(200, 10, 10, 255)));
    // The scheduled callback keeps a reference to the caller's counter, so that variable must
    // outlive the running scene.
    scene->schedule([&frames](float) { ++frames; }, "count");
    eng::Director::getInstance()->runWithScene(scene);
}

// Reads one pixel, with y counted down from the top row; x and y must lie inside the image. A file
// that does not load gives transparent black, which fails a comparison with an opaque colour
// instead of crashing the test.
eng::Color4B pixelOf(const std::string& png, int x, int y) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return eng::Color4B(0, 0, 0, 0);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_LockSurface(s);
    // Rows lie pitch bytes apart, which can be more than width times pixel size. At 4 bytes a
    // pixel, x = 360 is 1440 bytes into its row.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return eng::Color4B(r, g, b, a);
}
}  // namespace

class DesktopAppTest : public ::testing::Test {
protected:
    // Starts from a fresh Director. The 0 passed to setenv keeps a video driver already chosen in
    // the environment.
    void SetUp() override {
        eng::Director::destroyInstance();
        // The window cases run on SDL's dummy driver: no display needed.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath("");  // back to the default
    }

    TempDir dir;
    LogCapture logs;
};

TEST_F(DesktopAppTest, HeadlessRunsItsFramesAndWritesTheScreenshot) {
    DesktopOptions o;
    o.headless = true;
    o.frames = 5;
    o.screenshot = dir.file("shot.png");
    int frames = 0;
    {
        DesktopApp app(o);
        EXPECT_EQ(app.run([&](DesktopApp&) { startRedScene(frames); }), 0);
        EXPECT_FALSE(eng::Director::getInstance()->getRenderer()->drawsPixels());  // headless draws nothing
    }
    EXPECT_EQ(frames, 5);
    int w = 0, h = 0;
    ASSERT_TRUE(eng::Texture2D::readImageSize(o.screenshot, w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // The PNG shows the red layer although the Director's renderer draws no pixels, so a headless
    // run has to rasterize its screenshot separately.
    EXPECT_EQ(pixelOf(o.screenshot, 360, 640), eng::Color4B(200, 10, 10, 255));
}

TEST_F(DesktopAppTest, WindowDrawsEachFrameAndQuitsWhenClosed) {
    DesktopOptions o;
    o.screenshot = dir.file("window.png");
    int frames = 0;
    DesktopApp app(o);
    int rc = app.run([&](DesktopApp& a) {
        ASSERT_NE(a.getWindow(), nullptr);
        EXPECT_TRUE(eng::Director::getInstance()->getRenderer()->drawsPixels());
        startRedScene(frames);
        // Closing the window ends the loop of an otherwise endless run.
        eng::Director::getInstance()->getScheduler()->scheduleOnce(
            [](float) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            },
            &a, 0.05f, "close");
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(app.isQuitRequested());
    // At 60 frames a second 0.05 s is three frames; the upper bound leaves slack for the quit
    // event to be noticed.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(pixelOf(o.screenshot, 10, 10), eng::Color4B(200, 10, 10, 255));
}

TEST_F(DesktopAppTest, MouseAndEscapeReachTheListenersAsFingerAndBack) {
    DesktopOptions o;
    o.frames = 1;
    DesktopApp app(o);
    std::vector<std::string> seen;
    int rc = app.run([&](DesktopApp& a) {
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        auto* touch = eng::EventListenerTouchOneByOne::create();
        auto record = [&seen](const char* what, eng::Touch* t) {
            char line[64];
            std::snprintf(line, sizeof line, "%s %.0f,%.0f", what, t->getLocation().x, t->getLocation().y);
            seen.push_back(line);
        };
        // The listener lambdas copy record because it dies with the start callback; the seen it
        // refers to lives on in the test.
        touch->onTouchBegan = [=](eng::Touch* t, eng::Event*) { record("began", t); return true; };
        touch->onTouchMoved = [=](eng::Touch* t, eng::Event*) { record("moved", t); };
        touch->onTouchEnded = [=](eng::Touch* t, eng::Event*) { record("ended", t); };
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [&seen](eng::KeyCode k, eng::Event*) {
            if (k == eng::KeyCode::Back) seen.push_back("back");
        };
        auto* d = eng::Director::getInstance()->getEventDispatcher();
        d->addEventListenerWithSceneGraphPriority(touch, scene);
        d->addEventListenerWithSceneGraphPriority(keys, scene);

        // Whatever size the window got, its middle is the canvas middle and its top-left
        // corner the canvas's top-left (y up).
        int w = 0, h = 0;
        SDL_GetWindowSize(a.getWindow(), &w, &h);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = w / 2;
        e.button.y = h / 2;
        a.handleEvent(e);
        // Clearing the whole event leaves x and y at 0, the window's top-left corner, which is (0,
        // 1280) on the canvas.
        e = SDL_Event{};
        e.type = SDL_MOUSEMOTION;
        a.handleEvent(e);
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        a.handleEvent(e);
        e = SDL_Event{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        a.handleEvent(e);
        e.type = SDL_KEYUP;
        a.handleEvent(e);
        // An odd window size puts its middle pixel half a pixel off the canvas middle.
        int expectX = int(std::lround((w / 2) * 720.0 / w)), expectY = int(std::lround(1280 - (h / 2) * 1280.0 / h));
        // A 405 wide window has its middle pixel at 202, and 202 * 720 / 405 = 359.1 gives 359; at
        // 404 wide the same pixel gives exactly 360.
        char began[64];
        std::snprintf(began, sizeof began, "began %d,%d", expectX, expectY);
        // The expected line goes in front after all events were handled, so seen[0] is the
        // expectation and seen[1] what the listener recorded.
        seen.insert(seen.begin(), began);
    });
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1], seen[0]);  // where the press landed, as the listener saw it
    seen.erase(seen.begin());
    EXPECT_EQ(seen[1], "moved 0,1280");
    EXPECT_EQ(seen[2], "ended 0,1280");
    EXPECT_EQ(seen[3], "back");
}

TEST_F(DesktopAppTest, DataDirIsMadeAndBadOnesRefused) {
    DesktopOptions o;
    o.headless = true;
    o.frames = 0;
    o.dataDir = dir.file("player/data");
    {
        DesktopApp app(o);
        EXPECT_EQ(app.run(nullptr), 0);
        EXPECT_EQ(app.getWritablePath(), o.dataDir + "/");
        EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), o.dataDir + "/");
    }
    EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));

    // An ordinary file stands where the directory should be, and run() reports that as exit code 1
    // rather than throwing.
    o.dataDir = dir.write("a-file", "x");
    DesktopApp refused(o);
    EXPECT_EQ(refused.run(nullptr), 1);
}

// The screenshot's folder is not created on demand, unlike the data directory, and the failed
// write turns the exit code into 1.
TEST_F(DesktopAppTest, UnwritableScreenshotFails) {
    DesktopOptions o;
    o.headless = true;
    o.frames = 1;
    o.screenshot = dir.file("no/such/dir/shot.png");
    DesktopApp app(o);
    EXPECT_EQ(app.run([](DesktopApp&) { eng::Director::getInstance()->runWithScene(eng::Scene::create()); }), 1);
}

TEST_F(DesktopAppTest, ADriverTakesThePlaceOfTheFrameLoop) {
    DesktopOptions o;
    o.headless = true;
    o.frames = 1000;  // the driver decides, not the frame count
    int frames = 0;
    DesktopApp app(o);
    int rc = app.run([&](DesktopApp& a) {
        startRedScene(frames);
        a.setDriver([](DesktopApp& d) {
            // Each stepFrame() ticks the scene once and adds 1/60 s, so four calls give 4/60 =
            // 0.067 simulated seconds; run() then returns the driver's 7.
            for (int i = 0; i < 4; ++i) d.stepFrame();
            return 7;
        });
    });
    EXPECT_EQ(rc, 7);
    EXPECT_EQ(frames, 4);
    EXPECT_NEAR(app.getSimulatedSeconds(), 4.0 / 60, 1e-6);
}

TEST_F(DesktopAppTest, ASeedFixesTheClockAndAFixedClockMovesWithTheFrames) {
    DesktopOptions o;
    o.headless = true;
    o.frames = 60;
    // The instant and the first draw at start-up, and the clock's advance over the run.
    auto seeded = [&](std::uint32_t seed, timeval& at, int& draw) {
        o.seed = seed;
        DesktopApp app(o);
        app.run([&](DesktopApp&) {
            // The instant and the draw are both taken before a scene runs, so the frames cannot
            // influence them.
            at = eng::Clock::now();
            draw = std::rand();
            eng::Director::getInstance()->runWithScene(eng::Scene::create());
        });
        EXPECT_TRUE(eng::Clock::isFixed());
        return double(eng::Clock::now().tv_sec - at.tv_sec) + (eng::Clock::now().tv_usec - at.tv_usec) / 1e6;
    };
    timeval a{}, b{}, c{};
    int drawA = 0, drawB = 0, drawC = 0;
    EXPECT_NEAR(seeded(3, a, drawA), 1.0, 1e-3) << "60 frames move the fixed clock by a second";
    seeded(3, b, drawB);
    seeded(4, c, drawC);
    // The clock is process-wide state; without this, later tests in the same process could find it
    // still fixed.
    eng::Clock::useSystem();
    EXPECT_EQ(a.tv_sec, b.tv_sec);
    EXPECT_EQ(a.tv_usec, b.tv_usec);
    EXPECT_EQ(drawA, drawB) << "a seeded run repeats";
    EXPECT_NE(a.tv_usec, c.tv_usec) << "seeds differ in the time of day";
    EXPECT_NE(drawA, drawC);
}
