/*
 * Runs physics bodies in a world that the fixture's runner steps, and checks how they follow their
 * nodes. A body belongs to a node and takes part in the simulation once that node is in a scene
 * that has a world. Tests attach bodies, let time pass and then compare positions and speeds, in
 * pixels. The parametrised suites cover shapes that must be refused and changes that must or must
 * not undo a mass set by hand. Other tests cover bad numbers, changes of scene and settings made
 * during a step.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/platform/LogCapture.h"

using eng::Node;
using eng::PhysicsBody;
using eng::PhysicsMaterial;
using eng::RefPtr;
using eng::Size;
using eng::Vec2;

namespace {
// Each ordered comparison with NaN is false, so a check such as "value < 0" lets it through; that
// makes it worth testing beside negative numbers.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
}

class PhysicsBodyTest : public PhysicsFixture {};

// Holds a factory instead of a body, so that creation happens inside the test, while its log is
// captured, and not when the suite is registered.
struct BadShapeCase {
    const char* name;
    std::function<PhysicsBody*()> make;
};
// gtest finds this by argument-dependent lookup and prints the name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const BadShapeCase& c, std::ostream* os) { *os << c.name; }

class PhysicsBadShapeTest : public PhysicsFixture, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(PhysicsBadShapeTest, ShapeWithoutExtentMakesNoBody) {
    // Capturing starts before the factory runs, so the one expected message cannot be missed.
    eng::test::LogCapture log;
    EXPECT_EQ(GetParam().make(), nullptr);
    EXPECT_EQ(log.count({"physics:", "no body made"}), 1u);
}

// Two points enclose no area, and three equal points make a chain without length, so both are
// refused like a zero radius. The case names become part of the test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsBadShapeTest,
    ::testing::Values(BadShapeCase{"ZeroRadius", [] { return PhysicsBody::createCircle(0); }},
                      BadShapeCase{"NegativeRadius", [] { return PhysicsBody::createCircle(-3); }},
                      BadShapeCase{"NaNRadius", [] { return PhysicsBody::createCircle(kNaN); }},
                      BadShapeCase{"FlatBox", [] { return PhysicsBody::createBox(Size(10, 0)); }},
                      BadShapeCase{"FlatEdgeBox", [] { return PhysicsBody::createEdgeBox(Size(0, 0)); }},
                      BadShapeCase{"TwoPointPolygon",
                                   [] { return PhysicsBody::createEdgePolygon({{0, 0}, {10, 0}}); }},
                      BadShapeCase{"OnePointChain", [] { return PhysicsBody::createEdgeChain({{0, 0}}); }},
                      BadShapeCase{"ChainOfOnePlace",
                                   [] { return PhysicsBody::createEdgeChain({{5, 5}, {5, 5}, {5, 5}}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodyTest, BadNumbersAreRefusedNotPassedToBox2D) {
    eng::test::LogCapture log;
    PhysicsBody* body = PhysicsBody::createCircle(20, {-1.0f, kNaN, -0.5f});
    ASSERT_NE(body, nullptr);
    // A default-made material: each bad field falls back to its value there, while the body itself
    // is still created.
    const PhysicsMaterial fallback;
    EXPECT_EQ(body->getDensity(), fallback.density);
    EXPECT_EQ(body->getRestitution(), fallback.restitution);
    EXPECT_EQ(body->getFriction(), fallback.friction);
    Node* ball = addBody(body, {360, 900});
    runner.stepFrame();  // Box2D asserts on a negative density

    // By now the body has been through a step in the world, so these calls reach a live simulation
    // and not just stored settings.
    body->setVelocity({kNaN, 0});
    body->setAngularVelocity(kNaN);
    body->setDensity(-2);
    body->setRestitution(-1);
    body->setFriction(kNaN);
    body->setMass(0);
    // One bad component spoils the whole vector: x is fine here, but the old gravity must stay.
    world->setGravity({0, kNaN});
    EXPECT_EQ(body->getDensity(), fallback.density);
    EXPECT_EQ(body->getRestitution(), fallback.restitution);
    EXPECT_EQ(world->getGravity().y, -kGravity);
    EXPECT_EQ(log.count({"physics:", "ignored"}), 10u);  // three in the material, seven setters
    runner.advance(0.5);
    // A NaN that slipped through would spread into the position on the next step. The ball must
    // also still fall, so refusing a value leaves the body working.
    EXPECT_TRUE(std::isfinite(ball->getPositionY()));
    EXPECT_LT(ball->getPositionY(), 850);
}

TEST_F(PhysicsBodyTest, SolidShapesStartDynamicAndEdgesStatic) {
    // None of these bodies is attached, so the answer comes from the factory alone and not from a
    // node or a world.
    EXPECT_TRUE(PhysicsBody::createCircle(5)->isDynamic());
    EXPECT_TRUE(PhysicsBody::createBox(Size(5, 5))->isDynamic());
    EXPECT_FALSE(PhysicsBody::createEdgeBox(Size(5, 5))->isDynamic());
    EXPECT_FALSE(PhysicsBody::createEdgePolygon({{0, 0}, {5, 0}, {0, 5}})->isDynamic());
    EXPECT_FALSE(PhysicsBody::createEdgeChain({{0, 0}, {5, 0}})->isDynamic());
}

TEST_F(PhysicsBodyTest, AttachingReplacesTheNodesBody) {
    Node* node = Node::create();
    PhysicsBody* first = PhysicsBody::createCircle(5);
    PhysicsBody* second = PhysicsBody::createCircle(6);
    first->attachTo(node);
    EXPECT_EQ(PhysicsBody::of(node), first);
    EXPECT_EQ(first->getNode(), node);

    // The links in both directions must change: the node points to the new body and the old one
    // forgets the node. The old body is still asked afterwards, so being replaced must not destroy
    // it on the spot.
    second->attachTo(node);
    EXPECT_EQ(PhysicsBody::of(node), second);
    EXPECT_EQ(first->getNode(), nullptr);

    second->removeFromNode();
    EXPECT_EQ(PhysicsBody::of(node), nullptr);
    EXPECT_EQ(second->getNode(), nullptr);
}

TEST_F(PhysicsBodyTest, BodyWaitsOutsideTheSceneAndResumesInIt) {
    // The reference held here keeps the ball alive while no parent owns it, before it is added and
    // again after it is removed.
    RefPtr<Node> ball(Node::create());
    ball->setPosition({360, 900});
    PhysicsBody::createCircle(20)->attachTo(ball.get());
    PhysicsBody* body = bodyOf(ball.get());
    runner.advance(0.5);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(ball->getPosition(), Vec2(360, 900));

    scene->addChild(ball.get());
    EXPECT_EQ(body->getWorld(), world);
    runner.advance(0.5);
    float fallen = ball->getPositionY();
    EXPECT_LT(fallen, 850);

    ball->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(world->getBodyCount(), 0u);
    runner.advance(0.5);
    // Half a second passes outside the scene without moving the ball, so falling resumes from this
    // height.
    EXPECT_EQ(ball->getPositionY(), fallen);

    scene->addChild(ball.get());
    runner.stepFrame();
    EXPECT_LT(ball->getPositionY(), fallen - 3);  // it kept its speed
}

TEST_F(PhysicsBodyTest, WorldMadeLaterTakesInBodiesAlreadyInTheScene) {
    eng::Scene* other = eng::Scene::create();
    // The ball hangs below an extra node, so a world that looked only at the direct children of
    // its scene would miss it.
    Node* parent = Node::create();
    other->addChild(parent);
    Node* ball = addBody(PhysicsBody::createCircle(20), {360, 900}, parent);
    eng::Director::getInstance()->replaceScene(other);
    runner.advance(0.5);
    EXPECT_EQ(bodyOf(ball)->getWorld(), nullptr);
    // Exact equality: in a scene without a world nothing may touch the position.
    EXPECT_EQ(ball->getPositionY(), 900);

    eng::PhysicsWorld* late = eng::PhysicsWorld::create(other);
    EXPECT_EQ(eng::PhysicsWorld::create(other), late);  // one world per scene
    EXPECT_EQ(bodyOf(ball)->getWorld(), late);
    runner.advance(0.5);
    EXPECT_LT(ball->getPositionY(), 890);
}

TEST_F(PhysicsBodyTest, NodeDestroyedInTheWorldTakesItsBodyOut) {
    Node* ball = addBall({360, 900});
    // A second ball stays behind, so the count has to drop from two to one and not merely to zero.
    addBall({100, 900});
    runner.stepFrame();
    ball->removeFromParent();  // the last reference: node, link and body go now
    EXPECT_EQ(world->getBodyCount(), 1u);
    // Steps on after the ball is gone. A world that still held its body or node would use freed
    // memory here, so the test does not read the pointer either.
    runner.advance(0.5);
}

TEST_F(PhysicsBodyTest, BodyHeldPastItsSceneForgetsTheWorld) {
    RefPtr<PhysicsBody> body(PhysicsBody::createCircle(20));
    addBody(body.get(), {360, 900});
    runner.advance(0.5);
    // Read while the body is still in the world. The same value is expected after the world has
    // gone, so the speed must be carried over from Box2D into the body when it leaves.
    Vec2 speed = body->getVelocity();
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    runner.stepFrame();
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(body->getVelocity(), speed);
}

TEST_F(PhysicsBodyTest, VelocityIsInPixelsPerSecond) {
    Node* ball = addBall({100, 600});
    PhysicsBody* body = bodyOf(ball);
    // Without gravity the speed stays constant, so one second gives 100 + 120 = 220 across and 600
    // - 60 = 540 up. The small tolerances allow for rounding in the simulation.
    body->setGravityEnabled(false);
    body->setVelocity({120, -60});
    EXPECT_EQ(body->getVelocity(), Vec2(120, -60));  // before it has a Box2D body
    runner.advance(1.0);
    EXPECT_NEAR(ball->getPositionX(), 220, 0.05f);
    EXPECT_NEAR(ball->getPositionY(), 540, 0.05f);
    EXPECT_NEAR(body->getVelocity().x, 120, 0.01f);
    EXPECT_NEAR(body->getVelocity().y, -60, 0.01f);
}

TEST_F(PhysicsBodyTest, GravityComingBackWakesASleepingBody) {
    Node* ball = addBall({360, 900});
    // With neither gravity nor speed the ball is at rest, which is what lets Box2D put it to
    // sleep. A sleeping body is left out of the simulation, so giving gravity back has to wake it
    // as well.
    bodyOf(ball)->setGravityEnabled(false);
    runner.advance(2.0);  // long enough for Box2D to put it to sleep
    EXPECT_EQ(ball->getPositionY(), 900);
    bodyOf(ball)->setGravityEnabled(true);
    runner.advance(0.5);
    EXPECT_LT(ball->getPositionY(), 850);
}

TEST_F(PhysicsBodyTest, StaticBodyStaysWithItsNode) {
    Node* peg = addBall({360, 900});
    bodyOf(peg)->setDynamic(false);
    bodyOf(peg)->setVelocity({100, 0});  // a static body's motion is its node's
    runner.advance(1.0);
    EXPECT_EQ(peg->getPosition(), Vec2(360, 900));
    // The body reports its position in the same pixel coordinates as the node, so the two can be
    // compared directly.
    EXPECT_EQ(bodyOf(peg)->getPosition(), Vec2(360, 900));
}

struct MassCase {
    const char* name;
    std::function<void(PhysicsBody&)> change;  // after the mass is set to 250
    // Whether the mass of 250 must still count after the change.
    bool heavy;
};
void PrintTo(const MassCase& c, std::ostream* os) { *os << c.name; }

class PhysicsMassTest : public PhysicsFixture, public ::testing::WithParamInterface<MassCase> {};

// A ball of 250 rolls on through a ball of about 1.3; two equal balls would share the speed.
TEST_P(PhysicsMassTest, MassGivenByHandLastsUntilDensityChanges) {
    // A ball of radius 20 covers about 1257 square pixels, so a density of 0.001 gives the small
    // mass of about 1.26 that the target keeps.
    const PhysicsMaterial light{0.001f, 0.5f, 0.5f};
    Node* striker = addBall({200, 640}, 20, light);
    Node* target = addBall({400, 640}, 20, light);
    PhysicsBody* body = bodyOf(striker);
    body->setMass(250);
    // Applied once before the first step and once after it, because a setting that is merely
    // stored and one made on a live Box2D body can take different paths.
    GetParam().change(*body);
    runner.stepFrame();
    GetParam().change(*body);  // again, now that it is in the world
    // Without gravity both balls stay at the same height, so they meet head on.
    for (Node* n : {striker, target}) bodyOf(n)->setGravityEnabled(false);
    body->setVelocity({200, 0});

    // The centres are 200 pixels apart and the radii take up 40, so at 200 pixels per second they
    // touch after 0.8 s and have 0.7 s left to separate.
    runner.advance(1.5);
    float speed = body->getVelocity().x;
    // Against 1.26 a mass of 250 keeps at least 198 of its 200, however bouncy the balls are. Two
    // equal masses leave the striker at most 100. The limits lie well between these.
    if (GetParam().heavy) {
        EXPECT_GT(speed, 190);
    } else {
        EXPECT_LT(speed, 120);
    }
    // Proves that they did collide; a striker that missed would keep its speed and look heavy.
    EXPECT_GT(bodyOf(target)->getVelocity().x, speed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsMassTest,
    ::testing::Values(MassCase{"Nothing", [](PhysicsBody&) {}, true},
                      MassCase{"RotationToggled",
                               [](PhysicsBody& b) {
                                   // Box2D works the mass out anew from the shapes when fixed
                                   // rotation changes, so the value set by hand has to be put back
                                   // afterwards.
                                   b.setRotationEnabled(false);
                                   b.setRotationEnabled(true);
                               },
                               true},
                      MassCase{"MadeStaticAndBack",
                               [](PhysicsBody& b) {
                                   // A change of type makes Box2D recompute the mass too, and a
                                   // static body has none at all, so the 250 must be remembered
                                   // outside it.
                                   b.setDynamic(false);
                                   b.setDynamic(true);
                               },
                               true},
                      MassCase{"DensitySet", [](PhysicsBody& b) { b.setDensity(0.001f); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodyTest, SettingsMadeInsideACallbackTakeEffect) {
    addFloor(100, {0.1f, 0.0f, 0.5f});
    Node* ball = addBall({360, 300});
    // Asks for contacts with the floor to be reported; the listener below is where everything
    // happens.
    bodyOf(ball)->setContactTestBitmask(1);
    world->addContactListener(scene, [ball](Node*, Node*) {
        PhysicsBody* body = PhysicsBody::of(ball);
        // Box2D is locked now: these wait for the step to end.
        body->setDynamic(false);
        // The two opposite calls in a row must be applied in their order, so that the ball ends up
        // dynamic.
        body->setDynamic(true);
        // With an empty mask the ball no longer collides with the floor, so it sinks through. Had
        // this been lost, it would come to rest above 0 and the last check would fail.
        body->setCollisionBitmask(0);
        return true;
    });
    runner.advance(2.0);
    // After the runner returns no step is under way, so the settings put off during the callback
    // are due by now.
    EXPECT_FALSE(world->isStepping());
    EXPECT_TRUE(bodyOf(ball)->isDynamic());
    EXPECT_LT(ball->getPositionY(), 0);  // landed, then stopped colliding and fell on
}
