/*
 * Reduces each SDL event to one input action, of kind None when the event means nothing to the
 * game. The mouse and window handlers share fingerDown_ and lastPoint_, so a touch that has begun
 * is closed by either an end or a cancel, not both.
 */
#include "engine/platform/SdlInput.h"

namespace eng {

InputAction SdlInput::translate(const SDL_Event& e, const CanvasMapping& windowMapping) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return mouse(e, windowMapping);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(e);
        case SDL_WINDOWEVENT: return window(e);
        case SDL_QUIT: return {InputAction::Kind::Quit, {}, KeyCode::Unknown, {}};
        default: return {};
    }
}

InputAction SdlInput::mouse(const SDL_Event& e, const CanvasMapping& map) {
    using K = InputAction::Kind;
    InputAction a;
    if (e.type == SDL_MOUSEMOTION) {
        if (!fingerDown_) return a;
        a.kind = K::TouchMoved;
        a.point = lastPoint_ = map.toCanvas(Vec2(float(e.motion.x), float(e.motion.y)));
        return a;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return a;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // Once a focus loss has cleared fingerDown_, the button's late release stops here too, so a
    // cancelled touch is not ended a second time.
    if (down == fingerDown_) return a;  // a second press or a stray release
    fingerDown_ = down;
    a.kind = down ? K::TouchBegan : K::TouchEnded;
    a.point = lastPoint_ = map.toCanvas(Vec2(float(e.button.x), float(e.button.y)));
    return a;
}

InputAction SdlInput::key(const SDL_Event& e) {
    InputAction a;
    SDL_Keycode sym = e.key.keysym.sym;
    // SDL repeats the key-down event while a key is held; dropping the repeats leaves one press
    // per release.
    if (e.key.repeat || (sym != SDLK_ESCAPE && sym != SDLK_AC_BACK)) return a;
    a.kind = e.type == SDL_KEYDOWN ? InputAction::Kind::KeyPressed : InputAction::Kind::KeyReleased;
    a.key = KeyCode::Back;
    return a;
}

InputAction SdlInput::window(const SDL_Event& e) {
    InputAction a;
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        a.kind = InputAction::Kind::Quit;
    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && fingerDown_) {
        fingerDown_ = false;
        a.kind = InputAction::Kind::TouchCancelled;
        // The focus event carries no position, so the cancel reports the last point that mouse
        // mapped.
        a.point = lastPoint_;
    } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        a.kind = InputAction::Kind::Resized;
        a.size = Size(float(e.window.data1), float(e.window.data2));
    }
    return a;
}

}  // namespace eng
