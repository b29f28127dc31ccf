/*
 * Drives the event dispatcher with touches and back-key presses from the headless runner and
 * checks which listeners hear them, and in what order. Listeners append "name:phase" to a shared
 * log, and took() hands the log over and empties it, so each check sees just what happened since
 * the one before. The tests go from ordering and claiming to changes made while an event is under
 * way, then to the lifetime of listeners, the data a touch carries, keys and refused
 * registrations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

using namespace eng;

class EventDispatcherTest : public EngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A touch listener that writes "<name>:<phase>" and claims when told to.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims = false, bool swallows = false) {
        // The new listener belongs to the autorelease pool, so it has to be registered or held in
        // a RefPtr before a frame is stepped.
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // Began is logged whether or not the touch is claimed. The returned value decides if the
        // later phases of the same touch come to this listener.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return l;
    }
    // The listener's rank comes from the node's place in the scene, so z and the parent decide
    // when it is asked. The node is owned by its parent.
    Node* listeningNode(Node* parent, const std::string& name, int z = 0, bool claims = false, bool swallows = false) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        dispatcher()->addEventListenerWithSceneGraphPriority(touchListener(name, claims, swallows), n);
        return n;
    }
    std::vector<std::string> took() {
        std::vector<std::string> out;
        // Swapping with an empty vector returns the entries and clears the log in one step.
        out.swap(log);
        return out;
    }
    using Log = std::vector<std::string>;
    Log log;
};

TEST_F(EventDispatcherTest, ListenersAreAskedFromTheTopOfTheDrawingOrderDown) {
    auto* fixedLow = touchListener("fixed-1");
    auto* fixedZero = touchListener("fixed0");
    auto* fixedHigh = touchListener("fixed1");
    dispatcher()->addEventListenerWithFixedPriority(fixedHigh, 1);
    dispatcher()->addEventListenerWithFixedPriority(fixedZero, 0);
    dispatcher()->addEventListenerWithFixedPriority(fixedLow, -1);
    Node* overlay = listeningNode(scene, "overlay");
    // Global z outranks the place in the tree, so overlay is asked before the whole parent branch.
    overlay->setGlobalZOrder(5);  // drawn after everything though added first
    Node* parent = listeningNode(scene, "parent");
    listeningNode(parent, "a", 0);
    listeningNode(parent, "b", 1);
    listeningNode(parent, "below", -1);  // drawn before its parent
    listeningNode(parent, "e", 1);       // same z as b, came later: drawn after it
    runner.tap(Vec2(10, 10));
    // Negative fixed priorities come first, then the scene nodes from front to back, then fixed
    // priorities from 0 up. Of e and b, both at z 1, the later one is on top; the parent itself
    // comes between its children at z 0 and those below 0. Nobody claims, so all are asked and no
    // ended entry follows.
    EXPECT_EQ(took(), (Log{"fixed-1:began", "overlay:began", "e:began", "b:began", "a:began", "parent:began",
                           "below:began", "fixed0:began", "fixed1:began"}));
    // Reordering a child moves it within the order.
    parent->getChildByName("a")->setLocalZOrder(2);
    runner.touchDown(Vec2(10, 10));
    Log order = took();
    ASSERT_GE(order.size(), 3u);
    // Places 0 and 1 are still fixed-1 and overlay. With z 2, a now lies above e and b, which are
    // at 1.
    EXPECT_EQ(order[2], "a:began");
}

TEST_F(EventDispatcherTest, ClaimsAndSwallowing) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows, bottomClaims;
        Log expected;
    };
    // Claiming brings the later phases to a listener; swallowing counts only together with a
    // claim. In the last case top swallows but does not claim, so bottom still gets began, moved
    // and ended.
    std::vector<Case> cases = {
        {"nobody claims", false, false, false, {"top:began", "bottom:began"}},
        {"swallowing claim stops the touch", true, true, true, {"top:began", "top:moved", "top:ended"}},
        {"claim without swallowing", true, false, true,
         {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}},
        {"swallowing without a claim passes it on", false, true, true,
         {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* bottom = listeningNode(scene, "bottom", 0, c.bottomClaims);
        Node* top = listeningNode(scene, "top", 1, c.topClaims, c.topSwallows);
        runner.touchDown(Vec2(1, 1));
        runner.touchMove(Vec2(2, 2));
        runner.touchUp(Vec2(3, 3));
        runner.touchMove(Vec2(4, 4));  // after the end: nobody
        EXPECT_EQ(took(), c.expected);
        // Removing the nodes drops their listeners as well; otherwise the next case would also
        // hear those of this one.
        bottom->removeFromParent();
        top->removeFromParent();
    }
}

// The probe asks only wouldClaim: nothing is called, and a swallowing listener that would
// claim ends the list (one without wouldClaim may claim anything).
TEST_F(EventDispatcherTest, TheReachOfATouchIsAnsweredWithoutActing) {
    struct Case {
        const char* name;
        bool topSwallows;
        bool topAnswers;  // the top listener says whether it would claim
        bool topWouldClaim;
        std::vector<std::string> reached;
    };
    const std::vector<Case> cases = {
        {"a swallowing claim stops the reach", true, true, true, {"top"}},
        {"a swallowing listener that would not claim passes it on", true, true, false, {"top", "bottom"}},
        {"without swallowing the touch goes on", false, true, true, {"top", "bottom"}},
        {"a listener that cannot tell may claim anything", true, false, false, {"top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* bottom = listeningNode(scene, "bottom", 0, true);
        Node* top = Node::create();
        scene->addChild(top, 1);
        auto* listener = touchListener("top", true, c.topSwallows);
        // Left unset in the case that cannot tell, where a swallowing listener has to be taken as
        // claiming. Holding c by reference is fine because the listener goes with its node at the
        // end of the round.
        if (c.topAnswers) listener->wouldClaim = [&c](const Vec2&) { return c.topWouldClaim; };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
        std::vector<std::string> reached;
        // The list comes back in the order the listeners would be asked, so it is compared in
        // order.
        for (EventListener* l : dispatcher()->touchReachAt(Vec2(5, 5)))
            reached.push_back(l->getAssociatedNode() == top ? "top" : l->getAssociatedNode() == bottom ? "bottom" : "?");
        EXPECT_EQ(reached, c.reached);
        // The touch listeners log in began, so an empty log proves that the probe called none of
        // them.
        EXPECT_TRUE(took().empty()) << "no handler ran";
        bottom->removeFromParent();
        top->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, HiddenPausedAndDetachedNodesAreSkipped) {
    struct Case {
        const char* name;
        // Each case makes the node deaf in one way and then reverses it. The listener is never
        // registered again, so the second tap shows that the registration outlived the change.
        std::function<void(Node* node, Node* parent, EventListener* l)> apply;
        std::function<void(Node* node, Node* parent, EventListener* l)> undo;
    };
    std::vector<Case> cases = {
        {"hidden node", [](Node* n, Node*, EventListener*) { n->setVisible(false); },
         [](Node* n, Node*, EventListener*) { n->setVisible(true); }},
        {"hidden ancestor", [](Node*, Node* p, EventListener*) { p->setVisible(false); },
         [](Node*, Node* p, EventListener*) { p->setVisible(true); }},
        {"paused node", [](Node* n, Node*, EventListener*) { n->pause(); }, [](Node* n, Node*, EventListener*) { n->resume(); }},
        {"paused ancestor", [](Node*, Node* p, EventListener*) { p->pause(); },
         [](Node*, Node* p, EventListener*) { p->resume(); }},
        {"out of the scene", [](Node*, Node* p, EventListener*) { p->removeFromParentAndCleanup(false); },
         [this](Node*, Node* p, EventListener*) { scene->addChild(p); }},
        {"listener disabled", [](Node*, Node*, EventListener* l) { l->setEnabled(false); },
         [](Node*, Node*, EventListener* l) { l->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case takes the parent out of the scene, and this reference keeps it alive until it
        // is added back. That case also removes it without clean-up, since clean-up would drop the
        // listener for good.
        RefPtr<Node> parent(Node::create());
        scene->addChild(parent.get());
        Node* node = Node::create();
        parent->addChild(node);
        RefPtr<EventListenerTouchOneByOne> l(touchListener("n", true));
        dispatcher()->addEventListenerWithSceneGraphPriority(l.get(), node);
        c.apply(node, parent.get(), l.get());
        runner.tap(Vec2(1, 1));
        EXPECT_EQ(took(), Log{});
        c.undo(node, parent.get(), l.get());
        runner.tap(Vec2(1, 1));
        // A tap has no move, so a claiming listener logs just began and ended.
        EXPECT_EQ(took(), (Log{"n:began", "n:ended"}));
        parent->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveListenersOrTheirNodes) {
    Node* bottom = listeningNode(scene, "bottom");
    auto* killer = touchListener("top", true);
    // Replaces the handler that touchListener set, so this one has to write its own log entry and
    // return the claim itself.
    killer->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("top:began");
        bottom->removeFromParent();  // its listener is gone before its turn
        return true;
    };
    killer->onTouchMoved = [&](Touch*, Event*) {
        log.push_back("top:moved");
        // The dispatcher is still delivering the move to this very listener, so its removal must
        // not disturb the delivery under way.
        dispatcher()->removeEventListener(killer);  // itself, mid-touch
    };
    Node* top = Node::create();
    scene->addChild(top, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(killer, top);
    runner.touchDown(Vec2(1, 1));
    runner.touchMove(Vec2(1, 2));
    runner.touchUp(Vec2(1, 2));
    // bottom was removed before its turn and logs nothing. The end of the touch reaches nobody,
    // because the claiming listener left during the move.
    EXPECT_EQ(took(), (Log{"top:began", "top:moved"}));
    runner.tap(Vec2(1, 1));
    EXPECT_EQ(took(), Log{});
}

TEST_F(EventDispatcherTest, ANodeRemovedInItsOwnHandlerEndsItsTouch) {
    Node* n = listeningNode(scene, "n", 0, true);
    dispatcher()->addEventListenerWithFixedPriority(touchListener("fixed", true), 1);
    auto* l = touchListener("remover", true);
    l->onTouchMoved = [&](Touch*, Event* e) {
        log.push_back("remover:moved");
        // The current target is the node the listener was registered with, here remover, so the
        // handler takes its own node out of the scene.
        e->getCurrentTarget()->removeFromParent();
        n->removeFromParent();
    };
    Node* remover = Node::create();
    scene->addChild(remover, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, remover);
    runner.touchDown(Vec2(1, 1));
    runner.touchMove(Vec2(1, 2));
    runner.touchUp(Vec2(1, 2));
    // All three claim without swallowing, and fixed priority 1 comes after the scene. The move
    // reaches remover first, which removes itself and n: n claimed the touch but gets no moved,
    // while fixed carries on to the end.
    EXPECT_EQ(took(), (Log{"remover:began", "n:began", "fixed:began", "remover:moved", "fixed:moved", "fixed:ended"}));
}

TEST_F(EventDispatcherTest, AListenerAddedDuringAnEventWaitsForTheNext) {
    listeningNode(scene, "bottom");
    Node* top = Node::create();
    scene->addChild(top, 1);
    auto* adder = touchListener("adder");
    bool added = false;
    adder->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("adder:began");
        // Without the flag the second touch would register another early and another upper.
        if (!added) {
            added = true;
            dispatcher()->addEventListenerWithFixedPriority(touchListener("early"), -5);
            listeningNode(scene, "upper", 9);
        }
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, top);
    runner.touchDown(Vec2(1, 1));
    // Neither new listener is heard, though early would come before the listener now running and
    // upper would lie above its node. The set of listeners is settled when the event starts.
    EXPECT_EQ(took(), (Log{"adder:began", "bottom:began"}));
    runner.touchUp(Vec2(1, 1));
    runner.touchDown(Vec2(1, 1));
    // Now both take their places: early with -5 ahead of the scene, and upper at z 9 above the
    // adder's node at 1.
    EXPECT_EQ(took(), (Log{"early:began", "upper:began", "adder:began", "bottom:began"}));
}

TEST_F(EventDispatcherTest, CleanUpDropsAndReleasesTheNodesListeners) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    RefPtr<EventListenerTouchOneByOne> l(touchListener("child", true));
    dispatcher()->addEventListenerWithSceneGraphPriority(l.get(), child);
    runner.runFrames(2);  // the pool is drained: the dispatcher's reference keeps it
    // One reference is l and the other the dispatcher's. The frames had to run first, because the
    // pool's own reference would still count.
    EXPECT_EQ(l->getReferenceCount(), 2u);
    EXPECT_TRUE(l->isRegistered());
    parent->removeFromParent();  // clean-up runs down the subtree
    EXPECT_FALSE(l->isRegistered());
    // Only l is left, so the dispatcher released the listener and did not merely switch it off.
    EXPECT_EQ(l->getReferenceCount(), 1u);
    runner.tap(Vec2(1, 1));
    EXPECT_EQ(took(), Log{});
    // A node destroyed without a clean-up lets go too.
    RefPtr<EventListenerTouchOneByOne> orphan(touchListener("orphan"));
    {
        RefPtr<Node> loose(Node::create());
        dispatcher()->addEventListenerWithSceneGraphPriority(orphan.get(), loose.get());
        // Drains the pool's reference to loose, so that the end of the block really destroys the
        // node. It was never in the scene, so no removal cleans it up.
        runner.stepFrame();
    }
    EXPECT_FALSE(orphan->isRegistered());
    EXPECT_EQ(orphan->getReferenceCount(), 1u);
}

TEST_F(EventDispatcherTest, ANewTouchWhileOneIsHeldCancelsTheOld) {
    listeningNode(scene, "n", 0, true);
    runner.touchDown(Vec2(1, 1));
    runner.touchDown(Vec2(5, 5));
    runner.touchUp(Vec2(5, 5));
    // The second touch down comes without a touch up between. The holder is told that the old
    // touch was cancelled before it is asked about the new one, so each began is closed by an
    // ended or a cancelled.
    EXPECT_EQ(took(), (Log{"n:began", "n:cancelled", "n:began", "n:ended"}));
}

TEST_F(EventDispatcherTest, TheTouchCarriesItsPath) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [&](Touch* t, Event* e) {
        EXPECT_EQ(t->getId(), 0);
        EXPECT_EQ(e->getCurrentTarget(), n);
        return true;
    };
    // Each move overwrites seen, so the check sees the last one: start (10, 10), previous (15, 12)
    // and delta (20 - 15, 20 - 12) = (5, 8).
    l->onTouchMoved = [&](Touch* t, Event*) { seen = {t->getStartLocation(), t->getPreviousLocation(), t->getDelta()}; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    runner.touchDown(Vec2(10, 10));
    runner.touchMove(Vec2(15, 12));
    runner.touchMove(Vec2(20, 20));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(10, 10), Vec2(15, 12), Vec2(5, 8)}));
    runner.touchUp(Vec2(20, 20));
    runner.touchDown(Vec2(1, 2));  // a new touch starts afresh
    runner.touchMove(Vec2(1, 3));
    // The start is now (1, 2); a touch object carrying on from before would still say (10, 10).
    EXPECT_EQ(seen[0], Vec2(1, 2));
}

TEST_F(EventDispatcherTest, TheBackKeyReachesKeyboardListenersInOrder) {
    Node* low = Node::create();
    Node* high = Node::create();
    scene->addChild(low, 0);
    scene->addChild(high, 1);
    // Listeners made with stops end the delivery of the press. The release handler never stops
    // anything, which the popup case below relies on.
    auto keys = [this](const std::string& name, bool stops) {
        auto* k = EventListenerKeyboard::create();
        k->onKeyPressed = [this, name, stops](KeyCode key, Event* e) {
            log.push_back(name + (key == KeyCode::Back ? ":back" : ":other"));
            if (stops) e->stopPropagation();
        };
        k->onKeyReleased = [this, name](KeyCode, Event*) { log.push_back(name + ":up"); };
        return k;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys("low", false), low);
    auto* highKeys = keys("high", false);
    dispatcher()->addEventListenerWithSceneGraphPriority(highKeys, high);
    runner.pressBack();
    // The press goes to every listener before the release goes to any, both from the top node
    // down.
    EXPECT_EQ(took(), (Log{"high:back", "low:back", "high:up", "low:up"}));
    // A popup on top takes the key; a paused screen below gets nothing.
    Node* popup = Node::create();
    scene->addChild(popup, 5);
    dispatcher()->addEventListenerWithSceneGraphPriority(keys("popup", true), popup);
    high->pause();
    runner.pressBack();
    // Stopping the press does not stop the release: low misses popup's press but still gets the
    // key up. high is paused and hears neither.
    EXPECT_EQ(took(), (Log{"popup:back", "popup:up", "low:up"}));
}

TEST_F(EventDispatcherTest, ADisabledDispatcherDeliversNothing) {
    listeningNode(scene, "n", 0, true);
    dispatcher()->setEnabled(false);
    runner.tap(Vec2(1, 1));
    EXPECT_EQ(took(), Log{});
    dispatcher()->setEnabled(true);
    runner.tap(Vec2(1, 1));
    // Just one began and one ended: the tap made while the dispatcher was off is lost, not kept
    // for later.
    EXPECT_EQ(took(), (Log{"n:began", "n:ended"}));
}

TEST_F(EventDispatcherTest, BadRegistrationsAreRefused) {
    auto* l = touchListener("twice", true);
    Node* n = Node::create();
    scene->addChild(n);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    // The first registration stands. Had the second been accepted as well, the tap would log
    // twice:began two times.
    dispatcher()->addEventListenerWithFixedPriority(l, -1);  // already registered
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener("no node"), nullptr);
    dispatcher()->addEventListenerWithSceneGraphPriority(nullptr, n);
    runner.tap(Vec2(1, 1));
    // Neither the listener without a node nor the null listener leaves a trace, and the good
    // registration works on beside them.
    EXPECT_EQ(took(), (Log{"twice:began", "twice:ended"}));
}
