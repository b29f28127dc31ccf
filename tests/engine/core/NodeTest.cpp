/*
 * Checks the node tree that drawing and scheduling rest on: child order, cascaded opacity and
 * colour, coordinate conversion, lookup by name, and how long nodes live. The tests hang fresh
 * nodes under the fixture's `scene`, read most results back directly, and step `runner` only where
 * the end of a frame matters. Nodes come from `create()` without an owner, so a test that uses one
 * after a frame has ended or after detaching it takes its own reference and gives it back.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Node.h"

using eng::Node;
using eng::Vec2;

class NodeTest : public EngineFixture {};

// Sorts first and then reads, so the names come out in z-order even though no frame has run since
// the last change to the children.
static std::vector<std::string> childNames(Node* parent) {
    parent->sortAllChildren();
    std::vector<std::string> names;
    for (Node* c : parent->getChildren()) names.push_back(c->getName());
    return names;
}

TEST_F(NodeTest, ZOrderTiesKeepArrivalOrderAndReorderMovesToTheBack) {
    Node* p = Node::create();
    scene->addChild(p);
    // Arrival order and z are mixed on purpose: d (-1) comes first, then b and e (both 0) in the
    // order they were added, then a and c (both 1) likewise. An unstable sort could swap either
    // pair.
    for (auto [name, z] : std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}}) {
        Node* n = Node::create();
        n->setName(name);
        p->addChild(n, z);
    }
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"d", "b", "e", "a", "c"}));
    p->getChildByName("a")->setLocalZOrder(1);  // same z again: now after "c"
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"d", "b", "e", "c", "a"}));
}

TEST_F(NodeTest, OpacityAndColourCascade) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    scene->addChild(root);
    root->addChild(mid);
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(128);
    // Displayed opacity is the product along the parents: 255 * 128/255 * 128/255 is about 64.25,
    // stored as 64. The leaf's own opacity stays at 255, so the cascade must not write into it.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getOpacity(), 255);
    root->setColor(eng::Color3B(255, 128, 0));
    EXPECT_EQ(leaf->getDisplayedColor(), eng::Color3B(255, 128, 0));
    // A child added later picks the cascade up at once.
    Node* late = Node::create();
    mid->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);
    // The switch concerns what `mid` hands down, not what it receives: its children go back to
    // their own 255, while `mid` is still dimmed by `root` to 64.
    mid->setCascadeOpacityEnabled(false);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    EXPECT_EQ(mid->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, CoordinatesRoundTripThroughRotationScaleAndAnchor) {
    Node* parent = Node::create();
    // The parent doubles and then shifts, so the child's position (10, 10) lands at (100 + 20, 200
    // + 20) = (120, 220).
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    // The anchor sits at the position.
    Vec2 anchorWorld = child->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_NEAR(anchorWorld.x, 120, 1e-3);
    EXPECT_NEAR(anchorWorld.y, 220, 1e-3);
    // Clockwise: the local +x axis points down on screen.
    Vec2 right = child->convertToWorldSpaceAR({10, 0});
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 200, 1e-3);
    Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace({3, 7}));
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 7, 1e-3);
    // The box is in the parent's space: the quarter turn swaps 40 x 20 into 20 x 40, and the
    // parent's scale of 2 is not applied.
    eng::Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, FindByNameSearchesTheSubtreeButGetOnlyChildren) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* deep = Node::create();
    deep->setName("btn");
    scene->addChild(a);
    a->addChild(b);
    b->addChild(deep);
    EXPECT_EQ(a->getChildByName("btn"), nullptr);
    EXPECT_EQ(a->findDescendantByName("btn"), deep);
    EXPECT_EQ(b->getChildByName("btn"), deep);
}

TEST_F(NodeTest, LifecycleFollowsTheRunningTree) {
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    // Having a parent is not enough to run: `p` is not on the stage yet. Adding `p` to the running
    // scene must start its whole subtree.
    EXPECT_FALSE(c->isRunning());
    scene->addChild(p);
    EXPECT_TRUE(c->isRunning());
    p->removeFromParent();
    // `p` was only held by the scene: it is gone now, so we only check via a fresh node.
    Node* q = Node::create();
    scene->addChild(q);
    q->retain();
    q->removeFromParentAndCleanup(false);
    EXPECT_FALSE(q->isRunning());
    q->release();
}

TEST_F(NodeTest, AutoreleasedNodesLiveUntilTheFrameEnds) {
    // A new node's first reference belongs to the current pool. Retaining makes it two, the end of
    // the frame takes the pool's away, and the count is 1. Without the retain, reading the count
    // after the step would touch a freed node.
    Node* n = Node::create();
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(n));
    n->retain();
    runner.stepFrame();
    EXPECT_EQ(n->getReferenceCount(), 1u);
    n->release();
}

TEST_F(NodeTest, ReplacedSceneIsTornDownAtTheFrameBoundary) {
    Node* popup = Node::create();
    popup->retain();  // a shared singleton kept across scenes
    scene->addChild(popup);
    int fired = 0;
    popup->schedule([&](float) { ++fired; }, 0.0f, "p");
    Node* inScene = Node::create();
    scene->addChild(inScene);
    int inFired = 0;
    inScene->schedule([&](float) { ++inFired; }, 0.0f, "x");
    auto* d = eng::Director::getInstance();
    // Must come before the scene is replaced: clean-up reaches the nodes still in the old scene,
    // and passing false keeps the popup's own schedules.
    popup->removeFromParentAndCleanup(false);
    eng::Scene* next = eng::Scene::create();
    d->replaceScene(next);
    EXPECT_EQ(d->getRunningScene(), scene);  // not yet
    runner.stepFrame();
    EXPECT_EQ(d->getRunningScene(), next);
    // Taken after the step, because the old scene's timer may still have fired in the frame that
    // made the switch.
    int before = inFired;
    next->addChild(popup);
    runner.runFrames(3);
    EXPECT_EQ(inFired, before);  // cleaned up with the old scene
    EXPECT_GE(fired, 3);         // detached first: survives
    popup->release();
}
