#pragma once
#include "engine/ui/Widget.h"

// The buttons' common feel: a touch start dims the widget, its end or cancel restores it.
// True only on the end, where the handler acts.
bool buttonTouchEnded(eng::Ref* sender, eng::Widget::TouchEventType type);

// Wires a widget's touches to a handler of that shape; nothing for a null widget.
template <typename Owner>
void onWidgetTouch(eng::Widget* widget, Owner* owner,
                   void (Owner::*handler)(eng::Ref*, eng::Widget::TouchEventType)) {
    if (widget) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(
            [owner, handler](eng::Ref* sender, eng::Widget::TouchEventType type) { (owner->*handler)(sender, type); });
    }
}
