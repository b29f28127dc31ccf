/*
 * Runs a JSON timeline on small node trees and checks frames, interpolated values, events and
 * callbacks. The fixture parses the shared timeline, runs it as an action on a tree and records
 * each event with its frame and node. Tests then either play a range and step the runner, or seek
 * to a frame and read the nodes at once. Tracks name nodes by a path relative to the node the
 * timeline runs on, which lets a clone drive another tree. The last test covers the parser alone
 * and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/TimelineParser.h"
#include "engine/core/EngineFixture.h"

using namespace eng;

namespace {

// A panel that slides up over frames 0..60, a star that fades in over 10..20 and hides at 40,
// and events at 0, 30 and 60.
const char* kTimeline = R"({
  "duration": 120,
  "animations": [{"name": "open", "start": 0, "end": 60}],
  "tracks": [
    {"node": "panel", "property": "position",
     "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 60, "value": [0, 600]}]},
    {"node": "panel/star", "property": "opacity",
     "keys": [{"frame": 10, "value": 0}, {"frame": 20, "value": 200}]},
    {"node": "panel/star", "property": "visible",
     "keys": [{"frame": 0, "value": true}, {"frame": 40, "value": false}]},
    {"node": "panel/star", "property": "scale",
     "keys": [{"frame": 0, "value": 1, "ease": "quadOut"}, {"frame": 60, "value": [3, 2]}]}
  ],
  "events": [{"frame": 0, "name": "start"}, {"frame": 30, "name": "half", "node": "panel/star"},
             {"frame": 60, "name": "end"}]
})";

class TimelineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = buildTree("first");
        timeline = Timeline::create(TimelineParser::parse(nlohmann::json::parse(kTimeline)));
        // The timeline must run on a node before its tracks can find panel and star, since their
        // paths start there.
        root->runAction(timeline);
        timeline->setFrameEventCallFunc([this](const TimelineFrameEvent& e) {
            events.push_back(e.name + "@" + std::to_string(e.frame));
            eventNodes.push_back(e.node);
        });
    }

    // root -> panel -> star, plus a decoy "star" elsewhere: names repeat across a layout.
    Node* buildTree(const std::string& rootName, Node* parent = nullptr) {
        Node* r = Node::create();
        r->setName(rootName);
        Node* decoy = Node::create();
        Node* decoyStar = Node::create();
        decoyStar->setName("star");
        decoy->addChild(decoyStar);
        // The decoy goes in before the panel, so a search of the whole tree by the name "star"
        // would meet the wrong star first. Only following the path "panel/star" gets the right
        // one.
        r->addChild(decoy);
        Node* panel = Node::create();
        panel->setName("panel");
        Node* star = Node::create();
        star->setName("star");
        panel->addChild(star);
        r->addChild(panel);
        (parent ? parent : scene)->addChild(r);
        return r;
    }
    Node* panel(Node* r) { return r->getChildByName("panel"); }
    // Goes through the direct children step by step, so it can't return the decoy.
    Node* star(Node* r) { return panel(r)->getChildByName("star"); }

    Node* root = nullptr;
    Timeline* timeline = nullptr;
    std::vector<std::string> events;
    std::vector<Node*> eventNodes;
};

TEST_F(TimelineTest, CurrentFrameFollowsSixtyFramesASecond) {
    timeline->gotoFrameAndPlay(0, 60, false);
    runner.runFrames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    // The panel covers 600 in 60 frames, so frame 30 is at 300. The quarter second that follows
    // adds 15 frames.
    EXPECT_FLOAT_EQ(panel(root)->getPositionY(), 300);
    runner.advance(0.25);
    EXPECT_EQ(timeline->getCurrentFrame(), 45);
}

TEST_F(TimelineTest, ValuesInterpolateWithEasesAndHoldOutsideTheirKeys) {
    timeline->gotoFrameAndPause(5);
    EXPECT_EQ(star(root)->getOpacity(), 255) << "before its first key a track leaves the node alone";
    timeline->gotoFrameAndPause(15);
    // Halfway between the keys at 10 and 20, opacity is halfway from 0 to 200; a key without an
    // ease is linear.
    EXPECT_EQ(star(root)->getOpacity(), 100);
    timeline->gotoFrameAndPause(30);
    // quadOut at t = 0.5 is 0.75 of the way.
    EXPECT_FLOAT_EQ(star(root)->getScaleX(), 2.5f);
    // The first key's single number 1 serves both axes, and its ease shapes the way to the next
    // key: x is 1 + 2 * 0.75 = 2.5 and y is 1 + 1 * 0.75 = 1.75.
    EXPECT_FLOAT_EQ(star(root)->getScaleY(), 1.75f);
    EXPECT_TRUE(star(root)->isVisible());
    timeline->gotoFrameAndPause(100);
    EXPECT_FALSE(star(root)->isVisible());
    EXPECT_FLOAT_EQ(panel(root)->getPositionY(), 600);
    // Child 0 of the root is the decoy, as it was added first.
    EXPECT_EQ(root->getChildren()[0]->getChildren()[0]->getOpacity(), 255) << "the decoy star is not touched";
}

TEST_F(TimelineTest, PlayingOnceStopsOnTheEndFrameAndReportsItOnce) {
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->gotoFrameAndPlay(20, 40, false);
    runner.runFrames(100);
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 1);
    // Of the three events only frame 30 lies within 20 to 40, and the 80 frames run after the end
    // add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"half@30"}));
}

TEST_F(TimelineTest, LoopingWrapsToTheStartAndReportsEveryTurn) {
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->gotoFrameAndPlay(0, 60, true);
    runner.runFrames(150);  // two and a half turns
    // 150 = 60 + 60 + 30: the end frame and the start of the next turn share one step. If wrapping
    // took a frame of its own, the timeline would stand at 28 here.
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 2);
    // Both ends are reported at each wrap, the end event of the old turn before the start event of
    // the new one.
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "half@30", "end@60", "start@0", "half@30", "end@60",
                                                "start@0", "half@30"}));
}

TEST_F(TimelineTest, EventsNameTheirNodeOrTheTimelinesNode) {
    timeline->gotoFrameAndPlay(0, 60, false);
    runner.runFrames(60);
    ASSERT_EQ(eventNodes.size(), 3u);
    // The "start" event has no node in the JSON, so it carries the node the timeline runs on.
    EXPECT_EQ(eventNodes[0], root);
    EXPECT_EQ(eventNodes[1], star(root));
}

TEST_F(TimelineTest, PausedSeekReportsNoEvents) {
    timeline->gotoFrameAndPause(30);
    timeline->gotoFrameAndPause(60);
    // Frames pass, but a paused timeline neither moves on nor reports the event at the frame it
    // stands on.
    runner.runFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
}

TEST_F(TimelineTest, SingleFramePlayHoldsThatFrame) {
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->gotoFrameAndPlay(45, 45, false);
    runner.runFrames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 45);
    // A range of one frame still ends just once, however many frames are run on it.
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FLOAT_EQ(panel(root)->getPositionY(), 450);
}

TEST_F(TimelineTest, LastFrameCallbackMayStartAnotherRange) {
    timeline->setLastFrameCallFunc([this] {
        // The new range loops and would call this again at each turn, so the callback removes
        // itself first. It does so while it is running and still uses its captured pointer
        // afterwards, so the timeline has to keep the function alive until it returns.
        timeline->clearLastFrameCallFunc();
        timeline->gotoFrameAndPlay(100, 110, true);
    });
    timeline->gotoFrameAndPlay(0, 10, false);
    runner.runFrames(15);
    // Ten frames finish the first range and the other five count from 100.
    EXPECT_EQ(timeline->getCurrentFrame(), 105);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, NamedAnimationPlaysItsRange) {
    // An unknown name is answered with false, and the next call shows that the timeline can still
    // play afterwards.
    EXPECT_FALSE(timeline->play("missing", false));
    ASSERT_TRUE(timeline->play("open", false));
    runner.runFrames(90);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_EQ(timeline->getStartFrame(), 0);
}

TEST_F(TimelineTest, RunsOnAForeignTreeWithTheSameNames) {
    Node* other = buildTree("second");
    Timeline* copy = timeline->clone();
    other->runAction(copy);
    // The clone looks up its paths under the second tree, so seeking it must leave the first
    // tree's panel at 0.
    copy->gotoFrameAndPause(60);
    EXPECT_FLOAT_EQ(panel(other)->getPositionY(), 600);
    EXPECT_FLOAT_EQ(panel(root)->getPositionY(), 0) << "the first tree keeps its own timeline";
}

TEST_F(TimelineTest, TwoTimelinesInOneTreeRunApart) {
    Timeline* second = timeline->clone();
    // The inner tree hangs below the outer panel and repeats its names, so each timeline must stay
    // with the panel directly under its own node.
    Node* inner = buildTree("inner", panel(root));
    inner->runAction(second);
    second->gotoFrameAndPlay(0, 60, false);
    timeline->gotoFrameAndPause(10);
    runner.runFrames(60);
    EXPECT_FLOAT_EQ(panel(inner)->getPositionY(), 600);
    // Positions are relative to the parent, so the outer panel's 600 * 10 / 60 = 100 does not show
    // up in the inner panel's 600.
    EXPECT_FLOAT_EQ(panel(root)->getPositionY(), 100);
}

TEST_F(TimelineTest, StoppingInsideAnEventIsSafe) {
    // The event at frame 0 removes the timeline from its node while the timeline is still in its
    // own step. Looping rules out that it simply ended by itself, and afterwards only the root is
    // read, since the timeline may be gone.
    timeline->setFrameEventCallFunc([this](const TimelineFrameEvent&) { root->stopAllActions(); });
    timeline->gotoFrameAndPlay(0, 60, true);
    runner.runFrames(3);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

TEST(TimelineParserTest, BadTracksAndKeysAreSkipped) {
    // Damage is contained at the smallest level: an unknown property or keys that are no list cost
    // the whole track, while a key with a bad value or no frame costs only itself. An event
    // without a name is dropped as well.
    auto data = TimelineParser::parse(nlohmann::json::parse(R"({
      "tracks": [
        {"node": "a", "property": "wobble", "keys": [{"frame": 1, "value": 1}]},
        {"node": "a", "property": "opacity", "keys": [{"frame": 5, "value": "x"}, {"value": 3},
                                                      {"frame": 9, "value": 7}, {"frame": 2, "value": 1}]},
        {"node": "a", "property": "position", "keys": "nope"}
      ],
      "events": [{"frame": 3}, {"frame": 12, "name": "go"}]
    })"));
    ASSERT_EQ(data->tracks.size(), 1u);
    ASSERT_EQ(data->tracks[0].keys.size(), 2u);
    EXPECT_EQ(data->tracks[0].keys[0].frame, 2) << "keys are sorted by frame";
    ASSERT_EQ(data->events.size(), 1u);
    // The last key is at 9 and the last event kept is at 12, so the larger one wins.
    EXPECT_EQ(data->duration, 12) << "without a duration the last key or event sets it";
}

}  // namespace
