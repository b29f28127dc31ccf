#pragma once
#include "engine/core/Rect.h"

namespace eng {

// Maps the design canvas (origin bottom-left, y up) onto an output of pixels (origin top-left,
// y down) with exact fit: x and y scale independently, so the whole canvas fills the output.
// Used both ways: drawing (canvas -> window pixels) and the mouse (window pixels -> canvas).
class CanvasMapping {
public:
    CanvasMapping() = default;
    CanvasMapping(const Size& canvas, const Size& output) : canvas_(canvas), output_(output) {}

    void setCanvasSize(const Size& canvas) { canvas_ = canvas; }
    void setOutputSize(const Size& output) { output_ = output; }
    const Size& getCanvasSize() const { return canvas_; }
    const Size& getOutputSize() const { return output_; }
    float getScaleX() const { return canvas_.width > 0 ? output_.width / canvas_.width : 0.0f; }
    float getScaleY() const { return canvas_.height > 0 ? output_.height / canvas_.height : 0.0f; }

    Vec2 toOutput(const Vec2& canvasPoint) const {
        return {canvasPoint.x * getScaleX(), (canvas_.height - canvasPoint.y) * getScaleY()};
    }
    Vec2 toCanvas(const Vec2& outputPoint) const {
        float sx = getScaleX(), sy = getScaleY();
        if (sx <= 0 || sy <= 0) return Vec2::ZERO;
        return {outputPoint.x / sx, canvas_.height - outputPoint.y / sy};
    }
    // The output rectangle (origin top-left) covering a canvas rectangle.
    Rect toOutput(const Rect& canvasRect) const {
        Vec2 topLeft = toOutput(Vec2(canvasRect.getMinX(), canvasRect.getMaxY()));
        return Rect(topLeft, Size(canvasRect.size.width * getScaleX(), canvasRect.size.height * getScaleY()));
    }

private:
    Size canvas_{720, 1280};
    Size output_{720, 1280};
};

}  // namespace eng
