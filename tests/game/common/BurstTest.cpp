/*
 * Drives the card and coin emitters, and single items, frame by frame in a running scene. An
 * emitter adds its items as its own children, as many as the elapsed time calls for, and leaves
 * the scene after they have expired. The items move, scale and remove themselves. The expected
 * numbers assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Sprite3D.h"
#include "engine/core/EngineFixture.h"
#include "game/common/CardEffect.h"
#include "game/common/CoinEffect.h"
#include "game/common/Emitter.h"

namespace {

class BurstTest : public EngineFixture {
protected:
    Emitter* emitter() {
        Emitter* e = Emitter::create();
        scene->addChild(e);
        return e;
    }
    // Runs whole emit steps (0.05 s each, three frames).
    void steps(int n) { runner.runFrames(3 * n); }
};

TEST_F(BurstTest, CardBurstThrowsThirtyCardsWithinItsTime) {
    std::srand(3);
    Emitter* burst = emitter();
    burst->startCardEffect(eng::Vec2(360, 640));
    // The steps end at 0.05, 0.10, 0.15, 0.20 and 0.25 s, giving 7.5, 15, 22.5, 30 and 37.5;
    // fractions are dropped.
    const int expected[] = {7, 15, 22, 30, 30};  // elapsed x 150, capped at 30
    for (int count : expected) {
        steps(1);
        EXPECT_EQ(burst->getEmitted(), count);
        EXPECT_EQ(burst->getChildrenCount(), size_t(count));
    }
    for (eng::Node* card : burst->getChildren()) {
        EXPECT_NE(dynamic_cast<CardEffect*>(card), nullptr);
    }
}

TEST_F(BurstTest, EmitterGoesHalfASecondAfterItsItems) {
    Emitter* burst = emitter();
    // Keeps the emitter alive after the scene lets go of it, so that getParent can still be read;
    // the release at the end pairs with this.
    burst->retain();
    burst->startCardEffect(eng::Vec2(360, 640));
    steps(5);  // the fifth step finds all 30 out: removal 5.5 s later
    EXPECT_EQ(burst->getChildrenCount(), 30u);
    runner.advance(5.0);
    EXPECT_EQ(burst->getChildrenCount(), 0u);  // the cards have expired
    // The time is now 5.25 s and the removal is due at about 5.75 s; the next 0.55 s passes it.
    EXPECT_EQ(burst->getParent(), scene);
    runner.advance(0.55);
    EXPECT_EQ(burst->getParent(), nullptr);
    burst->release();
}

TEST_F(BurstTest, CoinsComeOnlyWhenAWholeOneIsDue) {
    Emitter* burst = emitter();
    burst->startCoinEffect(2.0f, 10, 0.5f, eng::Vec2(360, 200), 0);
    EXPECT_FLOAT_EQ(burst->getTotal(), 5.0f);
    steps(1);  // elapsed 0.05: int(0.5) = 0
    EXPECT_EQ(burst->getEmitted(), 0);
    steps(1);  // elapsed 0.1: one
    EXPECT_EQ(burst->getEmitted(), 1);
    steps(10);
    // Twelve steps make 0.6 s, which at 10 a second would be 6 coins; the total of 10 x 0.5 = 5
    // caps it.
    EXPECT_EQ(burst->getEmitted(), 5);
    for (eng::Node* item : burst->getChildren()) {
        auto* coin = dynamic_cast<CoinEffect*>(item);
        ASSERT_NE(coin, nullptr);
        float x = coin->getModel()->getPosition3D().x;
        EXPECT_GT(x, 360 - 50 - 300 * 2);  // started within 49 of the emitter, drifts at most 300/s
    }
}

TEST_F(BurstTest, CoinRisesStopsAndFallsWhileScaleFollowsDepth) {
    CoinEffect* coin = CoinEffect::create(eng::Vec2(100, 100), eng::Vec3(0, 450, 0), eng::Vec3(90, 0, 0),
                                          eng::Vec3(200, 0, 0), 3.0f);
    scene->addChild(coin);
    float highest = 0;
    int framesToTop = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        runner.stepFrame();
        float y = coin->getModel()->getPosition3D().y;
        if (y > highest) {
            highest = y;
            framesToTop = frame;
        }
    }
    // A rise of 450 against a pull of 700 ends after 0.643 s, about frame 39 of the 90. The
    // tolerance is just under two frames.
    EXPECT_NEAR(framesToTop / 60.0f, 450.0f / 700.0f, 0.03f);
    EXPECT_LT(coin->getModel()->getPosition3D().y, highest);
    EXPECT_FLOAT_EQ(coin->getModel()->getScale(), 4 + 0.01f * 100);  // depth 100 throughout
}

TEST_F(BurstTest, CardSlowsOnEveryAxis) {
    CardEffect* card = CardEffect::create(eng::Vec2(0, 0), eng::Vec3(100, 0, 50), eng::Vec3(0, 0, 0),
                                          eng::Vec3(0, 300, 0), 5.0f);
    scene->addChild(card);
    const float dt = 1.0f / 60;
    runner.stepFrame();
    eng::Vec3 v = card->getVelocity();
    // One frame of drag multiplies by 1 - 0.3 / 60 = 0.995, so 100 becomes 99.5. On y the pull
    // comes first: -11.67, then -11.61 after the drag.
    EXPECT_NEAR(v.x, 100 * (1 - 0.3f * dt), 1e-3);
    EXPECT_NEAR(v.z, 50 * (1 - 0.3f * dt), 1e-3);
    EXPECT_NEAR(v.y, -700 * dt * (1 - 0.3f * dt), 1e-3);
    EXPECT_FLOAT_EQ(card->getModel()->getScale(), 40 + 0.1f * card->getModel()->getPositionZ());
}

TEST_F(BurstTest, ItemRemovesItselfWhenItsLifeIsOver) {
    CoinEffect* coin = CoinEffect::create(eng::Vec2(0, 0), eng::Vec3(), eng::Vec3(), eng::Vec3(), 0.5f);
    scene->addChild(coin);
    runner.advance(0.45);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    runner.advance(0.1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
