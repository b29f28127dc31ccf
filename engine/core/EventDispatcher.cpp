/*
 * Delivers touches and keys to registered listeners in priority order. For each event, ordered
 * builds the list from the active registrations and available rechecks every listener just before
 * its handler is called. A touch that begins collects claimers, and the later phases of that touch
 * go to those claimers alone. Handlers may add or remove listeners freely: while a Delivery scope
 * is open, additions wait in pending and removals are only marked, and sweep settles both when the
 * outermost scope closes.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"

namespace eng {

struct EventDispatcher::Impl {
    // The listener is retained but the node is not, so a node's registrations have to be removed
    // before the node is destroyed.
    struct Registration {
        RefPtr<EventListener> listener;
        Node* node = nullptr;  // null for a fixed-priority listener
        int priority = 0;
        bool removed = false;
    };
    using Owned = std::unique_ptr<Registration>;

    // Registrations are only freed when no event is being delivered, so a delivery can hold
    // plain pointers to them; a removal marks them at once.
    std::vector<Owned> active;
    std::vector<Owned> pending;  // added during a delivery: they join after it
    // Kept apart from the listeners so that a node can be paused before it has any, and so that
    // reachable can test ancestors.
    std::unordered_set<const Node*> pausedNodes;
    std::vector<Registration*> claimers;  // listeners holding the current touch, in claim order
    // The touch in progress, or null when none is held.
    RefPtr<Touch> touch;
    // Number of open Delivery scopes; registrations may be freed only at zero.
    int depth = 0;

    // Marks a delivery for as long as it lives. Scopes nest when a handler dispatches or removes
    // something, and only the outermost one sweeps.
    struct Delivery {
        explicit Delivery(Impl& impl) : impl(impl) { ++impl.depth; }
        ~Delivery() {
            if (--impl.depth == 0) impl.sweep();
        }
        Impl& impl;
    };

    void add(EventListener* listener, Node* node, int priority);
    void unregister(Registration& r);
    void sweep();
    template <typename F>
    void forEachRegistration(F f) {
        // Covers the pending list too, so a listener added during a delivery can be removed or
        // paused before it has joined.
        for (Owned& r : active) f(*r);
        for (Owned& r : pending) f(*r);
    }

    bool reachable(const Node* node) const;
    bool available(const Registration& r) const;
    std::vector<Registration*> ordered(EventListener::Kind kind);
    std::unordered_map<const Node*, size_t> drawRanks(const std::unordered_set<const Node*>& wanted) const;

    // Calls a handler with the listener's node kept alive and named in the event.
    template <typename F>
    auto call(Registration& r, Event& event, F f) {
        // A handler may drop the last other reference to its own node. For a fixed-priority
        // listener the node is null, and so is the event's current target.
        RefPtr<Node> keep(r.node);
        event.setCurrentTarget(r.node);
        return f();
    }
};

namespace {
struct Drawn {
    const Node* node;
    float globalZ;
};

// Collects the wanted nodes in drawing order: the visit order (children below zero, the node,
// the rest), skipping hidden subtrees, with a subtree's global z-order inherited as the
// renderer does.
void collectDrawn(Node* node, float globalZ, const std::unordered_set<const Node*>& wanted, std::vector<Drawn>& out) {
    if (!node->isVisible()) return;
    // Zero means "inherit": under a parent with global z 5, a child with 0 is recorded at 5 and a
    // child with 2 at 2.
    if (node->getGlobalZOrder() != 0) globalZ = node->getGlobalZOrder();
    // The two loops below split the children at the first local z-order that isn't negative, which
    // works only on a sorted list.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawn(children[i], globalZ, wanted, out);
    if (wanted.count(node)) out.push_back({node, globalZ});
    for (; i < children.size(); ++i) collectDrawn(children[i], globalZ, wanted, out);
}
}  // namespace

void EventDispatcher::Impl::add(EventListener* listener, Node* node, int priority) {
    // The flag lives on the listener, so one listener can't serve two nodes or priorities at the
    // same time. It can be added again once it has been removed.
    if (listener->isRegistered()) {
        log("event dispatcher: listener already registered; not added again");
        return;
    }
    listener->setRegistered(true);
    listener->setAssociatedNode(node);
    listener->setFixedPriority(priority);
    // A listener that joins a node already paused starts out paused as well.
    listener->setPaused(node && pausedNodes.count(node));
    auto r = std::make_unique<Registration>();
    r->listener = listener;
    r->node = node;
    r->priority = priority;
    (depth > 0 ? pending : active).push_back(std::move(r));
}

void EventDispatcher::Impl::unregister(Registration& r) {
    // More than a shortcut: a listener removed and added again during one delivery has two
    // registrations, and the old one must not reset the state that now belongs to the new one.
    if (r.removed) return;
    r.removed = true;
    r.listener->setRegistered(false);
    r.listener->setAssociatedNode(nullptr);
}

// Runs at depth zero and repeats until a round finds nothing to free. Each round drops dead
// claimers, takes out the marked registrations, lets the pending ones join and only then releases
// the listeners.
void EventDispatcher::Impl::sweep() {
    auto gone = [](const Owned& r) { return r->removed; };
    for (;;) {
        // Claimers are plain pointers into the lists, so they have to go before their
        // registrations are freed.
        claimers.erase(std::remove_if(claimers.begin(), claimers.end(), [](Registration* r) { return r->removed; }),
                       claimers.end());
        std::vector<Owned> doomed;
        for (std::vector<Owned>* list : {&active, &pending}) {
            // The stable form keeps the survivors in the order they were added, which decides
            // between listeners of equal rank.
            auto keep = std::stable_partition(list->begin(), list->end(), [&](const Owned& r) { return !gone(r); });
            std::move(keep, list->end(), std::back_inserter(doomed));
            list->erase(keep, list->end());
        }
        std::move(pending.begin(), pending.end(), std::back_inserter(active));
        pending.clear();
        if (doomed.empty()) return;
        // Releasing listeners may free nodes whose destructors remove more listeners: those
        // are only marked now and swept in the next round.
        ++depth;
        doomed.clear();
        --depth;
    }
}

// True when the node is running, the running scene is its root, and neither it nor an ancestor is
// hidden or paused. Pausing a node therefore silences its whole subtree here, although setPaused
// is called only on the node's own listeners.
bool EventDispatcher::Impl::reachable(const Node* node) const {
    if (!node->isRunning()) return false;
    const Node* top = node;
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible() || pausedNodes.count(n)) return false;
        top = n;
    }
    return top == Director::getInstance()->getRunningScene();
}

// Has to be asked again before each handler, because an earlier one may have removed or disabled a
// listener, hidden its node or changed the tree. Fixed-priority listeners have no node to check.
bool EventDispatcher::Impl::available(const Registration& r) const {
    if (r.removed || !r.listener->isEnabled()) return false;
    return !r.node || reachable(r.node);
}

std::unordered_map<const Node*, size_t> EventDispatcher::Impl::drawRanks(
    const std::unordered_set<const Node*>& wanted) const {
    std::unordered_map<const Node*, size_t> ranks;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || wanted.empty()) return ranks;
    std::vector<Drawn> drawn;
    collectDrawn(scene, 0, wanted, drawn);
    // The renderer draws by global z-order first, visit order within it.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.globalZ < b.globalZ; });
    // Rank 0 is drawn first and so lies at the bottom. Nodes that are hidden or outside the
    // running scene get no rank at all.
    for (size_t i = 0; i < drawn.size(); ++i) ranks[drawn[i].node] = i;
    return ranks;
}

// Puts negative fixed priorities first, then the scene-graph listeners, then fixed priorities from
// zero up. Priorities 3, -1, 0 and -5 plus one node listener come out as -5, -1, node, 0, 3. Only
// active is read, so a listener still pending misses the current event.
std::vector<EventDispatcher::Impl::Registration*> EventDispatcher::Impl::ordered(EventListener::Kind kind) {
    std::vector<Registration*> before, graph, after;
    std::unordered_set<const Node*> nodes;
    for (Owned& r : active) {
        if (r->removed || r->listener->getKind() != kind) continue;
        if (r->node) {
            graph.push_back(r.get());
            nodes.insert(r->node);
        } else {
            (r->priority < 0 ? before : after).push_back(r.get());
        }
    }
    auto byPriority = [](const Registration* a, const Registration* b) { return a->priority < b->priority; };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Top of the drawing order first; a node's own listeners in the order they came.
    std::unordered_map<const Node*, size_t> ranks = drawRanks(nodes);
    // Unranked nodes must go before the sort: its ranks[] lookup would otherwise insert them with
    // rank 0 and treat them as drawn.
    graph.erase(std::remove_if(graph.begin(), graph.end(), [&](Registration* r) { return !ranks.count(r->node); }),
                graph.end());
    std::stable_sort(graph.begin(), graph.end(),
                     [&](const Registration* a, const Registration* b) { return ranks[a->node] > ranks[b->node]; });
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// --- EventDispatcher -------------------------------------------------------------------

EventDispatcher::EventDispatcher() : impl_(new Impl) {}

EventDispatcher::~EventDispatcher() {
    // Sweeps the registrations while impl_ still exists, since freeing a listener may lead back
    // into this dispatcher.
    removeAllEventListeners();
    delete impl_;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("event dispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    impl_->add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) {
        log("event dispatcher: no listener to add");
        return;
    }
    impl_->add(listener, nullptr, priority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    Impl::Delivery scope(*impl_);  // sweeps on the way out unless a delivery is running
    impl_->forEachRegistration([&](Impl::Registration& r) {
        if (r.listener.get() == listener) impl_->unregister(r);
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    impl_->pausedNodes.erase(node);  // the node may be going for good; its address may come back
    Impl::Delivery scope(*impl_);
    impl_->forEachRegistration([&](Impl::Registration& r) {
        if (r.node == node) impl_->unregister(r);
    });
}

void EventDispatcher::removeAllEventListeners() {
    Impl::Delivery scope(*impl_);
    impl_->forEachRegistration([&](Impl::Registration& r) { impl_->unregister(r); });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    if (!node) return;
    // Remembered for listeners that are added to this node later, not just for those it has now.
    impl_->pausedNodes.insert(node);
    impl_->forEachRegistration([&](Impl::Registration& r) {
        if (r.node == node) r.listener->setPaused(true);
    });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    if (!node) return;
    impl_->pausedNodes.erase(node);
    impl_->forEachRegistration([&](Impl::Registration& r) {
        if (r.node == node) r.listener->setPaused(false);
    });
}

// --- touches ----------------------------------------------------------------------------

void EventDispatcher::dispatchTouchBegan(const Vec2& location) {
    if (!enabled_) return;
    // One finger: a new touch while one is held means its end was lost.
    if (impl_->touch) dispatchTouchCancelled(impl_->touch->getLocation());
    Impl::Delivery scope(*impl_);
    RefPtr<Touch> touch(new Touch());
    touch->release();  // the RefPtr holds the only reference
    touch->setTouchInfo(0, location);
    impl_->touch = touch;
    // Claims belong to a single touch, so the new one starts with none.
    impl_->claimers.clear();
    Event event(Event::Type::Touch);
    for (Impl::Registration* r : impl_->ordered(EventListener::Kind::TouchOneByOne)) {
        if (!impl_->available(*r)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(r->listener.get());
        if (!listener->onTouchBegan) continue;
        auto began = listener->onTouchBegan;  // a copy: the handler may replace itself
        bool claimed = impl_->call(*r, event, [&] { return began(touch.get(), &event); });
        // A listener that removed itself in its handler gets no further phases, even if it
        // returned true.
        if (claimed && !r->removed) impl_->claimers.push_back(r);
        // A claim without swallowing lets the touch travel on, so several listeners can hold it at
        // once. Swallowing has an effect only together with a claim, while stopPropagation ends
        // the walk either way.
        if (event.isStopped() || (claimed && listener->isSwallowTouches())) break;
    }
}

// Lists, in delivery order, the listeners a touch at this point would be offered to, without
// calling onTouchBegan. The listener that would swallow the touch is included and ends the list.
// The returned pointers carry no reference of their own.
std::vector<EventListener*> EventDispatcher::touchReachAt(const Vec2& location) {
    std::vector<EventListener*> reached;
    for (Impl::Registration* r : impl_->ordered(EventListener::Kind::TouchOneByOne)) {
        if (!impl_->available(*r)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(r->listener.get());
        if (!listener->onTouchBegan) continue;
        reached.push_back(listener);
        // Without a wouldClaim test the listener is assumed to claim, so a swallowing one ends the
        // walk here.
        bool claims = !listener->wouldClaim || listener->wouldClaim(location);
        if (claims && listener->isSwallowTouches()) break;
    }
    return reached;
}

void EventDispatcher::dispatchTouchMoved(const Vec2& location) { deliverToClaimers(TouchPhase::Moved, location); }

void EventDispatcher::dispatchTouchEnded(const Vec2& location) { deliverToClaimers(TouchPhase::Ended, location); }

void EventDispatcher::dispatchTouchCancelled(const Vec2& location) {
    deliverToClaimers(TouchPhase::Cancelled, location);
}

void EventDispatcher::deliverToClaimers(TouchPhase phase, const Vec2& location) {
    // Without a touch in progress there is nobody to tell, so a stray move or a second end does
    // nothing.
    if (!enabled_ || !impl_->touch) return;
    Impl::Delivery scope(*impl_);
    // This reference keeps the touch alive for the handlers after impl_->touch is reset below.
    RefPtr<Touch> touch = impl_->touch;
    touch->setTouchInfo(0, location);
    // A copy, because a handler that starts a new touch clears and refills the shared list.
    std::vector<Impl::Registration*> claimers = impl_->claimers;
    if (phase != TouchPhase::Moved) {
        // The touch is over; a handler may already start the next one.
        impl_->claimers.clear();
        impl_->touch.reset();
    }
    Event event(Event::Type::Touch);
    for (Impl::Registration* r : claimers) {
        // A claimer whose node has since been hidden, paused or taken out of the scene is passed
        // over, for Ended and Cancelled too.
        if (!impl_->available(*r)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(r->listener.get());
        // Copied out of the listener, so the handler may assign a new function to its own slot
        // while it runs.
        auto handler = phase == TouchPhase::Moved    ? listener->onTouchMoved
                        : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        if (!handler) continue;
        impl_->call(*r, event, [&] { handler(touch.get(), &event); });
        if (event.isStopped()) break;
    }
}

// --- keys -------------------------------------------------------------------------------

void EventDispatcher::dispatchKeyPressed(KeyCode key) { deliverKey(key, true); }

void EventDispatcher::dispatchKeyReleased(KeyCode key) { deliverKey(key, false); }

// Keys have no claiming: each available listener with a matching handler gets the key until one
// calls stopPropagation. Press and release are ordered separately, so they may reach different
// listeners.
void EventDispatcher::deliverKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    Impl::Delivery scope(*impl_);
    Event event(Event::Type::Keyboard);
    for (Impl::Registration* r : impl_->ordered(EventListener::Kind::Keyboard)) {
        if (!impl_->available(*r)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(r->listener.get());
        auto handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler) continue;
        impl_->call(*r, event, [&] { handler(key, &event); });
        if (event.isStopped()) break;
    }
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return makeRef<EventListenerTouchOneByOne>(); }
EventListenerKeyboard* EventListenerKeyboard::create() { return makeRef<EventListenerKeyboard>(); }

}  // namespace eng
