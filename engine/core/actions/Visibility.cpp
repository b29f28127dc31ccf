/*
 * Instant actions that set or flip a node's visible flag in a single update, whatever progress
 * they are given. Show and Hide create each other as their reverse, and without a target an update
 * does nothing.
 */
#include "engine/core/actions/Visibility.h"

#include "engine/core/Node.h"

namespace eng {

Show* Show::create() { return makeRef<Show>(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeRef<Hide>(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makeRef<ToggleVisibility>(); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace eng
