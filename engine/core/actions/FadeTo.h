/*
 * Declares timed fades of a node's opacity in which FadeIn and FadeOut are FadeTo with the end
 * value fixed at 255 or 0. They add only their own creation, copying and reversal, and inherit the
 * start and update steps.
 */
#pragma once
#include <cstdint>

#include "engine/core/Action.h"

namespace eng {

// Fades the node's own opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    FadeTo* clone() const override;
    // A fade stores where it ends, not where it will begin, so there is no value to return to
    // before it has run.
    FadeTo* reverse() const override { return nullptr; }

protected:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    // Typed as the base class, so the result need not be a FadeIn.
    FadeTo* reverse() const override;
};

// To transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace eng
