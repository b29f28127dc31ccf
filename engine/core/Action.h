#pragma once
#include "engine/core/Ref.h"

namespace eng {

class Node;

// Base of everything a node can run. The action manager calls `step` once a frame until
// `isDone`; `update(t)` receives the progress 0..1 for timed actions.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called when the action is done and also when it is removed before that.
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt) { (void)dt; }
    virtual void update(float time) { (void)time; }
    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

// Runs over `duration` seconds, reporting progress through `update(t)`; subclass it for a
// custom timed action (init with initWithDuration, override update and clone).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// Done on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

}  // namespace eng
