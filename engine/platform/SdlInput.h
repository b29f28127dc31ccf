#pragma once
#include <SDL.h>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/render/CanvasMapping.h"

namespace eng {

// What one SDL event means to the game: the left mouse button is the finger (window pixels
// mapped onto the canvas, y up), Escape is the back key, closing the window quits.
struct InputAction {
    enum class Kind { None, TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased, Quit, Resized };
    Kind kind = Kind::None;
    Vec2 point;                   // touches: canvas point
    KeyCode key = KeyCode::Unknown;
    Size size;                    // Resized: the new window size
};

// Turns SDL events into input actions; remembers whether the finger is down, so motion
// without the button, or a release that never began, means nothing, and a window that loses
// the focus mid-drag cancels the touch instead of leaving it down.
class SdlInput {
public:
    InputAction translate(const SDL_Event& event, const CanvasMapping& windowMapping);
    bool isFingerDown() const { return fingerDown_; }

private:
    InputAction mouse(const SDL_Event& event, const CanvasMapping& windowMapping);
    static InputAction key(const SDL_Event& event);
    InputAction window(const SDL_Event& event);

    bool fingerDown_ = false;
    Vec2 lastPoint_;
};

}  // namespace eng
