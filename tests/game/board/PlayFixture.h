#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "LevelFixture.h"
#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/UserData.h"

namespace playtest {

// Writes down what the board reports, with the values a test asks about.
class RecordingListener : public BubbleLayerListener {
public:
    struct Panel {
        int score;
        float delay;
        eng::Vec2 position;
        bool dropBonus, lanternShot;
        int comboLevel;
        bool comboStep;
    };

    std::vector<std::string> calls;
    std::vector<Panel> panels;
    std::vector<GameOverType> gameOvers;
    std::vector<std::pair<int, bool>> shotCounts;
    std::vector<std::pair<eng::Vec2, float>> targetFlights;
    int score = 0, scoreCalls = 0, scoreWhileWon = 0;
    int targetCount = -1, pandasSaved = 0, winLayers = 0;
    bool canTouch = true;

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& call : calls) n += call == name;
        return n;
    }

    void onTargetCountChanged(int n) override {
        calls.push_back("targetCount");
        targetCount = n;
    }
    void onTargetAni(eng::Vec2 from, eng::Vec2, float delay) override {
        calls.push_back("targetAni");
        targetFlights.push_back({from, delay});
    }
    void onRemainingBubblesChanged(int shots, bool won) override {
        calls.push_back("shots");
        shotCounts.push_back({shots, won});
    }
    void onCharacterHappy(bool happy) override { calls.push_back(happy ? "happy" : "sad"); }
    void onRotationArrowState() override { calls.push_back("arrow"); }
    void onShowReadyGo() override { calls.push_back("readyGo"); }
    void onTargetPandaAni() override { calls.push_back("targetPanda"); }
    void onShowToolAni() override { calls.push_back("toolAni"); }
    void onLanternUsed(bool) override { calls.push_back("lantern"); }
    void onShowMovesPanel() override { calls.push_back("moves"); }
    void onLevelPassed(int) override { calls.push_back("passed"); }
    void onShowWinLayer() override {
        calls.push_back("win");
        ++winLayers;
    }
    void onShowGameOver(GameOverType type) override {
        calls.push_back("gameOver");
        gameOvers.push_back(type);
    }
    void onScoreChanged(int points, bool won) override {
        score += points;
        ++scoreCalls;
        if (won) scoreWhileWon += points;
    }
    void onPandaSaved() override {
        calls.push_back("saved");
        ++pandasSaved;
    }
    void onShowTipsGuide() override { calls.push_back("tips"); }
    void onSwapDone() override { calls.push_back("swap"); }
    void onShowScorePanel(int s, float delay, eng::Vec2 at, bool drop, bool lantern, int level, bool step) override {
        calls.push_back("scorePanel");
        panels.push_back({s, delay, at, drop, lantern, level, step});
    }
    void onToolStateAt(BubbleType, eng::Vec2, float) override { calls.push_back("toolState"); }
    void onLanternBarData(BubbleType, bool) override { calls.push_back("lanternBar"); }
    void onMoveToLanternBar(BubbleType, eng::Vec2) override { calls.push_back("toLanternBar"); }
    bool checkCanTouch() override { return canTouch; }
    void onColorCodeState() override { calls.push_back("colourCode"); }
    void onToolStateChanged() override { calls.push_back("toolChanged"); }
};

// The level scene as far as the board needs it: it holds the board, drives it like the level
// loop does (the drop step every 0.01 s, the pass check once a second) and records what the
// board asks of it.
class TestLevelScene : public eng::Layer, public BoardSceneHost {
public:
    std::vector<int> peopleStates;
    int parrotsUsed = 0, experience = 0;
    int levelPassed = 0, gameOverCalls = 0, almostThere = 0, catGuides = 0, addShotsHints = 0;
    int lanternChargeClears = 0;
    std::vector<int> seedsStates;
    std::vector<bool> feverEffects;
    std::vector<int> addedCounts;
    std::vector<BoardBooster> fired, inUseCleared;
    BubbleLayer* board = nullptr;

    bool init() override {
        if (!Layer::init()) return false;
        schedule([this](float dt) { tick(dt); }, 0.01f, "levelLoop");
        return true;
    }

    void setPeopleState(int state) override { peopleStates.push_back(state); }
    void setAimArrowAngle(const eng::Vec2&) override {}
    void startAimStance() override {}
    void playNormalAni() override {}
    void hideAimArrow() override {}
    void updateAimArrow(BubbleType, bool) override {}
    void playDropBallAni() override {}
    void gameOver(bool) override { ++gameOverCalls; }
    void onLevelPassed(int) override { ++levelPassed; }
    void showFeverEffect(bool big) override { feverEffects.push_back(big); }
    void showSmallAdNode() override {}
    bool isGuideOverlayUp() const override { return false; }
    bool isTips4GuideUp() const override { return false; }
    bool isColourBubbleGuideUp() const override { return false; }
    bool isBoosterTouchOn() const override { return false; }
    void clearBoosterTouch() override {}
    void advanceTips4Guide() override {}
    void tapColourBubbleButton() override {}
    void showAlmostTherePanel() override { ++almostThere; }
    void showCatGuideLayer() override { ++catGuides; }
    void showAddShotsHint() override { ++addShotsHints; }
    void showAddBubbleCount(int added) override { addedCounts.push_back(added); }
    void showRemainingCountChange(bool, float, const eng::Vec2&, const eng::Vec2&, float) override {}
    void addExperience(int points, BubbleType) override { experience += points; }
    void hideLanternLight() override {}
    void clearLanternCharges() override { ++lanternChargeClears; }
    void initCollectManLantern() override {}
    void setToolLanternUse(bool) override {}
    void setToolParrotUsed() override { ++parrotsUsed; }
    void boardBoosterFired(BoardBooster which) override { fired.push_back(which); }
    void clearBoosterInUse(BoardBooster which) override { inUseCleared.push_back(which); }
    void setCannonPosition(const eng::Vec2&) override {}
    void updateLoadingBarOrder(bool) override {}
    void hideFeverEffect() override {}
    void setSeedsState(int state) override { seedsStates.push_back(state); }

private:
    void tick(float dt) {
        BubbleLayer* b = nullptr;
        for (eng::Node* child : getChildren()) {
            if ((b = dynamic_cast<BubbleLayer*>(child))) break;
        }
        if (!b) return;
        b->updateOkDown(dt);
        elapsed_ += dt;
        if (elapsed_ >= 1) {
            b->updateCheckPass(elapsed_);
            elapsed_ = 0;
        }
    }
    float elapsed_ = 0;
};

