#include "engine/core/EventDispatcher.h"

#include "engine/core/EventListener.h"

namespace eng {

// Placeholder until touch delivery lands: listeners are accepted and ignored.
struct EventDispatcher::Impl {};

EventDispatcher::EventDispatcher() : impl_(new Impl) {}
EventDispatcher::~EventDispatcher() { delete impl_; }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener*, Node*) {}
void EventDispatcher::addEventListenerWithFixedPriority(EventListener*, int) {}
void EventDispatcher::removeEventListener(EventListener*) {}
void EventDispatcher::removeEventListenersForTarget(Node*) {}
void EventDispatcher::removeAllEventListeners() {}
void EventDispatcher::pauseEventListenersForTarget(Node*) {}
void EventDispatcher::resumeEventListenersForTarget(Node*) {}
void EventDispatcher::dispatchTouchBegan(const Vec2&) {}
void EventDispatcher::dispatchTouchMoved(const Vec2&) {}
void EventDispatcher::dispatchTouchEnded(const Vec2&) {}
void EventDispatcher::dispatchTouchCancelled(const Vec2&) {}
void EventDispatcher::dispatchKeyPressed(KeyCode) {}
void EventDispatcher::dispatchKeyReleased(KeyCode) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return makeRef<EventListenerTouchOneByOne>(); }
EventListenerKeyboard* EventListenerKeyboard::create() { return makeRef<EventListenerKeyboard>(); }

}  // namespace eng
