/*
 * Checks a centre that calls observers by notification name, passing along an untyped object
 * pointer. An observer is identified by its target pointer together with the name. Posting is
 * synchronous: callbacks run in the order they were added before postNotification returns. Many of
 * the tests therefore change the list of observers, or post again, from inside a callback to fix
 * what such a change means for the post under way.
 */
#include "engine/net/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    // Observer "who" on `name` that logs its own name when called.
    void observe(void* who, const std::string& name, const std::string& label) {
        // The label is copied into the callback, since the reference would be dead by the time of
        // the post.
        centre.addObserver(who, name, [this, label](void*) { calls.push_back(label); });
    }

    NotificationCenter centre;
    std::vector<std::string> calls;
    // Only their addresses matter, as distinct identities; the values are never read.
    int a = 0, b = 0, c = 0;  // targets
};

TEST_F(NotificationCenterTest, DeliversByNameWithTheObject) {
    void* seen = nullptr;
    centre.addObserver(&a, "gamesInfoRefresh", [&](void* object) { seen = object; });
    observe(&b, "other", "b");
    int payload = 7;
    centre.postNotification("gamesInfoRefresh", &payload);
    EXPECT_EQ(seen, &payload);
    EXPECT_TRUE(calls.empty());
    centre.postNotification("gamesInfoRefresh");
    // The first post left a non-null pointer here, so null proves that the second post did call
    // the observer, with no object.
    EXPECT_EQ(seen, nullptr);
    centre.postNotification("nobody listens");
}

TEST_F(NotificationCenterTest, RemovalIsByTargetAndName) {
    observe(&a, "x", "a.x");
    observe(&a, "y", "a.y");
    observe(&b, "x", "b.x");
    centre.removeObserver(&a, "x");
    centre.postNotification("x");
    centre.postNotification("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.x", "a.y"}));

    calls.clear();
    // Only a's entry for y was left to remove; b's entry for x has to survive.
    centre.removeAllObservers(&a);
    centre.postNotification("x");
    centre.postNotification("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"b.x"}));
}

TEST_F(NotificationCenterTest, AddingTheSamePairAgainReplacesIt) {
    observe(&a, "x", "first");
    observe(&a, "x", "second");
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(centre.observerCount(), 1u);
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalledLaterInIt) {
    // Added before b, so it runs first and b's turn is still to come when it is removed. A post
    // that worked from an unchecked copy of the list would still call b.
    centre.addObserver(&a, "x", [this](void*) {
        calls.push_back("a");
        centre.removeObserver(&b, "x");
    });
    observe(&b, "x", "b");
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, ObserverMayRemoveItselfWhileRunning) {
    std::string captured = "still alive";
    centre.addObserver(&a, "x", [this, captured](void*) {
        // The removal drops the centre's hold on this very callback, so the post has to keep it
        // alive until it returns; the next line still reads its captured string.
        centre.removeAllObservers(&a);
        calls.push_back(captured);  // its own captures outlive the removal
    });
    observe(&b, "x", "b");
    centre.postNotification("x");
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"still alive", "b", "b"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNext) {
    bool added = false;
    centre.addObserver(&a, "x", [this, &added](void*) {
        calls.push_back("a");
        // The flag is needed for the second post. Adding c again there would replace it in the
        // middle of that post, and a replacement made during a post is not called in it, so "c"
        // would be missing.
        if (!added) {
            observe(&c, "x", "c");
            added = true;
        }
    });
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, ReplacingDuringAPostCallsNeitherVersionTwice) {
    centre.addObserver(&a, "x", [this](void*) {
        calls.push_back("a");
        // The old version is gone before its turn, and the new one counts as added during the
        // post, so neither runs this time.
        observe(&b, "x", "b-new");
    });
    observe(&b, "x", "b-old");
    centre.postNotification("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, PostingFromACallbackRunsTheNestedPostFirst) {
    centre.addObserver(&a, "outer", [this](void*) {
        calls.push_back("outer");
        centre.postNotification("inner");
    });
    observe(&b, "inner", "inner");
    observe(&c, "outer", "outer-2");
    centre.postNotification("outer");
    // The nested post is finished completely before the outer one goes on to its second observer.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer-2"}));
}

TEST(NotificationCenter, DefaultInstanceIsSeparateFromOwnCentres) {
    NotificationCenter own;
    int target = 0;
    int hits = 0;
    own.addObserver(&target, "x", [&](void*) { ++hits; });
    NotificationCenter::getInstance().postNotification("x");
    EXPECT_EQ(hits, 0);
    // Two calls must return the same object, not a new centre each time.
    EXPECT_EQ(&NotificationCenter::getInstance(), &NotificationCenter::getInstance());
}

}  // namespace
}  // namespace eng
