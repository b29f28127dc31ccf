/*
 * Tracks where a touch began, where it was and where it is now; each setTouchInfo() call shifts
 * the current position to the previous one, which getDelta() relies on.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {

// One finger (or the mouse), in design-canvas coordinates.
class Touch : public Ref {
public:
    Touch() = default;
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void setTouchInfo(int id, const Vec2& location) {
        // `started_` covers a first touch with id 0, which equals the initial `id_`. All positions
        // then agree, so the delta is zero.
        if (id != id_ || !started_) {
            start_ = previous_ = location;
            started_ = true;
        } else {
            previous_ = location_;
        }
        id_ = id;
        location_ = location;
    }

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 location_, previous_, start_;
};

}  // namespace eng
