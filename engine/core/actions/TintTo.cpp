/*
 * Fades a node's colour from the one it has at the start to an end colour. The relative variant
 * keeps signed channel amounts and turns them into an end colour at each start, then relies on the
 * inherited update.
 */
#include "engine/core/actions/TintTo.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/actions/Interpolate.h"

namespace eng {
namespace {
// Adds as int, because a byte would wrap: 250 + 20 gives 270, which is clamped to 255 instead of
// becoming 14.
uint8_t shifted(uint8_t channel, int16_t delta) { return uint8_t(std::clamp(int(channel) + int(delta), 0, 255)); }
}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return makeRef<TintTo>(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) { return makeRef<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor(interpolate::color(start_, end_, t));
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return makeRef<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Runs after the base call, which has just read start_ from the node.
    end_ = Color3B(shifted(start_.r, deltaR_), shifted(start_.g, deltaG_), shifted(start_.b, deltaB_));
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
    // Negates the amounts as given, not the change that was reached: 250 with +20 stops at 255,
    // and the reverse then leads to 235.
    return create(duration_, int16_t(-deltaR_), int16_t(-deltaG_), int16_t(-deltaB_));
}

}  // namespace eng
