/*
 * Runs a caller's std::function when the action is updated, either plain or with the target node
 * as its argument. update() does nothing without both a target and a function, and holds
 * references over the call, since the callback may stop this action or remove its node.
 */
#include "engine/core/actions/CallFunc.h"

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) { return makeRef<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float) {
    if (!target_ || !function_) return;
    // The function may drop the last other reference to this action (stop all, replace).
    RefPtr<CallFunc> keep(this);
    function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) { return makeRef<CallFuncN>(std::move(function)); }

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    if (!target_ || !function_) return;
    // Both the action and the node must outlive the call: the local reference keeps the node valid
    // even if the callback detaches it.
    RefPtr<CallFuncN> keep(this);
    RefPtr<Node> node(target_);
    function_(node.get());
}

}  // namespace eng
