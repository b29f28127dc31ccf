/*
 * Checks what the rating dialog stores, sends and reports for each way of answering or closing it.
 * The fixture opens the dialog on a scene that counts its closing callbacks, presses a handler
 * directly, and compares the stored settings with the recorded host messages and statistics. The
 * answer takes effect at the press, while hiding the dialog and telling the scene follow within
 * 0.4 seconds, so tests advance the clock between the two. The last test runs the dialog inside a
 * real level and closes it with the back key.
 */
#include "game/dialogs/EvaluationLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/UserDefault.h"
#include "game/level/LevelEndTest.h"
#include "game/shop/ShopTestHost.h"

namespace levelendtest {
namespace {

// Stands in for the level scene and counts how often the dialog reports that it has closed.
class EvaluationHost : public shoptest::RecordingScene {
public:
    void onEvaluationClosed() override { ++closings; }
    int closings = 0;
};

class EvaluationLayerTest : public LevelEndTest {
protected:
    // Reuses sceneHost if there is one, so two calls put two dialogs on the same scene; a test
    // sets the pointer to null to get a new one. The recorded calls are cleared after the opening,
    // so later counts hold only what the answer sent.
    EvaluationLayer* open() {
        if (!sceneHost) {
            sceneHost = eng::makeRef<EvaluationHost>();
            scene->addChild(sceneHost);
        }
        EvaluationLayer* dialog = EvaluationLayer::create();
        EXPECT_NE(dialog, nullptr);
        sceneHost->addChild(dialog, 3);
        dialog->showEvaluation();
        runner.advance(1.5);
        host->clear();
        return dialog;
    }
    int statistics(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const eng::HostArgs& args : callsOf("sendStatistics")) n += std::get<std::string>(args.at(0)) == name;
        return n;
    }
    int count(int message) const {
        std::vector<int> all = messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    static bool enjoyed() { return eng::UserDefault::getInstance()->getBoolForKey("bEnjoy", false); }

    EvaluationHost* sceneHost = nullptr;
};

TEST_F(EvaluationLayerTest, EachAnswerIsCountedByItsOwnRule) {
    using Press = void (EvaluationLayer::*)(eng::Ref*, eng::Widget::TouchEventType);
    struct Case {
        Press press;
        bool enjoyed;
        int rated;  // message 30
        int goodTimes;
        const char* statistic;
    };
    // Four stars only mark the dialog as enjoyed, five stars also send message 30 and raise
    // enjoyGoodTimes, and closing leaves the mark unset. Every row expects its statistic once
    // although the handler is called twice.
    for (const Case& c : {Case{&EvaluationLayer::onBtnStar4Touch, true, 0, 0, "rate_1_4star_taped"},
                          Case{&EvaluationLayer::onBtnStar5Touch, true, 1, 1, "rate_5star_taped"},
                          Case{&EvaluationLayer::onBtnCloseEvaluationTouch, false, 0, 0, "rate_close_taped"}}) {
        freshStore();
        sceneHost = nullptr;
        EvaluationLayer* dialog = open();
        (dialog->*c.press)(nullptr, eng::Widget::TouchEventType::ENDED);
        (dialog->*c.press)(nullptr, eng::Widget::TouchEventType::ENDED);  // a double tap
        EXPECT_EQ(enjoyed(), c.enjoyed) << c.statistic;
        EXPECT_EQ(count(30), c.rated) << c.statistic;
        EXPECT_EQ(getIntSetting("enjoyGoodTimes", 0), c.goodTimes) << c.statistic;
        EXPECT_EQ(statistics(c.statistic), 1) << c.statistic;
        EXPECT_FALSE(dialog->getCloseButton()->isEnabled());
        // The buttons are already locked here, but the scene hears of the closing only after the
        // 0.4 seconds below.
        EXPECT_EQ(sceneHost->closings, 0);
        runner.advance(0.4);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(sceneHost->closings, 1) << c.statistic;
    }
}

TEST_F(EvaluationLayerTest, FiveStarsInTwoDialogsCountTwice) {
    open()->onBtnStar5Touch(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    // The guard against double taps belongs to one dialog, so a new dialog counts again and the
    // stored total reaches 2.
    open()->onBtnStar5Touch(nullptr, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(getIntSetting("enjoyGoodTimes", 0), 2);
}

TEST_F(EvaluationLayerTest, TheFunnelStatisticGoesOnceAndOnlyAtHighestLevelThree) {
    for (int highest : {2, 3, 4}) {
        freshStore();
        sceneHost = nullptr;
        UserData::getInstance()->setMaxLevelId(highest);
        host->clear();
        // open() is no use here: it clears the recorded calls after showing, and the statistic is
        // sent while showing.
        EvaluationLayer* dialog = EvaluationLayer::create();
        scene->addChild(dialog);
        dialog->showEvaluation();
        dialog->showEvaluation();
        EXPECT_EQ(statistics("p16"), highest == 3 ? 1 : 0) << highest;
    }
}

TEST_F(EvaluationLayerTest, InALevelTheBackKeyClosesItOnceAndTheSceneRemovesIt) {
    enterLevel(30);
    // Advances in steps of 0.1 seconds until the level runs, giving up after 30 seconds so that a
    // stuck level fails the next assertion instead of hanging.
    for (float t = 0; t < 30 && !level->levelRunning; t += 0.1f) runner.advance(0.1f);
    ASSERT_TRUE(level->levelRunning);
    runner.advance(2.5);  // the back key waits for the ready-go intro
    level->showEvaluationLayer();
    ASSERT_NE(level->evaluationLayer, nullptr);
    EXPECT_EQ(level->evaluationLayer->getLocalZOrder(), 3);
    runner.advance(1.5);
    host->clear();
    level->onBackKey(eng::KeyCode::Back, nullptr);
    level->onBackKey(eng::KeyCode::Back, nullptr);  // while it closes: nothing more
    EXPECT_EQ(statistics("rate_close_taped"), 1);
    EXPECT_FALSE(level->isSettingOpen());
    runner.advance(0.4);
    EXPECT_EQ(level->evaluationLayer, nullptr);
    EXPECT_FALSE(level->evaluationOpen);
    EXPECT_FALSE(enjoyed()) << "closing is no answer";
}

}  // namespace
}  // namespace levelendtest
