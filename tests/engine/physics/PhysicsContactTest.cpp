/*
 * Drops balls onto edge bodies and checks which touching pairs the world reports and what a
 * listener's answer does to them. Each test builds nodes with the fixture's helpers, sets masks on
 * their bodies and registers a listener before advancing the runner, because reports arrive while
 * the simulation steps. Listeners store or count the reports, and the assertions read them between
 * advances. Which node comes first in a report is left open, so checks accept both orders.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

using eng::Node;
using eng::PhysicsBody;
using eng::PhysicsMaterial;
using eng::Vec2;

namespace {
// Restitution 0 on the floor: the ball lands once and stays, so one touch is one report.
const PhysicsMaterial kDeadFloor{0.1f, 0.0f, 0.5f};
}  // namespace

class PhysicsContactTest : public PhysicsFixture {
protected:
    using Pair = std::pair<Node*, Node*>;

    // Records every report (as given) and answers `collide`.
    void listen(bool collide = true) {
        // The scene is the owner, so this listener is heard for as long as the scene runs. The
        // answer is captured by value because the parameter is gone by the time a contact calls
        // back.
        world->addContactListener(scene, [this, collide](Node* a, Node* b) {
            reports.emplace_back(a, b);
            return collide;
        });
    }

    static bool samePair(const Pair& p, Node* x, Node* y) {
        return (p.first == x && p.second == y) || (p.first == y && p.second == x);
    }

    std::vector<Pair> reports;
};

// One mask setup and its outcome. The last two fields are the expectations: whether the ball rests
// on the floor, and whether the listener hears of it.
struct MaskCase {
    const char* name;
    uint32_t floorCategory, floorCollision, floorTest;
    uint32_t ballCategory, ballCollision, ballTest;
    bool collides;
    bool reported;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class PhysicsMaskTest : public PhysicsContactTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(PhysicsMaskTest, MasksDecideWhoCollidesAndWhoIsReported) {
    const MaskCase& c = GetParam();
    Node* floor = addFloor(100, kDeadFloor);
    Node* ball = addBall({360, 300});
    bodyOf(floor)->setCategoryBitmask(c.floorCategory);
    bodyOf(floor)->setCollisionBitmask(c.floorCollision);
    bodyOf(floor)->setContactTestBitmask(c.floorTest);
    bodyOf(ball)->setCategoryBitmask(c.ballCategory);
    bodyOf(ball)->setCollisionBitmask(c.ballCollision);
    bodyOf(ball)->setContactTestBitmask(c.ballTest);
    listen();

    // From 300 the ball falls 180 px to its resting height, which takes about 0.85 s at 500
    // px/s^2. Unstopped, it would be near -700 after 2 s, so the two outcomes cannot be confused.
    runner.advance(2.0);
    if (c.collides) {
        // Floor top at 100 plus the radius of 20.
        EXPECT_NEAR(ball->getPositionY(), 120, 1.0f);
    } else {
        EXPECT_LT(ball->getPositionY(), 0);
    }
    if (c.reported) {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(samePair(reports[0], floor, ball));
    } else {
        EXPECT_TRUE(reports.empty());
    }
}

constexpr uint32_t kAll = PhysicsBody::kAllBits;

// A pair collides only if each body's collision mask shares a bit with the other's category. In
// the last case the ball accepts the floor, but the floor's mask 1 & the ball's category 2 is 0,
// so it falls through. A report needs a collision and one contact test mask that meets the other's
// category: floor test 2 & ball category 2 is enough in FloorTestsBall, while 8 & 2 and 4 & 1 both
// give 0 in TestsMissCategories.
INSTANTIATE_TEST_SUITE_P(
    Masks, PhysicsMaskTest,
    ::testing::Values(MaskCase{"DefaultsReportNothing", kAll, kAll, 0, kAll, kAll, 0, true, false},
                      MaskCase{"BallTestsFloor", kAll, kAll, 0, kAll, kAll, 1, true, true},
                      MaskCase{"FloorTestsBall", kAll, kAll, 2, 2, kAll, 0, true, true},
                      MaskCase{"TestsMissCategories", 1, kAll, 8, 2, kAll, 4, true, false},
                      MaskCase{"BallIgnoresEverything", kAll, kAll, 1, kAll, 0, 1, false, false},
                      MaskCase{"FloorIgnoresBallCategory", 1, 1, 1, 2, kAll, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContactTest, ReportNamesTheTwoNodesThatTouched) {
    Node* floor = addFloor(100, kDeadFloor);
    Node* high = addBall({150, 500});
    Node* low = addBall({550, 250});
    Node* apart = addBall({360, 900});  // lands on nothing within the test
    for (Node* n : {floor, high, low, apart}) bodyOf(n)->setContactTestBitmask(1);
    bodyOf(apart)->setGravityEnabled(false);
    listen();

    // The low ball falls 130 px and lands after about 0.72 s, the high one 380 px and lands after
    // about 1.23 s. Stopping at 0.8 s and again at 1.8 s therefore catches one landing each time.
    runner.advance(0.8);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(samePair(reports[0], floor, low));
    runner.advance(1.0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(samePair(reports[1], floor, high));
}

TEST_F(PhysicsContactTest, BodyPairIsReportedOnceWhateverNumberOfEdgesTouch) {
    // A V of two edges in one body: the ball lands touching both.
    Node* cup = addBody(PhysicsBody::createEdgeChain({{-100, 100}, {0, 0}, {100, 100}}, kDeadFloor, 2), {360, 100});
    // Dropped straight above the vertex, with restitution 0 so that it does not bounce and touch
    // again.
    Node* ball = addBall({360, 400}, 20, {0.1f, 0.0f, 0.5f});
    bodyOf(ball)->setContactTestBitmask(1);
    listen();
    runner.advance(2.0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(samePair(reports[0], cup, ball));
}

TEST_F(PhysicsContactTest, FalseFromCallbackLetsThePairPassThrough) {
    addFloor(100, kDeadFloor);
    Node* ball = addBall({360, 300});
    bodyOf(ball)->setContactTestBitmask(1);
    listen(false);
    runner.advance(2.0);
    EXPECT_LT(ball->getPositionY(), 0);
    EXPECT_EQ(reports.size(), 1u);  // once, not on every step while they overlap
}

TEST_F(PhysicsContactTest, ListenerIsHeardOnlyWhileItsOwnerRuns) {
    addFloor(100, kDeadFloor);
    Node* ball = addBall({360, 300});
    bodyOf(ball)->setContactTestBitmask(1);
    Node* owner = Node::create();
    scene->addChild(owner);
    int heard = 0;
    // The comma expression counts the call and then answers true, so the ball still lands.
    world->addContactListener(owner, [&heard](Node*, Node*) { return ++heard, true; });
    owner->removeFromParent();  // the world keeps it, but it no longer runs
    runner.advance(2.0);
    EXPECT_EQ(heard, 0);

    scene->addChild(owner);
    // Lifting the ball off the floor ends the old touch, so the next landing is a new contact that
    // counts once.
    ball->setPosition({360, 300});
    runner.advance(2.0);
    EXPECT_EQ(heard, 1);

    world->removeContactListeners(owner);
    ball->setPosition({360, 300});
    runner.advance(2.0);
    EXPECT_EQ(heard, 1);
}

// Which nodes the callback removes while the world is stepping.
struct RemovalCase {
    const char* name;
    bool removeBall;
    bool removeFloor;
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class PhysicsRemovalTest : public PhysicsContactTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(PhysicsRemovalTest, RemovingNodesInsideTheCallbackIsSafe) {
    const RemovalCase& c = GetParam();
    // Two floors at one height: the ball lands on both in the same step.
    addFloor(100, kDeadFloor);
    addFloor(100, kDeadFloor);
    Node* ball = addBall({360, 250});
    // It needs about 1.52 s to fall 580 px, so it is in the air at the 1.0 s check and has landed
    // by the end at 2.5 s.
    Node* other = addBall({100, 700});  // still falling when the first one lands
    for (Node* n : {ball, other}) bodyOf(n)->setContactTestBitmask(1);
    size_t bodies = world->getBodyCount();
    std::vector<Pair> seen;
    world->addContactListener(scene, [&](Node* a, Node* b) {
        seen.emplace_back(a, b);
        // Picks the ball's partner from the pair, whichever side it is on, before anything is
        // removed. When the other ball lands, this stays null and nothing is removed.
        Node* floor = (a == ball || b == ball) ? (a == ball ? b : a) : nullptr;
        if (!floor) return true;
        // Nobody else holds these nodes: removing them destroys them here, mid-step.
        if (c.removeBall) ball->removeFromParent();
        if (c.removeFloor && seen.size() == 1) floor->removeFromParent();  // the other floor stays
        return true;
    });

    runner.advance(1.0);
    size_t gone = (c.removeBall ? 1 : 0) + (c.removeFloor ? 1 : 0);
    EXPECT_EQ(world->getBodyCount(), bodies - gone);
    if (c.removeBall) {
        EXPECT_EQ(seen.size(), 1u);  // the second floor never meets a removed ball
    } else {
        // With the ball still there, both floors report it, although the first one was removed
        // during its own report.
        EXPECT_EQ(seen.size(), 2u);
    }

    runner.advance(1.5);  // the other ball lands on whatever floor is left
    // Stops the test here if there were no reports, since back() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().first == other || seen.back().second == other);
    EXPECT_NEAR(other->getPositionY(), 120, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Removals, PhysicsRemovalTest,
                         ::testing::Values(RemovalCase{"Ball", true, false}, RemovalCase{"Floor", false, true},
                                           RemovalCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
