/*
 * Tints the touched node and tells the handler whether to act, so a handler can call it first and
 * return on false. A sender that is not a node gets no tint but still gives true on ENDED.
 */
#include "game/common/ButtonTouch.h"

namespace {
const eng::Color3B kPressed(213, 213, 213);
const eng::Color3B kReleased(255, 255, 255);
}  // namespace

bool buttonTouchEnded(eng::Ref* sender, eng::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<eng::Node*>(sender);
    switch (type) {
        case eng::Widget::TouchEventType::BEGAN:
            if (widget) {
                widget->setColor(kPressed);
            }
            return false;
        case eng::Widget::TouchEventType::ENDED:
            if (widget) {
                widget->setColor(kReleased);
            }
            return true;
        case eng::Widget::TouchEventType::CANCELED:
            if (widget) {
                widget->setColor(kReleased);
            }
            return false;
        case eng::Widget::TouchEventType::MOVED:
            return false;
    }
    return false;
}
