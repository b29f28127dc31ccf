/*
 * Declares the base that scene objects derive from, with its state held in protected fields that
 * subclasses can read directly. Virtual setters and lifecycle methods are the points to extend: an
 * override should normally call the base version, which stores the value, marks caches dirty or
 * passes the call on to the children. A parent owns its children through retained references,
 * while the link back to the parent is a plain pointer. Entering turns the node on and exiting
 * pauses it; cleanup is the separate step that discards its actions, schedules and listeners.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"

namespace eng {

class Action;
class Renderer;
class Scene;

// The scene-graph node: transform, visibility, cascading opacity and colour, children in
// drawing order, actions and schedules. Rotation is in degrees, clockwise.
class Node : public Ref {
public:
    // The tag of a node that was never given one, so looking it up finds the first untagged child.
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- transform ---
    virtual void setPosition(const Vec2& position);
    // This and the single-axis setters forward to the virtual overload, so a subclass that
    // overrides that one sees every move made through them.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& p);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // Changes only what the position refers to; scaling and rotation still turn about the anchor
    // point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // Gives the x factor, which speaks for both axes only while they are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // --- drawing order ---
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // 0 means the node takes the global z in force where it is drawn, normally that of its nearest
    // ancestor with a nonzero one.
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned long long getOrderOfArrival() const { return orderOfArrival_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    // Tells this node's own flag only; a hidden ancestor still keeps a visible node from being
    // drawn.
    bool isVisible() const { return visible_; }

    // --- opacity and colour; both cascade to children unless switched off ---
    virtual void setOpacity(uint8_t opacity);
    // The node's own value as last set. The displayed value is this one scaled by the parent's,
    // and is the one to draw with.
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Called by the parent with its displayed opacity, or 255 when it does not cascade. An
    // override that skips the base call leaves the subtree's displayed values stale.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- identity and user data ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Kept as a bare pointer: the caller owns the data and must keep it alive as long as it is
    // read.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserInt(int value) { userInt_ = value; }
    int getUserInt() const { return userInt_; }
    // Held through a RefPtr, so the object lives at least until it is replaced or the node is
    // destroyed.
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }

    // --- children ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Pass false for cleanup to add the node again later with its actions, schedules and listeners
    // intact; they stay paused in between. Keep a reference of your own, since the list's is
    // released.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);

    // The live list: adding, removing or sorting children changes it under the caller, so use the
    // copy below when the loop body may do so.
    const std::vector<Node*>& getChildren() const { return children_; }
    // A retained copy, safe to walk while children are added or removed.
    std::vector<RefPtr<Node>> getChildrenCopy() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search of the whole subtree below this node (not the node itself).
    Node* findDescendantByName(const std::string& name) const;
    // Finds the first child of that name and then casts it, so the result is null if that one is
    // of another type, even when a later namesake would fit.
    template <typename T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    template <typename T>
    T* findDescendantByName(const std::string& name) const { return dynamic_cast<T*>(findDescendantByName(name)); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    // Children sorted by local z-order, ties in order of arrival.
    void sortAllChildren();

    // --- lifecycle ---
    virtual void onEnter();
    // Follows onEnter; addChild on a running parent calls the two back to back.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and its subtree and drops its listeners.
    virtual void cleanup();
    // True from onEnter until onExit; actions and schedules added outside that span start paused.
    bool isRunning() const { return running_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- schedules ---
    virtual void update(float dt) { (void)dt; }
    // Has update(dt) called by the scheduler; unscheduleAllCallbacks does not stop it, but
    // unscheduleUpdate and cleanup do.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(ScheduleCallback callback, const std::string& key);  // every frame
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Pauses or resumes this node's actions, schedules and event listeners.
    virtual void pause();
    virtual void resume();

    // --- coordinates ---
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- drawing ---
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Called by visit between the children below z 0 and the rest, with the product of the
    // ancestors' transforms and this node's own.
    virtual void draw(Renderer& renderer, const AffineTransform& transform) { (void)renderer; (void)transform; }

    Node();

protected:
    // Sets the back pointer alone; insertChild and detachChild keep it in step with the child list
    // and the reference count.
    void setParent(Node* parent) { parent_ = parent; }
    void insertChild(Node* child, int localZOrder);
    // The index is where the child stood before the exit handlers ran; it is checked again before
    // the erase.
    void detachChild(Node* child, size_t index, bool cleanup);
    // Code that changes the position, anchor, size, scale or rotation fields directly must call
    // this, or the cached matrix stays in use.
    void markTransformDirty() { transformDirty_ = true; }

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    // Breaks ties between equal local z values; 0 until the node is first inserted.
    unsigned long long orderOfArrival_ = 0;
    bool visible_ = true;
    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = true, cascadeColor_ = true;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    int userInt_ = 0;
    RefPtr<Ref> userObject_;
    // Each entry carries one reference taken by insertChild. The order is the drawing order only
    // while reorderDirty_ is false.
    std::vector<Node*> children_;
    // Not retained, because parent and child would otherwise keep each other alive.
    Node* parent_ = nullptr;
    bool reorderDirty_ = false;
    bool running_ = false;
    // Mutable so that the const getter can fill the cache on first use; true at the start because
    // nothing has been computed yet.
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
};

}  // namespace eng
