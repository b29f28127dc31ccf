/*
 * Detaches the target node from its parent in a single update.
 */
#include "engine/core/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeRef<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // Kept as the last statement: the removal may release the node and this action, so no member
    // is touched afterwards.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace eng
