#pragma once
#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Color.h"

namespace eng {

// Tints the node's own colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);
    bool init(float duration, uint8_t red, uint8_t green, uint8_t blue) { return init(duration, Color3B(red, green, blue)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

    TintTo* clone() const override;
    TintTo* reverse() const override { return nullptr; }

protected:
    Color3B start_;
    Color3B end_;
};

// Adds signed amounts to each channel of the colour the node has when it starts (the result
// is kept within 0..255).
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;

    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
};

}  // namespace eng
