/*
 * Samples easing curves by wrapping a probe action in each one and reading back the progress that
 * reaches the probe. A table of named factories lets the same checks run over many curves. The
 * curve tests go through eased(), which builds a new pair of actions per sample and calls update
 * directly, so no clock takes part. The last test instead runs an eased move on the fixture's node
 * and lets the runner drive it to its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/actions/Actions.h"

using namespace eng;

namespace {

// Records the progress its easing hands it.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create() { return makeRef<ProgressProbe>(); }
    bool init() { return initWithDuration(1); }
    void update(float t) override { last = t; }
    // Clone and reverse give new probes whose last is back at -99, so a sample has to be read from
    // the very instance that was handed to the easing.
    ProgressProbe* clone() const override { return create(); }
    ProgressProbe* reverse() const override { return create(); }
    // Far outside the values the tests expect, so an easing that never passes its progress on
    // fails instead of looking like a 0.
    float last = -99;
};

struct Easing {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
};

// The lambda captures nothing, so the rate given to EASE_RATE must be a literal or another
// constant its body can use. The type's own name becomes the label in failure traces.
#define EASE(T) Easing{#T, [](ActionInterval* a) -> ActionEase* { return T::create(a); }}
#define EASE_RATE(T, r) Easing{#T, [](ActionInterval* a) -> ActionEase* { return T::create(a, r); }}

// Built on the first call and shared afterwards. EaseElasticOut is in it twice, once with an
// explicit second argument, and both entries carry the same name in a trace.
const std::vector<Easing>& allEasings() {
    static const std::vector<Easing> list = {
        EASE_RATE(EaseIn, 2.5f), EASE_RATE(EaseOut, 2.5f), EASE_RATE(EaseInOut, 2.5f),
        EASE(EaseSineIn), EASE(EaseSineOut), EASE(EaseSineInOut),
        EASE(EaseQuadraticIn), EASE(EaseQuadraticOut), EASE(EaseQuadraticInOut),
        EASE(EaseCubicIn), EASE(EaseCubicOut), EASE(EaseCubicInOut),
        EASE(EaseQuarticIn), EASE(EaseQuarticOut), EASE(EaseQuarticInOut),
        EASE(EaseExponentialIn), EASE(EaseExponentialOut), EASE(EaseExponentialInOut),
        EASE(EaseBackIn), EASE(EaseBackOut), EASE(EaseBackInOut),
        EASE(EaseElasticIn), EASE(EaseElasticOut), EASE(EaseElasticInOut),
        EASE_RATE(EaseElasticOut, 0.45f),
        EASE(EaseBounceIn), EASE(EaseBounceOut), EASE(EaseBounceInOut),
    };
    return list;
}

}  // namespace

class EasingTest : public EngineFixture {
protected:
    // The eased progress at t.
    float eased(const std::function<ActionEase*(ActionInterval*)>& make, float t) {
        // A new probe for each sample keeps a value left by an earlier one from passing as this
        // result. The easing returns nothing itself, so the probe is the only place to see what it
        // computed.
        ProgressProbe* probe = ProgressProbe::create();
        ActionEase* ease = make(probe);
        ease->startWithTarget(node);
        ease->update(t);
        return probe->last;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    Node* node = nullptr;
};

TEST_F(EasingTest, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (const Easing& e : allEasings()) {
        SCOPED_TRACE(e.name);
        // Compared exactly, without a tolerance. A bare formula is not enough for some curves:
        // 2^(10(t-1)), which gives the 0.03125 expected of EaseExponentialIn at 0.5, would give
        // about 0.001 at 0, so the ends need care of their own.
        EXPECT_EQ(eased(e.make, 0.0f), 0.0f);
        EXPECT_EQ(eased(e.make, 1.0f), 1.0f);
    }
}

TEST_F(EasingTest, InIsSlowAtTheStartOutAtTheEndInOutPassesTheMiddle) {
    struct Family { const char* name; Easing in, out, inOut; };
    std::vector<Family> families = {
        {"rate", EASE_RATE(EaseIn, 2.5f), EASE_RATE(EaseOut, 2.5f), EASE_RATE(EaseInOut, 2.5f)},
        {"sine", EASE(EaseSineIn), EASE(EaseSineOut), EASE(EaseSineInOut)},
        {"quadratic", EASE(EaseQuadraticIn), EASE(EaseQuadraticOut), EASE(EaseQuadraticInOut)},
        {"cubic", EASE(EaseCubicIn), EASE(EaseCubicOut), EASE(EaseCubicInOut)},
        {"quartic", EASE(EaseQuarticIn), EASE(EaseQuarticOut), EASE(EaseQuarticInOut)},
        {"exponential", EASE(EaseExponentialIn), EASE(EaseExponentialOut), EASE(EaseExponentialInOut)},
        {"back", EASE(EaseBackIn), EASE(EaseBackOut), EASE(EaseBackInOut)},
        {"elastic", EASE(EaseElasticIn), EASE(EaseElasticOut), EASE(EaseElasticInOut)},
        {"bounce", EASE(EaseBounceIn), EASE(EaseBounceOut), EASE(EaseBounceInOut)},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // The line eased = t is the yardstick. For the quadratic family at 0.25, in gives 0.0625,
        // out 0.4375 and in-out 0.125; at 0.75 in-out gives 0.875.
        EXPECT_LT(eased(f.in.make, 0.25f), 0.25f);
        EXPECT_GT(eased(f.out.make, 0.25f), 0.25f);
        EXPECT_LT(eased(f.inOut.make, 0.25f), 0.25f);
        EXPECT_GT(eased(f.inOut.make, 0.75f), 0.75f);
        EXPECT_NEAR(eased(f.inOut.make, 0.5f), 0.5f, 1e-5);
    }
}

TEST_F(EasingTest, KnownValuesOfTheCurves) {
    struct Point { Easing e; float t, expected; };
    // Worked by hand: EaseIn is t^rate, 0.5^3 = 0.125; EaseOut is t^(1/rate), 0.25^(1/2) = 0.5;
    // EaseInOut at 0.25 is half of 0.5^2 = 0.125. The cubic out is 1 - 0.5^3 = 0.875, and the
    // quartic in-out is 8 * 0.25^4 = 0.03125.
    std::vector<Point> points = {
        {EASE_RATE(EaseIn, 3.0f), 0.5f, 0.125f},
        {EASE_RATE(EaseOut, 2.0f), 0.25f, 0.5f},
        {EASE_RATE(EaseInOut, 2.0f), 0.25f, 0.125f},
        {EASE(EaseSineOut), 0.5f, 0.7071068f},
        {EASE(EaseQuadraticIn), 0.5f, 0.25f},
        {EASE(EaseCubicOut), 0.5f, 0.875f},
        {EASE(EaseQuarticIn), 0.5f, 0.0625f},
        {EASE(EaseQuarticInOut), 0.25f, 0.03125f},
        {EASE(EaseExponentialIn), 0.5f, 0.03125f},
        {EASE(EaseBackIn), 0.5f, -0.0876975f},     // dips below 0 before it goes
        {EASE(EaseBackOut), 0.5f, 1.0876975f},     // overshoots before it settles
        {EASE(EaseBounceOut), 0.5f, 0.765625f},
        {EASE(EaseBounceOut), 1.0f / 2.75f, 1.0f},  // the first touch-down
        {EASE(EaseElasticOut), 0.15f, 1.3535534f},  // the first crest of its sine: 1 + 2^-1.5
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(p.e.name) + " at " + std::to_string(p.t));
        EXPECT_NEAR(eased(p.e.make, p.t), p.expected, 1e-5);
    }
}

// The rate-based pair is left out because it is no mirror: with rate 2, EaseOut at 0.25 is 0.5,
// while 1 - 0.75^2 is 0.4375.
TEST_F(EasingTest, NamedInAndOutCurvesMirrorEachOther) {
    std::vector<std::pair<Easing, Easing>> pairs = {
        {EASE(EaseSineIn), EASE(EaseSineOut)},       {EASE(EaseQuadraticIn), EASE(EaseQuadraticOut)},
        {EASE(EaseCubicIn), EASE(EaseCubicOut)},     {EASE(EaseQuarticIn), EASE(EaseQuarticOut)},
        {EASE(EaseExponentialIn), EASE(EaseExponentialOut)}, {EASE(EaseBackIn), EASE(EaseBackOut)},
        {EASE(EaseElasticIn), EASE(EaseElasticOut)}, {EASE(EaseBounceIn), EASE(EaseBounceOut)},
    };
    for (auto& [in, out] : pairs) {
        SCOPED_TRACE(in.name);
        // Turning one curve by 180 degrees about (0.5, 0.5) must give the other. For the quadratic
        // pair at 0.1, in is 0.01 and out at 0.9 is 0.99.
        for (float t : {0.1f, 0.37f, 0.8f}) EXPECT_NEAR(eased(in.make, t), 1.0f - eased(out.make, 1.0f - t), 1e-5);
    }
}

TEST_F(EasingTest, AnEasedMoveStillEndsOnItsPoint) {
    // Coordinates with no exact float form: start plus difference may round to a neighbour of the
    // target, yet the final comparison is exact.
    node->setPosition(3.3f, 4.4f);
    node->runAction(EaseElasticInOut::create(MoveTo::create(0.5f, Vec2(101.1f, 202.2f)), 0.2f));
    runner.advance(0.25);
    EXPECT_NE(node->getPosition(), Vec2(101.1f, 202.2f));
    // 0.25 + 0.3 s passes the 0.5 s length, so the move has finished even if its first frame
    // counted no time.
    runner.advance(0.3);
    EXPECT_EQ(node->getPosition(), Vec2(101.1f, 202.2f));
}
