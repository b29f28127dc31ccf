/*
 * Keeps a tree of reference-counted nodes and walks it to place, enter, exit, clean up and draw
 * them. Setters only store values and mark the transform or the child order dirty; the matrix and
 * the sort are worked out when next needed. Opacity and colour work the other way: each change is
 * pushed down the subtree at once. Actions, schedules and listeners live in the director's
 * managers, keyed by the node, and the running flag decides whether new actions and schedules
 * start paused. Handlers may change the tree while it is being walked, so the lifecycle methods
 * iterate over retained copies of the child list.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
// One counter for all nodes. It only grows, so whichever child was inserted or reordered last
// draws above its siblings of equal local z.
unsigned long long gNextArrival = 1;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return makeRef<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // Children may outlive us only through other owners; detach them first.
    for (Node* child : children_) {
        // Clears the back pointer before the release, so a child that has another owner is not
        // left pointing at a destroyed parent.
        child->setParent(nullptr);
        child->release();
    }
    children_.clear();
    // Asked first so that a node destroyed when no director exists skips the managers. Otherwise
    // they must drop their entries here, because they know the node by its address.
    if (Director::hasInstance()) {
        Director* d = Director::getInstance();
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getScheduler()->forgetTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- transform ------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setNormalizedPosition(const Vec2& p) {
    // The fraction is turned into points once and not kept, so a later resize of the parent does
    // not move the node. Call it after addChild, or the window size is used instead. For example,
    // (0.5, 0.25) in a 200 by 100 parent gives (100, 25).
    Size s = parent_ ? parent_->getContentSize() : Director::getInstance()->getWinSize();
    setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor in points is a fraction of the size, so a resize shifts the matrix too.
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The cache covers only this node's own step to its parent, so moving an ancestor never makes
    // it stale.
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    // The sign flip turns clockwise degrees into the counterclockwise angle the matrix needs. With
    // rotation 90 the angle is -90 degrees, cr is 0 and sr is -1, so at scale 1 the point (1, 0)
    // maps to (0, -1), straight down.
    float radians = -rotation_ * float(M_PI) / 180.0f;  // clockwise on screen
    float cr = std::cos(radians), sr = std::sin(radians);
    AffineTransform t;
    t.a = cr * scaleX_;
    t.b = sr * scaleX_;
    t.c = -sr * scaleY_;
    t.d = cr * scaleY_;
    Vec2 origin = position_;
    // Take size 100 by 50, anchor (0.5, 0.5), position (10, 20): the anchor is (50, 25) in points.
    // Normally tx is 10 - 50 = -40 at scale 1; with the flag on, origin.x becomes 60 and tx is 10.
    // At scale 2 the flagged tx is 60 - 100 = -40, since growth is still about the anchor and the
    // corner moves off the position.
    if (ignoreAnchor_) origin += anchor;  // position names the bottom-left corner
    // Translate so the anchor point lands on the position.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point goes through this node's transform first
    // and the root's last. The product is rebuilt on each call, at a cost that grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- drawing order ----------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    // Going through the parent renews the arrival number and flags the sort, so even setting the
    // same z again lifts the node above its equals. Without a parent the value just waits for
    // addChild(child), which reads it.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    // The child is expected to be in this node's list already; only its sort keys change here, and
    // the list itself moves at the next sort.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = gNextArrival++;
    reorderDirty_ = true;
}

void Node::sortAllChildren() {
    // Lets visit call this every frame while sorting only after an insert or a reorder. The sort
    // rearranges children_ itself, so indexes into the list and the first match of a tag or name
    // lookup can change.
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

// --- opacity and colour -------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    // 255 is the neutral factor: with no parent, or one that does not cascade, the node shows its
    // own opacity.
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Multiplies as fractions of 255 and rounds down: 128 under a parent at 128 gives 16384 / 255
    // = 64. The result never exceeds either factor, so it fits the byte.
    displayedOpacity_ = uint8_t(unsigned(realOpacity_) * parentOpacity / 255);
    // Children of a node that does not cascade were last computed against 255, so nothing below
    // needs to change.
    if (!cascadeOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    // The same product as for opacity, channel by channel: 200 under a parent's 100 gives 78, and
    // a white parent leaves the colour as it is.
    displayedColor_ = Color3B(uint8_t(unsigned(realColor_.r) * parent.r / 255),
                              uint8_t(unsigned(realColor_.g) * parent.g / 255),
                              uint8_t(unsigned(realColor_.b) * parent.b / 255));
    if (!cascadeColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Switching off pushes 255 so that the children return to their own opacity at once instead of
    // keeping the last faded value.
    for (Node* child : children_) child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* child : children_) child->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

// --- children -------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the add, so that a child entering a running parent already has its tag inside
    // onEnter.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    // A node sits in one child list at a time; to move it, remove it from its old parent first,
    // with cleanup off if its actions and listeners should survive.
    if (child->parent_) {
        log("node: '%s' already has a parent; not added again", child->name_.c_str());
        return;
    }
    insertChild(child, localZOrder);
    // The cascade is applied before onEnter, so handlers there read the final displayed values.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // A child added to a node that is not running waits: this node's own onEnter will enter it
    // later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    // This reference belongs to the child list and is given back in detachChild or in the
    // destructor. The method only links: it neither cascades values nor calls lifecycle methods.
    child->retain();
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = gNextArrival++;
    child->setParent(this);
    children_.push_back(child);
    reorderDirty_ = true;
}

std::vector<RefPtr<Node>> Node::getChildrenCopy() const { return {children_.begin(), children_.end()}; }

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    RefPtr<Node> keep(child);  // onExit/cleanup may drop other references
    // The exit calls come while the child is still linked, so its handlers can reach the parent
    // and the scene. With cleanup off, onExit has merely paused its actions, schedules and
    // listeners, and a later onEnter resumes them.
    if (running_ || child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit may have changed the list; find the child again.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // A handler has already removed the child, and that inner call gave back the list's
        // reference; going on would release it twice.
        if (it == children_.end()) return;
        index = size_t(it - children_.begin());
    }
    children_.erase(children_.begin() + long(index));
    child->setParent(nullptr);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Iterates over a copy because removeChild erases from children_. The copy holds plain
    // pointers, but removeChild looks each one up in the live list before using it, so a child
    // already removed by another's exit handler is skipped.
    std::vector<Node*> doomed = children_;
    for (Node* child : doomed) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    // All direct children are checked before any branch is entered, so a child beats a grandchild.
    // Below that the branches go one at a time: a deep match in the first branch wins over a
    // shallower one in the second.
    for (Node* child : children_)
        if (child->name_ == name) return child;
    for (Node* child : children_)
        if (Node* found = child->findDescendantByName(name)) return found;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* top = this;
    while (top->parent_) top = top->parent_;
    // Null when the topmost node is not a Scene, as in a subtree that has not been added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

// --- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so a child added by one of their handlers is entered by
    // addChild; it is not in the copy, so it is not entered twice.
    running_ = true;
    resume();
    for (const RefPtr<Node>& child : getChildrenCopy()) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : getChildrenCopy()) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : getChildrenCopy()) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    running_ = false;
    for (const RefPtr<Node>& child : getChildrenCopy()) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    // This leaves the per-frame update in place, hence the separate unscheduleUpdate after it.
    unscheduleAllCallbacks();
    unscheduleUpdate();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (const RefPtr<Node>& child : getChildrenCopy()) child->cleanup();
}

void Node::pause() {
    // Pauses this node alone as a target. A whole subtree stops on exit because onExit calls pause
    // on every node it reaches.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- actions ----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument starts the action paused when the node is not running; resume in onEnter
    // then sets it going.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// --- schedules ------------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    // The closure holds a plain pointer to the node, which is why the destructor has the scheduler
    // forget it.
    scheduler().scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(ScheduleCallback callback, const std::string& key) { schedule(std::move(callback), 0.0f, key); }

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0.0f, !running_, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0 leave a single call, made after the delay.
    scheduler().schedule(std::move(callback), this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() {
    // Keeps the per-frame update, as the engine's callers expect from this name.
    Scheduler& s = scheduler();
    s.unscheduleAllTimersForTarget(this);
}

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

// --- drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Children are visited only from here, so hiding a node hides its whole subtree without
    // touching their flags.
    if (!visible_) return;
    // The two loops below need the list sorted, since the first one stops at the first child whose
    // z is not negative.
    sortAllChildren();
    AffineTransform world = parentTransform * getNodeToParentTransform();
    float savedZ = renderer.getGlobalZ();
    // A global z of 0 keeps the value of the surrounding node. Any other value also holds for the
    // subtree, until the saved one is put back for the siblings that follow.
    if (globalZOrder_ != 0) renderer.setGlobalZ(globalZOrder_);
    size_t i = 0;
    // With children at z -2, -1, 0 and 3, the first two are drawn beneath this node's own content
    // and the last two on top of it.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
    renderer.setGlobalZ(savedZ);
}

}  // namespace eng