// Boards from text grids (or the built-in levels) inside a test level scene, with a
// recording listener and a recording host, and shots fired at an angle.
class PlayFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        UserData::destroyInstance();
        eng::HostBridge::install(host);
        eng::Clock::setLocal(2026, 5, 17, 13, 45, 10);  // the board re-seeds its draws from the clock
        levelScene = eng::makeRef<TestLevelScene>();
        scene->addChild(levelScene);
    }
    void TearDown() override {
        table.reset();
        UserData::destroyInstance();
        BoardFixture::TearDown();
        eng::HostBridge::install(nullptr);
    }

    // Installs the level as level index `index` and builds its board; `shots` goes into the
    // level's help file.
    BubbleLayer* build(const LevelFixture& level, int index = 0, int shots = 30) {
        table.reset();  // an old table going away afterwards would put the built-in one back
        table = std::make_unique<FixtureTable>(std::map<int, LevelFixture>{{index, level}});
        helpFiles["vardel/help_" + std::to_string(index + 1) + ".xml"] = {{"remainCount", std::to_string(shots)}};
        return buildCurrent(index);
    }

    // Builds the board of level `index` of whatever table is installed.
    BubbleLayer* buildCurrent(int index) {
        setIntSetting("levelId", index);
        UserData::destroyInstance();
        board = BubbleLayer::create();
        if (!board) return nullptr;
        board->setListener(&listener);
        levelScene->addChild(board);
        return board;
    }

    // One frame; the clock moves with it, since the board seeds its colour draws from it.
    void frame() {
        runner.stepFrame();
        eng::Clock::advance(1.0 / 60);
    }

    // Steps frames until the board takes a shot, or `seconds` have passed.
    bool waitUntilReady(double seconds = 30) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (board->isReadyForShot()) return true;
            if (board->levelResult != BubbleLayer::LevelResult::Playing) return false;
            frame();
        }
        return board->isReadyForShot();
    }

    // The touch point that fires at `degrees` from straight up, positive to the right.
    static eng::Vec2 pointAt(float degrees) {
        float r = degrees / 57.29578f;
        return ShotConstants::kCannon + eng::Vec2(std::sin(r), std::cos(r)) * 300.0f;
    }

    // What the board predicts for a release at the point, computed as the release computes it.
    BubbleLayer::ShotPrediction predict(const eng::Vec2& point) const {
        return board->predictShot((point - board->readyBubble->getPosition()).normalized());
    }

    // Fires through the board's own firing operation and steps until the shot has landed.
    Bubble* fireAndLand(const eng::Vec2& point) {
        Bubble* shot = board->readyBubble;
        board->onTouch(point);
        for (int frames = 0; frames < 600 && (board->shotFlying || board->readyBubble == shot); ++frames) frame();
        return shot;
    }

    // A release point whose shot lands in the cell, searched over the firing range.
    bool aimInto(const GridCell& cell, eng::Vec2& point) const {
        for (float degrees = 0; degrees <= 64; degrees += 0.05f) {
            for (float sign : {1.0f, -1.0f}) {
                eng::Vec2 p = pointAt(sign * degrees);
                BubbleLayer::ShotPrediction shot = predict(p);
                if (shot.found && shot.cell == cell) {
                    point = p;
                    return true;
                }
            }
        }
        return false;
    }

    // Loads the colour and fires a shot that lands in the cell, once the board takes one.
    void shootInto(const GridCell& cell, BubbleType colour) {
        ASSERT_TRUE(waitUntilReady());
        board->setReadyBubbleType(colour);
        eng::Vec2 point;
        ASSERT_TRUE(aimInto(cell, point)) << "no release reaches (" << cell.row << ", " << cell.column << ")";
        fireAndLand(point);
    }

    // Steps frames until the shot's end-of-shot sequence has run and the board is ready again
    // or has a result.
    bool settle(double seconds = 20) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            bool finished = board->shotsFinished == board->shotsFired;
            if (finished && (board->isReadyForShot() || board->levelResult != BubbleLayer::LevelResult::Playing))
                return true;
            frame();
        }
        return false;
    }

    int hostMessages(int code) const {
        int n = 0;
        for (const eng::HostCall& call : host->calls()) {
            if (call.method.name == "vexilSendMessage" && !call.args.empty() && call.args[0] == eng::HostArg(code)) ++n;
        }
        return n;
    }

    std::unique_ptr<FixtureTable> table;
    std::shared_ptr<eng::RecordingHost> host = std::make_shared<eng::RecordingHost>();
    TestLevelScene* levelScene = nullptr;
    BubbleLayer* board = nullptr;
    RecordingListener listener;
};

}  // namespace playtest
