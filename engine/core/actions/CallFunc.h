#pragma once
#include <functional>

#include "engine/core/Action.h"

namespace eng {

// Calls a function once. The function may stop the node's actions, run new ones or remove
// the node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override { return create(function_); }
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> function_;
};

// Calls a function with the node that runs it.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    void update(float t) override;
    CallFuncN* clone() const override { return create(function_); }
    CallFuncN* reverse() const override { return clone(); }

private:
    std::function<void(Node*)> function_;
};

}  // namespace eng
