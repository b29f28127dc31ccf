#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"

namespace eng {

class EventListener;
class Node;
class Touch;

// Delivers touches and keys. Listeners tied to a node are asked from the top of the drawing
// order down (then fixed-priority ones by priority); they pause with their node and go with
// it. Adding or removing listeners while an event is being delivered is safe.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // One finger at a time, in design coordinates.
    void dispatchTouchBegan(const Vec2& location);
    void dispatchTouchMoved(const Vec2& location);
    void dispatchTouchEnded(const Vec2& location);
    void dispatchTouchCancelled(const Vec2& location);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

private:
    struct Impl;
    Impl* impl_;
    bool enabled_ = true;
};

}  // namespace eng
