/*
 * Feeds hand-built SDL events to SdlInput::translate one at a time and checks the InputAction that
 * comes back. Small builders fill in the fields that matter for a kind of event, and a
 * CanvasMapping turns window pixels into canvas points. The input object remembers whether a
 * finger is down, so the events in a test form a script: the same event can give a different
 * action depending on what came before it. Each test therefore starts with its own SdlInput.
 */
#include <gtest/gtest.h>

#include "engine/platform/SdlInput.h"

using eng::InputAction;
using eng::Vec2;
using K = InputAction::Kind;

namespace {
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}
}  // namespace

// One drag told in order, so the steps cannot be shuffled. The scale is 720 / 360 = 2 across and
// 1280 / 800 = 1.6 up: pixel (180, 400) becomes (360, (800 - 400) * 1.6) = (360, 640).
TEST(SdlInput, MouseIsTheFingerOnTheCanvas) {
    // A window half the canvas wide and 5/8 as tall: pixels map with x and y scaled apart, y flipped.
    eng::CanvasMapping map(eng::Size(720, 1280), eng::Size(360, 800));
    eng::SdlInput input;
    struct Step {
        SDL_Event event;
        K kind;
        Vec2 point;
    };
    const std::vector<Step> steps = {
        {motion(10, 10), K::None, {}},                                  // no button: hovering
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), K::None, {}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 180, 400), K::TouchBegan, {360, 640}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 180, 400), K::None, {}},  // already down
        {motion(0, 800), K::TouchMoved, {0, 0}},
        {motion(360, 0), K::TouchMoved, {720, 1280}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 90, 600), K::TouchEnded, {180, 320}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 90, 600), K::None, {}},     // never began
        {motion(20, 20), K::None, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        InputAction a = input.translate(steps[i].event, map);
        EXPECT_EQ(a.kind, steps[i].kind) << "step " << i;
        // A None step lists an empty point, so there is no position to compare.
        if (a.kind == K::None) continue;
        EXPECT_NEAR(a.point.x, steps[i].point.x, 1e-3f) << "step " << i;
        EXPECT_NEAR(a.point.y, steps[i].point.y, 1e-3f) << "step " << i;
    }
}

// Focus loss cancels only a touch in progress, hence the None before the press. The cancel reports
// the last motion, not the press: y is 1280 - 220 = 1060. Afterwards the finger counts as up, so
// the late release gives None; otherwise one touch would finish twice.
TEST(SdlInput, LosingFocusMidDragCancelsTheTouch) {
    eng::CanvasMapping map(eng::Size(720, 1280), eng::Size(720, 1280));
    eng::SdlInput input;
    EXPECT_EQ(input.translate(window(SDL_WINDOWEVENT_FOCUS_LOST), map).kind, K::None);
    input.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200), map);
    input.translate(motion(110, 220), map);
    InputAction a = input.translate(window(SDL_WINDOWEVENT_FOCUS_LOST), map);
    EXPECT_EQ(a.kind, K::TouchCancelled);
    EXPECT_EQ(a.point, Vec2(110, 1060));
    EXPECT_FALSE(input.isFingerDown());
    EXPECT_EQ(input.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 220), map).kind, K::None);
}

TEST(SdlInput, EscapeIsBackAndTheWindowCanQuit) {
    eng::CanvasMapping map;
    eng::SdlInput input;
    struct Case {
        SDL_Event event;
        K kind;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const std::vector<Case> cases = {
        {key(SDL_KEYDOWN, SDLK_ESCAPE), K::KeyPressed},
        {key(SDL_KEYDOWN, SDLK_ESCAPE, 1), K::None},  // auto-repeat is not another press
        {key(SDL_KEYUP, SDLK_ESCAPE), K::KeyReleased},
        {key(SDL_KEYDOWN, SDLK_AC_BACK), K::KeyPressed},
        {key(SDL_KEYDOWN, SDLK_a), K::None},
        {window(SDL_WINDOWEVENT_CLOSE), K::Quit},
        {quit, K::Quit},
    };
    for (const Case& c : cases) {
        InputAction a = input.translate(c.event, map);
        EXPECT_EQ(a.kind, c.kind);
        if (a.kind == K::KeyPressed || a.kind == K::KeyReleased) {
            EXPECT_EQ(a.key, eng::KeyCode::Back);
        }
    }
    // The new size comes through as the event gave it, data1 as the width and data2 as the height.
    InputAction resized = input.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 700), map);
    EXPECT_EQ(resized.kind, K::Resized);
    EXPECT_EQ(resized.size, eng::Size(400, 700));
}
