/*
 * Three instant actions on a node's visibility; they hold no settings, so a clone is simply a new
 * one.
 */
#pragma once
#include "engine/core/Action.h"

namespace eng {

class Hide;

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    // Typed as the common base because the opposite is a Hide, which is not a Show.
    ActionInstant* reverse() const override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    // Flipping twice restores the first state, so the action is its own reverse.
    ToggleVisibility* reverse() const override { return create(); }
};

}  // namespace eng
