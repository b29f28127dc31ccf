/*
 * Checks the numbers actions produce: the exact end value, the value halfway, the way back through
 * `reverse()`, and what `clone()` and bad arguments give. Most tests go through tables in which a
 * function makes the action and another checks the node, so a new kind of action usually needs
 * just a new row. `presetNode` gives the nodes one known state, and the expected numbers are
 * worked out from it, so changing the preset means changing the tables as well. Each row gets a
 * node of its own, which is removed before the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/actions/Actions.h"

using namespace eng;

namespace {

// Every case starts from this state, chosen so that no end value is a default.
void presetNode(Node* n) {
    n->setPosition(10.3f, 20.7f);
    n->setScale(1.5f, 0.5f);
    n->setRotation(30.0f);
    n->setOpacity(200);
    n->setColor(Color3B(100, 150, 200));
    n->setVisible(true);
}

// One row of the end value table. `make` is a function so that the action is created when its turn
// comes, rather than sitting through the frames of the rows before it. `prepare` is optional and
// runs after the preset, for the rows that need another starting state, such as a hidden node.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    std::function<void(Node*)> check;
    std::function<void(Node*)> prepare = nullptr;
};

// The same position as in `presetNode`. The two have to be changed together, since the relative
// actions are checked against this one.
const Vec2 kStart(10.3f, 20.7f);

std::vector<EndCase> endCases() {
    // Locals, so the functions below copy them with `[=]`. They are called after this function has
    // returned, when a reference would dangle.
    const Vec2 p(123.4f, 567.8f), d(33.3f, -7.7f);
    // No row lasts longer than 0.7 s: the sequence takes 0.3 + 0.4, the repeat 3 * 0.2, and the
    // 1.4 s move runs at double speed. Relative rows start from the preset, so rotation ends at 30
    // + 10 = 40 in the sequence and 30 + 3 * 10 = 60 in the repeat. `TintBy` starts from (100,
    // 150, 200): -100 is held at 0, 200 fits, and 300 is held at 255. The two blink rows show that
    // the visibility from before the blink comes back, whichever it was.
    return {
        {"MoveTo", [=] { return MoveTo::create(0.7f, p); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"MoveBy", [=] { return MoveBy::create(0.7f, d); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), kStart + d); }},
        {"JumpTo", [=] { return JumpTo::create(0.7f, p, 50, 3); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"JumpBy", [=] { return JumpBy::create(0.7f, d, 50, 2); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), kStart + d); }},
        {"BezierTo", [=] { return BezierTo::create(0.7f, BezierConfig{{0, 900}, {700, -300}, p}); },
         [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"BezierBy", [=] { return BezierBy::create(0.7f, BezierConfig{{5, 90}, {70, -30}, d}); },
         [=](Node* n) { EXPECT_EQ(n->getPosition(), kStart + d); }},
        {"ScaleTo", [] { return ScaleTo::create(0.7f, 1.3f, 0.7f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.3f); EXPECT_EQ(n->getScaleY(), 0.7f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.7f, 0.3f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.5f * 0.3f); EXPECT_EQ(n->getScaleY(), 0.5f * 0.3f); }},
        {"RotateTo", [] { return RotateTo::create(0.7f, -45.3f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), -45.3f); }},
        {"RotateBy", [] { return RotateBy::create(0.7f, 100.1f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 30.0f + 100.1f); }},
        {"FadeIn", [] { return FadeIn::create(0.7f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.7f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.7f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.7f, 1, 2, 3); }, [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(1, 2, 3)); }},
        {"TintBy clamps", [] { return TintBy::create(0.7f, -200, 50, 100); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 200, 255)); }},
        {"Show", [] { return Show::create(); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); },
         [](Node* n) { n->setVisible(false); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Blink keeps visible", [] { return Blink::create(0.7f, 3); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Blink keeps hidden", [] { return Blink::create(0.7f, 3); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); },
         [](Node* n) { n->setVisible(false); }},
        {"Place", [=] { return Place::create(p); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"DelayTime", [] { return DelayTime::create(0.7f); }, [](Node* n) { EXPECT_EQ(n->getPosition(), kStart); }},
        {"Sequence", [=] { return Sequence::create(MoveTo::create(0.3f, p), RotateBy::create(0.4f, 10)); },
         [=](Node* n) { EXPECT_EQ(n->getPosition(), p); EXPECT_EQ(n->getRotation(), 40.0f); }},
        {"Spawn", [=] { return Spawn::create(MoveTo::create(0.7f, p), FadeOut::create(0.2f)); },
         [=](Node* n) { EXPECT_EQ(n->getPosition(), p); EXPECT_EQ(n->getOpacity(), 0); }},
        {"Repeat", [] { return Repeat::create(RotateBy::create(0.2f, 10), 3); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 60.0f); }},
        {"Speed", [=] { return Speed::create(MoveTo::create(1.4f, p), 2.0f); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"EaseBackOut", [=] { return EaseBackOut::create(MoveTo::create(0.7f, p)); }, [=](Node* n) { EXPECT_EQ(n->getPosition(), p); }},
        {"EaseElasticIn", [] { return EaseElasticIn::create(FadeTo::create(0.7f, 9)); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 9); }},
        {"EaseIn", [] { return EaseIn::create(ScaleTo::create(0.7f, 2.2f), 2.5f); }, [](Node* n) { EXPECT_EQ(n->getScaleX(), 2.2f); }},
    };
}

}  // namespace

class ActionValuesTest : public EngineFixture {
protected:
    // Returns a node held by the scene alone once a frame has ended, so it must not be used after
    // `removeFromParent()` and a further step.
    Node* makeNode() {
        Node* n = Node::create();
        presetNode(n);
        scene->addChild(n);
        return n;
    }
};

// Most checks compare floats with `EXPECT_EQ`, with no tolerance. An action therefore has to land
// on its end value in the last step; adding up small steps would leave a rounding error.
TEST_F(ActionValuesTest, EveryKindEndsExactlyOnItsEndValue) {
    for (const EndCase& c : endCases()) {
        SCOPED_TRACE(c.name);
        Node* n = makeNode();
        // After the preset and before the action starts, because actions such as `Blink` go by the
        // state they find at the start.
        if (c.prepare) c.prepare(n);
        Action* a = c.make();
        // An assertion, not an expectation: a null action must not get as far as `runAction`.
        ASSERT_NE(a, nullptr);
        n->runAction(a);
        // 0.7 s plus one frame for the step at progress 0 is about 0.717 s, so 0.75 s is enough
        // for the longest row, and no action may be left running.
        runner.advance(0.75);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        c.check(n);
        n->removeFromParent();
    }
}

TEST_F(ActionValuesTest, ValuesInBetweenFollowTheirPath) {
    // Thirty frames into a one-second action: progress one half.
    struct MidCase {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    // Worked from the preset. The jump is at its top halfway: 20.7 + 40 = 60.7. The curve with y
    // values 0, 100, 100, 0 gives (300 + 300)/8 = 75, so 95.7, and its x values 0, 0, 100, 100
    // give (300 + 100)/8 = 50, so 60.3. Opacity goes from 200 to 100 and is at 150, and the tint
    // towards black has halved each channel.
    std::vector<MidCase> cases = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(110.3f, 20.7f)); }, [](Node* n) { EXPECT_NEAR(n->getPositionX(), 60.3f, 1e-3); }},
        {"JumpBy lifts", [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 60.3f, 1e-3); EXPECT_NEAR(n->getPositionY(), 60.7f, 1e-3); }},
        {"BezierBy", [] { return BezierBy::create(1, BezierConfig{{0, 100}, {100, 100}, {100, 0}}); },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 60.3f, 1e-3); EXPECT_NEAR(n->getPositionY(), 95.7f, 1e-3); }},
        {"RotateTo takes the short way", [] { return RotateTo::create(1, -10); },  // from 30: -20 at the middle
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 10.0f, 1e-3); }},
        {"FadeTo", [] { return FadeTo::create(1, 100); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 150); }},
        {"TintTo", [] { return TintTo::create(1, 0, 0, 0); }, [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 75, 100)); }},
    };
    for (const MidCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = makeNode();
        n->runAction(c.make());
        runner.runFrames(31);  // the first step is at 0, thirty more reach a half
        c.check(n);
        n->removeFromParent();
    }
}

TEST_F(ActionValuesTest, BlinkIsHiddenInTheFirstHalfOfEachBlink) {
    Node* n = makeNode();
    // Two blinks in one second take 0.5 s each: hidden from 0 to 0.25, shown to 0.5, hidden to
    // 0.75, shown to the end. The samples stay clear of these switching points, so rounding cannot
    // change the answer.
    n->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    runner.stepFrame();  // progress 0
    // The frames add up over the loop: 6, 21, 36 and 51 of 60.
    for (int frames : {6, 15, 15, 15}) {  // progress 0.1, 0.35, 0.6, 0.85
        runner.runFrames(frames);
        seen.push_back(n->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ActionValuesTest, ReverseUndoesWhatTheActionDid) {
    // The values keep the way back open. `TintBy` moves (100, 150, 200) to (50, 200, 220), inside
    // 0 to 255 on each channel; a clamped channel would lose the part cut off and could not
    // return. `ScaleBy` uses different factors for x and y, so swapping the two would show.
    std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> cases = {
        {"MoveBy", [] { return MoveBy::create(0.2f, Vec2(30, -40)); }},
        {"JumpBy", [] { return JumpBy::create(0.2f, Vec2(30, -40), 20, 2); }},
        {"BezierBy", [] { return BezierBy::create(0.2f, BezierConfig{{5, 50}, {20, 60}, {30, -40}}); }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 2.0f, 4.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.2f, 270); }},
        {"TintBy", [] { return TintBy::create(0.2f, -50, 50, 20); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), RotateBy::create(0.1f, 45)); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.1f, Vec2(5, 0)), ScaleBy::create(0.2f, 2)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.05f, Vec2(5, 1)), 3); }},
        {"EaseSineIn", [] { return EaseSineIn::create(MoveBy::create(0.2f, Vec2(5, 1))); }},
        {"EaseIn", [] { return EaseIn::create(RotateBy::create(0.2f, 90), 3); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(MoveBy::create(0.2f, Vec2(5, 1)), 0.4f); }},
    };
    for (auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Node* n = makeNode();
        FiniteTimeAction* forward = make();
        // The cast gives the type that `Sequence::create` is fed with here. It also yields null
        // when `reverse()` returned null, so the one assertion below covers both cases.
        auto* backward = dynamic_cast<FiniteTimeAction*>(forward->reverse());
        ASSERT_NE(backward, nullptr);
        // Running both in one sequence makes the reverse start from where the forward action
        // really ended. The longest pair takes 0.4 s, within the 0.5 s below.
        n->runAction(Sequence::create(forward, backward));
        runner.advance(0.5);
        // Small tolerances here, unlike for the end values: going there and back adds and
        // subtracts floats, which need not cancel to the last bit.
        EXPECT_NEAR(n->getPositionX(), kStart.x, 1e-3);
        EXPECT_NEAR(n->getPositionY(), kStart.y, 1e-3);
        EXPECT_NEAR(n->getScaleX(), 1.5f, 1e-5);
        EXPECT_NEAR(n->getScaleY(), 0.5f, 1e-5);
        EXPECT_NEAR(n->getRotation(), 30.0f, 1e-3);
        EXPECT_EQ(n->getColor(), Color3B(100, 150, 200));
        n->removeFromParent();
    }
}

// Looks only at the type of the reversed action and runs none. An ease turns into its counterpart,
// in to out and out to in, because a motion played backwards has its slow and fast ends swapped.
TEST_F(ActionValuesTest, InstantReversesAndTheUnreversible) {
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseBounceIn*>(EaseBounceOut::create(MoveBy::create(1, Vec2(1, 1)))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseOut*>(EaseIn::create(MoveBy::create(1, Vec2(1, 1)), 2)->reverse()), nullptr);
    // A "to" action has no way back, nor does a sequence holding one.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    // The move alone could be reversed, but one part without a reverse makes the whole sequence
    // give null. Callers have to check before running the result.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2(1, 1)), RemoveSelf::create())->reverse(), nullptr);
}

TEST_F(ActionValuesTest, ACloneRunsOnItsOwn) {
    Node* a = makeNode();
    Node* b = makeNode();
    // Away from the preset, so that a clone carrying over the start position of `a` would end in
    // the wrong place.
    b->setPosition(0, 0);
    int calls = 0;
    auto* seq = Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }));
    a->runAction(seq);
    runner.advance(0.1);
    // Cloned while the original is halfway through. The copy must begin at progress 0 and move `b`
    // by the full 10, and the original must still finish on `a`.
    b->runAction(seq->clone());
    runner.advance(0.4);
    EXPECT_NEAR(a->getPositionX(), kStart.x + 10, 1e-4);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-4);
    // The clone brings the call-back along, and both copies count into the same `calls`.
    EXPECT_EQ(calls, 2);
}

// A `create` given arguments it cannot work with, such as zero jumps, zero blinks, an ease rate of
// 0 or no inner action, returns null instead of an action that fails later. The result has to be
// checked before it is used.
TEST_F(ActionValuesTest, BadArgumentsGiveNoAction) {
    EXPECT_EQ(JumpBy::create(1, Vec2(1, 1), 10, 0), nullptr);
    EXPECT_EQ(Blink::create(1, 0), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(MoveBy::create(1, Vec2(1, 1)), 0), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 1), nullptr);
    // A null in a list is left out, the rest still runs.
    Node* n = makeNode();
    // The null stands between two moves on purpose. It must be skipped, not taken for the end of
    // the list: x ends 2 further on, where stopping at the null would give 1.
    n->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), nullptr, MoveBy::create(0.1f, Vec2(1, 0))));
    runner.advance(0.3);
    EXPECT_NEAR(n->getPositionX(), kStart.x + 2, 1e-4);
}
