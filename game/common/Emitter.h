#pragma once
#include "engine/core/Node.h"

// An invisible node that throws a burst of coins or cards over a short time, then removes
// itself once the last of them has expired. Items are its children.
class Emitter : public eng::Node {
public:
    static constexpr float kStepInterval = 0.05f;

    static Emitter* create();
    bool init() override;

    // `rate` coins a second for `emitTime` seconds from the position, each living `life` s.
    void startCoinEffect(float life, int rate, float emitTime, const eng::Vec2& position, int unused);
    // 30 cards from the position over 0.2 s, each living 5 s.
    void startCardEffect(const eng::Vec2& position);
    void distroySelf();

    int getEmitted() const { return emitted_; }
    float getTotal() const { return emitTime_ * static_cast<float>(rate_); }

private:
    void start(float life, int rate, float emitTime, const eng::Vec2& position, bool cards);
    void emitStep(float dt, bool cards);
    void emitCoin();
    void emitCard();

    float life_ = 0;
    int rate_ = 0;
    float emitTime_ = 0;
    eng::Vec2 origin_;
    int emitted_ = 0;
    float elapsed_ = 0;
};
