/*
 * Drives a PropLayer through its score, seed, star bar and popup calls and reads its public fields
 * back. UpdateScoreNum gives the star bar a target percent; stepStarBar then moves the bar and
 * shows the star icons, so a test has to step the bar before it counts stars. Popups run on scene
 * time instead and need runner.advance before their score or sound can be seen. Stored stars and
 * the total score are read from the UserData singleton.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "LevelSceneFixture.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/UserData.h"

namespace level_test {
namespace {

// A HUD of its own, for level 1 (star scores 590, 3000, 11000).
class PropLayerScoreTest : public LevelSceneFixture {
protected:
    // The reader is set on the class, not on a HUD, so one put in by a test would outlive it and
    // feed the next test's level file.
    void TearDown() override {
        LevelHelpFile::setReader(nullptr);
        LevelSceneFixture::TearDown();
    }
    PropLayer* makeHud() {
        PropLayer* hud = PropLayer::create();
        scene->addChild(hud);
        return hud;
    }
    int played(const std::string& file) const {
        std::vector<std::string> all = effectsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), file));
    }
    static int starsShown(PropLayer* hud) {
        int n = 0;
        for (eng::Node* icon : hud->starIcons) n += icon->isVisible();
        return n;
    }
};

TEST_F(PropLayerScoreTest, SeedsFollowTheFeverAndTheDoubleSeedsVideo) {
    struct Case {
        int fever;
        bool doubleVideo, levelWon;
        int seeds;
    };
    // The gain is 3 seeds per fever step, or 5 per step when the level is won: fever 3 gives 9 and
    // 15. The video lifts fever 1 from 3 to 6 but leaves fever 3 at 9, so it does not simply
    // double the result.
    const Case cases[] = {
        {1, false, false, 3}, {2, false, false, 6}, {3, false, false, 9}, {1, true, false, 6},
        {3, true, false, 9},  {1, false, true, 5},  {2, false, true, 10}, {3, false, true, 15},
    };
    PropLayer* hud = makeHud();
    for (const Case& c : cases) {
        hud->seeds = 0;
        hud->doubleSeedsVideo = c.doubleVideo;
        hud->setSeedsState(c.fever);
        hud->UpdateScoreNum(10, c.levelWon);
        EXPECT_EQ(hud->seeds, c.seeds) << "fever " << c.fever << " video " << c.doubleVideo << " won " << c.levelWon;
        EXPECT_EQ(hud->seedsText->getString(), std::to_string(c.seeds));
    }
}

TEST_F(PropLayerScoreTest, AWonLevelSetsTheStarsFromTheScoreAndKeepsTheBestStored) {
    struct Case {
        int score;
        int stored;
        int stars, storedAfter;
    };
    // An exact hit counts: 3000 gives two stars and 11000 three, while 500 stays under 590 and
    // gives none. In the last row 600 earns one star but the stored 3 stays, so a worse replay
    // lowers nothing.
    const Case cases[] = {
        {500, 0, 0, 0}, {600, 0, 1, 1}, {3000, 0, 2, 2}, {11000, 0, 3, 3}, {20000, 1, 3, 3}, {600, 3, 1, 3},
    };
    for (const Case& c : cases) {
        freshStore();
        UserData::getInstance()->setLevelStarCount(c.stored, 0);
        PropLayer* hud = makeHud();
        hud->UpdateScoreNum(c.score, true);
        EXPECT_EQ(hud->stars, c.stars) << c.score;
        EXPECT_EQ(UserData::getInstance()->getLevelStarCount(0), c.storedAfter) << c.score;
        // 20000 / 110 would be 181 percent; the target is capped at a full bar.
        EXPECT_LE(hud->starTargetPercent, 100);
        hud->removeFromParent();
    }
}

TEST_F(PropLayerScoreTest, TheDailyChallengeStoresNoStars) {
    setBoolSetting("bDailychallenge", true);
    PropLayer* hud = makeHud();
    // Written by hand after the HUD is built, so the three stars at 11000 do not depend on the
    // scores loaded for a daily challenge.
    hud->star1Score = 590, hud->star2Score = 3000, hud->star3Score = 11000;
    hud->UpdateScoreNum(11000, true);
    EXPECT_EQ(hud->stars, 3);
    EXPECT_EQ(UserData::getInstance()->getLevelStarCount(0), 0);
}

TEST_F(PropLayerScoreTest, TheBarAwardsEachStarOnceInOrderOnePerStep) {
    PropLayer* hud = makeHud();
    hud->UpdateScoreNum(3000, false);
    EXPECT_NEAR(hud->starTargetPercent, 27.27f, 0.01f);
    int steps = 0;
    while (starsShown(hud) == 0 && steps < 1000) {
        hud->stepStarBar();
        ++steps;
    }
    // The star appears on the step that passes 5.36, so the bar may stand up to one step beyond
    // it. Taking off 0.3 with a tolerance of 0.31 accepts a bar from about 5.35 to 5.97.
    EXPECT_NEAR(hud->starProgress->getPercent() - 0.3f, 590.0f / 110, 0.31f) << "the first star at 5.36 percent";
    for (int i = 0; i < 200; ++i) hud->stepStarBar();
    EXPECT_EQ(starsShown(hud), 1) << "the bar stops at the score: exactly on the second threshold is not past it";
    EXPECT_LE(hud->starProgress->getPercent(), 27.27f + 0.31f);
    hud->UpdateScoreNum(20000, false);
    for (int i = 0; i < 400; ++i) hud->stepStarBar();
    EXPECT_EQ(starsShown(hud), 3);
    EXPECT_EQ(played("dh_act_graduate.ogg"), 3);
    EXPECT_FALSE(hud->starBarGlow->isVisible()) << "a full bar drops its glow";

    // Two thresholds behind the bar at once: one star now, the next on the next step.
    PropLayer* second = makeHud();
    second->starTargetPercent = 100;
    second->starProgress->setPercent(50);
    second->stepStarBar();
    EXPECT_EQ(starsShown(second), 1);
    second->stepStarBar();
    EXPECT_EQ(starsShown(second), 2);
}

TEST_F(PropLayerScoreTest, TheStarLevelComesFromTheBarAndEachMarkOnce) {
    PropLayer* hud = makeHud();
    // 30 percent is past the second mark at 27.27 and short of the third at 100. Once star 2 is
    // taken, the calls fall back to 1 and keep returning it.
    hud->starProgress->setPercent(30);
    EXPECT_EQ(hud->updateStarLevel(), 2);
    EXPECT_EQ(hud->updateStarLevel(), 1) << "star 2 already counted; the bar still passes star 1";
    EXPECT_EQ(hud->updateStarLevel(), 1);
    hud->starProgress->setPercent(100);
    EXPECT_EQ(hud->updateStarLevel(), 3);
}

TEST_F(PropLayerScoreTest, ALevelFileWithoutStarScoresDividesByNothing) {
    // The empty optional stands for a level file that yields no dictionary. It has to be set
    // before makeHud, as the star scores are taken while the HUD is built.
    LevelHelpFile::setReader([](const std::string&) { return std::optional<LevelHelpFile::Dictionary>(); });
    PropLayer* hud = makeHud();
    EXPECT_EQ(hud->star3Score, 0);
    for (eng::Node* tick : hud->starTicks) {
        EXPECT_FLOAT_EQ(tick->getPositionX(), static_cast<float>(hud->starBarWidth));
    }
    for (int i = 0; i < 100; ++i) hud->stepStarBar();
    EXPECT_EQ(starsShown(hud), 0) << "no star before any score";
    hud->UpdateScoreNum(120, true);
    EXPECT_TRUE(std::isfinite(hud->starTargetPercent));
    EXPECT_EQ(hud->starTargetPercent, 100);
    EXPECT_EQ(hud->stars, 3);
    for (int i = 0; i < 400; ++i) hud->stepStarBar();
    EXPECT_EQ(starsShown(hud), 3);
}

TEST_F(PropLayerScoreTest, EachPopupCreditsTheScoreItStartedWith) {
    PropLayer* hud = makeHud();
    // The second popup starts while the first is still flying. Were the amount kept in one shared
    // field, both landings would add 200 and give 400; a total of 300 shows that each flight holds
    // its own.
    hud->showScorePopup(100, 0, eng::Vec2(300, 700), false, false, 1, false);
    runner.advance(0.5f);
    hud->showScorePopup(200, 0, eng::Vec2(300, 700), false, false, 2, false);
    EXPECT_EQ(UserData::getInstance()->getScore(), 0) << "nothing counts before a popup lands";
    runner.advance(2);
    EXPECT_EQ(UserData::getInstance()->getScore(), 300);
    EXPECT_EQ(hud->scoreLabel->getString(), "00300");
}

TEST_F(PropLayerScoreTest, PopupsStayOnScreenAndTakeTheirTextAndSound) {
    struct Case {
        float x;
        bool bonus, praise;
        int combo;
        bool milestone;
        float shownX;
        const char* sound;
    };
    // A score popup is held between x 50 and 670, so 20 moves to 50 and 700 to 670, while the
    // bonus popup keeps its 20. Combo 0 still has a sound when the bonus or praise flag is set;
    // the last row has neither and stays silent.
    const Case cases[] = {
        {20, false, false, 3, false, 50, "dh_com_grandma.wav"},
        {700, false, false, 3, false, 670, "dh_see_chant.wav"},
        {20, true, false, 0, false, 20, "dh_hel_jealous.wav"},
        {300, false, true, 0, true, 300, "dh_con_sure.wav"},
        {300, false, false, 1, false, 300, "dh_com_grandma.wav"},
        {300, false, false, 5, true, 300, "dh_sch_debugger.ogg"},
        {300, false, false, 0, true, 300, nullptr},
    };
    PropLayer* hud = makeHud();
    for (const Case& c : cases) {
        audio->clearRequests();
        hud->showScorePopup(10, 0, eng::Vec2(c.x, 700), c.bonus, c.praise, c.combo, c.milestone);
        eng::Node* popup = c.bonus ? hud->bonusPopup : hud->scorePopup;
        EXPECT_FLOAT_EQ(popup->getPositionX(), c.shownX) << c.x;
        runner.advance(0.3f);
        std::vector<std::string> sounds = effectsPlayed();
        if (c.sound) {
            EXPECT_EQ(sounds, (std::vector<std::string>{c.sound})) << c.x << " combo " << c.combo;
        } else {
            EXPECT_TRUE(sounds.empty()) << "combo 0 has no sound";
        }
        runner.advance(1.5f);
    }
}

TEST_F(PropLayerScoreTest, AComboPopupShowsItsComboText) {
    PropLayer* hud = makeHud();
    hud->showScorePopup(10, 0, eng::Vec2(300, 700), false, false, 8, true);
    EXPECT_EQ(hud->scorePopupText->getString(), "Unbelievable");
    EXPECT_TRUE(hud->scorePopupText->isVisible());
    hud->showScorePopup(10, 0, eng::Vec2(300, 700), false, false, 3, false);
    EXPECT_EQ(hud->scorePopupText->getString(), "Great");
    EXPECT_FALSE(hud->scorePopupText->isVisible()) << "a plain popup flies its number only";
}

}  // namespace
}  // namespace level_test
