#pragma once
#include "engine/core/Action.h"

namespace eng {

// Takes the node out of its parent. With clean-up (the default) that also stops every action
// of the node, this one's sequence included, so nothing after it in a sequence runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(cleanup_); }

private:
    bool cleanup_ = true;
};

}  // namespace eng
