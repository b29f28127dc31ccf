#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"

namespace eng {

class EventListener;
class Node;
class Touch;

// Delivers touches and keys. The order in which listeners are asked:
//   1. fixed priority below 0, lowest first;
//   2. listeners tied to a node, from the top of the drawing order down: global z-order
//      first, then the later drawn (higher local z-order, later arrival, a parent above its
//      children below z 0) before the earlier; a node's own listeners in the order they came;
//   3. fixed priority 0 and above, lowest first. Ties keep the order of registration.
// A listener tied to a node is skipped while that node is not in the running scene, or it
// or an ancestor is hidden or paused; it is dropped when the node is cleaned up. Listeners
// are retained while registered. A removal takes effect at once, also during a delivery;
// a listener added during a delivery is asked from the next event on.
//
// Touches: one finger (id 0). A touch listener whose onTouchBegan returns true claims the
// touch and gets its moved, ended and cancelled calls; a claim by a swallowing listener
// stops the touch from reaching the listeners after it. Event::stopPropagation stops any
// event (touch or key) where it is.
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
    // The listeners a touch starting at the point would reach, in the order they would be
    // asked, up to and with the first swallowing one that would claim it; asks only the
    // listeners' wouldClaim, so nothing acts.
    std::vector<EventListener*> touchReachAt(const Vec2& location);

private:
    enum class TouchPhase { Moved, Ended, Cancelled };
    void deliverToClaimers(TouchPhase phase, const Vec2& location);
    void deliverKey(KeyCode key, bool pressed);

    struct Impl;
    Impl* impl_;
    bool enabled_ = true;
};

}  // namespace eng
