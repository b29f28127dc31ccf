/*
 * Spreads a burst over timed steps: both start methods set the numbers and schedule emitStep,
 * which works out from the elapsed time how many items are due and creates the shortfall. When the
 * total is reached, the step timer gives way to a single delayed call that removes the emitter.
 */
#include "game/common/Emitter.h"

#include <cstdlib>

#include "game/common/CardEffect.h"
#include "game/common/CoinEffect.h"

namespace {
constexpr const char* kStepKey = "emit_step";
}

Emitter* Emitter::create() { return eng::makeRef<Emitter>(); }

bool Emitter::init() {
    if (!Node::init()) {
        return false;
    }
    life_ = 0;
    rate_ = 0;
    emitTime_ = 0;
    emitted_ = 0;
    elapsed_ = 0;
    return true;
}

void Emitter::startCoinEffect(float life, int rate, float emitTime, const eng::Vec2& position, int unused) {
    (void)unused;
    start(life, rate, emitTime, position, false);
}

void Emitter::startCardEffect(const eng::Vec2& position) { start(5.0f, 150, 0.2f, position, true); }

void Emitter::start(float life, int rate, float emitTime, const eng::Vec2& position, bool cards) {
    life_ = life;
    rate_ = rate;
    emitTime_ = emitTime;
    origin_ = position;
    emitted_ = 0;
    elapsed_ = 0;
    schedule([this, cards](float dt) { emitStep(dt, cards); }, kStepInterval, kStepKey);
}

void Emitter::emitStep(float dt, bool cards) {
    const float total = getTotal();
    // The end is tested before emitting, so the step after the last item stops the timer. Cards
    // reach it at 150 * 0.2 = 30.
    if (static_cast<float>(emitted_) >= total) {
        unschedule(kStepKey);
        // Removing the emitter takes its children with it, so it waits for the last items' life
        // plus half a second.
        scheduleOnce([this](float) { distroySelf(); }, life_ + 0.5f, "destroy");
        return;
    }
    elapsed_ += dt;
    // Counting from the elapsed time makes up for late or uneven steps: at 150 a second, steps of
    // 0.05 s give 7 and then 15 due, so they emit 7 and then 8.
    int due = static_cast<int>(elapsed_ * static_cast<float>(rate_));
    int target = total < static_cast<float>(due) ? static_cast<int>(total) : due;
    for (int n = target - emitted_; n > 0; --n) {
        cards ? emitCard() : emitCoin();
        // Counted even when creation fails, so a model that does not load cannot hold up the end
        // of the burst.
        ++emitted_;
    }
}

// Each rand() below is its own draw, in this order.
void Emitter::emitCoin() {
    float vx = static_cast<float>(std::rand() % 601 - 300);
    float vy = static_cast<float>(std::rand() % 301 + 300);
    float vz = static_cast<float>(std::rand() % 201 - 100);
    float turn = static_cast<float>(std::rand() % 360);
    float spinX = static_cast<float>(std::rand() % 361 + 180);
    float spinY = static_cast<float>(std::rand() % 91 - 45);
    std::rand();  // kept so the sequence of draws stays as it was
    int sign = static_cast<int>(std::rand() / 2147483648.0 * 2);
    int c = std::rand();
    int v = sign == 1 ? c : -c;
    // The signed remainder shifts the start by -49 to 49 sideways, so coins do not all rise from
    // one point.
    eng::Vec2 at(origin_.x + static_cast<float>(v % 50), origin_.y);
    if (CoinEffect* coin = CoinEffect::create(at, eng::Vec3(vx, vy, vz), eng::Vec3(90, 0, turn),
                                              eng::Vec3(spinX, spinY, 0), life_)) {
        addChild(coin);
    }
}

void Emitter::emitCard() {
    float vx = static_cast<float>(std::rand() % 801 - 400);
    // This runs from -100 to 999, so a few cards start downwards.
    float vy = static_cast<float>(std::rand() % 1100 - 100);
    float vz = static_cast<float>(std::rand() % 260 - 130);
    float turn = static_cast<float>(std::rand() % 361);
    float spinY = static_cast<float>(std::rand() % 1400 + 100);
    float spinZ = static_cast<float>(std::rand() % 181 - 90);
    if (CardEffect* card = CardEffect::create(origin_, eng::Vec3(vx, vy, vz), eng::Vec3(0, 0, turn),
                                              eng::Vec3(0, spinY, spinZ), life_)) {
        addChild(card);
    }
}

void Emitter::distroySelf() { removeFromParent(); }
