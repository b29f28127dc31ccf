/*
 * Two timed scale actions share the start and end fields: the base moves between them, and the
 * derived one works out the end from its own factors when it starts.
 */
#pragma once
#include "engine/core/Action.h"

namespace eng {

// Scales to fixed factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scale) { return init(duration, scale, scale); }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ScaleTo* clone() const override;
    // An end scale alone does not tell where the node came from, so there is nothing to reverse
    // to.
    ScaleTo* reverse() const override { return nullptr; }

protected:
    float startX_ = 1, startY_ = 1;
    // Set by init for ScaleTo, but rewritten at each start by ScaleBy.
    float endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factor) { return init(duration, factor, factor); }
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float factorX_ = 1, factorY_ = 1;
};

}  // namespace eng
