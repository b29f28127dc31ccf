#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Sprite3D.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/Settings.h"
#include "game/dialogs/DialogTest.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/HardLevels.h"

namespace dialogtest {
namespace {

constexpr const char* kUnlockKeys[] = {"bOpenDeleteFiveBubble", "bOpenSparklingBlast", "bOpenFireball", "bOpenLightning",
                                       "bOpenAdd3Bubbles"};

// The level-won screen's booster-unlock popup and star gold, on a level scene of its own.
class GamePassLayerExtrasTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        for (const char* key : kUnlockKeys) setBoolSetting(key, false);
        setBoolSetting("bDailychallenge", false);
        setBoolSetting("biggyBankOpen", false);
    }
    GamePassLayer* showWin(int wonIndex, int stars = 3) {
        if (!level) {
            level = addHost<FakeLevel>();
        }
        GamePassLayer* pass = GamePassLayer::getInstance();
        pass->removeFromParentAndCleanup(false);
        pass->InitActAction();
        pass->setHostScene(level);
        level->addChild(pass, 2);
        pass->show(wonIndex, stars, 40, false, 3);
        return pass;
    }
    int played(const std::string& file) const {
        const std::vector<std::string> all = effectsPlayed();
        return int(std::count(all.begin(), all.end(), file));
    }
    FakeLevel* level = nullptr;
};

using P = GamePassLayer;

// Which boosters a win unlocks, whether the popup opens and which icon it shows, over the
// won level's index, the keys already set and the daily challenge.
TEST_F(GamePassLayerExtrasTest, TheUnlockAndIconTables) {
    struct Case {
        int index;
        std::vector<const char*> keysBefore;
        bool daily;
        std::vector<P::NewUnlock> newOnes;
        bool popup;
        int icon;
    };
    const std::vector<Case> cases = {
        {5, {}, false, {}, false, P::kNoIcon},
        {10, {}, false, {}, true, P::kIconColorBubble},
        {15, {}, false, {}, true, P::kIconSuperSwap},
        {17, {}, false, {P::kNewFireball}, true, P::kIconFireball},
        {17, {"bOpenFireball"}, false, {}, true, P::kNoIcon},  // the title and subtitle only
        {18, {}, false, {P::kNewFireball}, true, P::kIconFireball},  // lightning waits a win
        {18, {"bOpenFireball"}, false, {P::kNewLightning}, true, P::kIconLightning},
        {20, {"bOpenFireball", "bOpenLightning"}, false, {}, true, P::kIconParrot},
        {22, {"bOpenFireball", "bOpenLightning"}, false, {P::kNewAddBubbles}, true, P::kIconAddBubbles},
        {24, {"bOpenFireball", "bOpenLightning", "bOpenAdd3Bubbles"}, false, {P::kNewSparklingBlast}, true,
         P::kIconSparklingBlast},
        {30, {}, false, {P::kNewDeleteFive, P::kNewSparklingBlast, P::kNewFireball}, true, P::kIconDeleteFive},
        {70, {}, false, {}, true, P::kIconBadBoon},
        {90, {}, false, {}, true, P::kIconDeath},
        {40, {"bOpenFireball", "bOpenLightning", "bOpenAdd3Bubbles", "bOpenSparklingBlast", "bOpenDeleteFiveBubble"},
         false, {}, false, P::kNoIcon},
        {10, {}, true, {}, false, P::kNoIcon},
        {30, {}, true, {}, false, P::kNoIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " daily " << c.daily << " keys " << c.keysBefore.size());
        for (const char* key : kUnlockKeys) setBoolSetting(key, false);
        for (const char* key : c.keysBefore) setBoolSetting(key, true);
        setBoolSetting("bDailychallenge", c.daily);
        GamePassLayer* pass = showWin(c.index);
        for (int u = 0; u < P::kNewUnlockCount; ++u) {
            const bool expected = std::find(c.newOnes.begin(), c.newOnes.end(), u) != c.newOnes.end();
            EXPECT_EQ(pass->isNewUnlock(P::NewUnlock(u)), expected) << "unlock " << u;
            if (expected) { EXPECT_TRUE(getBoolSetting(kUnlockKeys[u], 0)); }
        }
        EXPECT_EQ(pass->isUnlockPending(), c.popup);
        EXPECT_EQ(pass->getUnlockPopup(), nullptr);  // not before the count-ups
        runner.advance(0.75);
        ASSERT_EQ(pass->getUnlockPopup() != nullptr, c.popup);
        if (c.popup) {
            EXPECT_EQ(pass->getShownUnlockIcon(), c.icon);
            pass->removeBoostersUnlockedLayer();
        }
    }
    setBoolSetting("bDailychallenge", false);
}

// Level 11 gives a colour bubble on each win, two more for a video that is reported watched,
// none for a video that is not.
TEST_F(GamePassLayerExtrasTest, LevelElevenGivesOneEachWinAndTwoMoreOnlyForAWatchedVideo) {
    videoReady();
    UserData* user = UserData::getInstance();
    user->setColorBubble(0);
    for (int win = 1; win <= 2; ++win) {
        GamePassLayer* pass = showWin(10);
        runner.advance(0.75);
        ASSERT_NE(pass->getUnlockPopup(), nullptr);
        EXPECT_EQ(user->getColorBubble(), win);
        runner.advance(1);
        EXPECT_TRUE(pass->getUnlockCloseButton()->isVisible());  // shown when the opening ends
        EXPECT_TRUE(pass->getUnlockVideoGroup()->isVisible());
        press(pass, &GamePassLayer::onBtnUnlockOkTouch, pass->getUnlockOkButton());
        runner.advance(0.4);
        EXPECT_EQ(pass->getUnlockPopup(), nullptr);
    }

    GamePassLayer* pass = showWin(10);
    runner.advance(1.8);
    host->clear();
    press(pass, &GamePassLayer::onBtnUnlockVideoTouch, pass->getUnlockVideoButton());
    EXPECT_EQ(user->getColorBubble(), 3);  // nothing yet at the press
    EXPECT_TRUE(pass->isUnlockVideoPending());
    runner.advance(0.4);
    EXPECT_EQ(pass->getUnlockPopup(), nullptr);
    notifyVideoWatched();
    pass->runTime();
    EXPECT_EQ(user->getColorBubble(), 5);
    pass->runTime();
    EXPECT_EQ(user->getColorBubble(), 5);

    pass = showWin(10);  // the next win: a video asked for and never reported pays nothing
    runner.advance(1.8);
    press(pass, &GamePassLayer::onBtnUnlockVideoTouch, pass->getUnlockVideoButton());
    EXPECT_EQ(user->getColorBubble(), 6);
    showWin(20);  // re-armed for another win: the old request is forgotten
    notifyVideoWatched();
    GamePassLayer::getInstance()->runTime();
    EXPECT_EQ(user->getColorBubble(), 6);
}

// Elsewhere the video would pay nothing, so it is not offered; without a video the notice
// opens and the popup stays.
TEST_F(GamePassLayerExtrasTest, OnlyTheGiftLevelsOfferTheVideoAndNoVideoOpensTheNotice) {
    setBoolSetting("bOpenFireball", false);
    GamePassLayer* pass = showWin(17);
    runner.advance(1.8);
    ASSERT_NE(pass->getUnlockPopup(), nullptr);
    EXPECT_TRUE(pass->getUnlockCloseButton()->isVisible());
    EXPECT_FALSE(pass->getUnlockVideoGroup()->isVisible());
    pass->removeBoostersUnlockedLayer();

    notifyVideoStatus(0);
    pass = showWin(15);
    runner.advance(1.8);
    const int swaps = UserData::getInstance()->getSuperSwapCount();
    press(pass, &GamePassLayer::onBtnUnlockVideoTouch, pass->getUnlockVideoButton());
    EXPECT_EQ(level->noVideoNotices, std::vector<int>{0});
    EXPECT_NE(pass->getUnlockPopup(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), swaps);
    press(pass, &GamePassLayer::onBtnNextTouch, pass->getNextButton());  // next removes it at once
    EXPECT_EQ(pass->getUnlockPopup(), nullptr);
}

// A bank at 490 takes three stars' gold: 500 stored at once, the reveal half a second later,
// the first coin lands with its sound, the others bounce off, and both notices come with the
// last coin.
TEST_F(GamePassLayerExtrasTest, ABankAt490FillsTo500WithBothNoticesAtTheLastCoin) {
    setBoolSetting("sound", true);
    setBoolSetting("biggyBankOpen", true);
    setBoolSetting("piggy_bank_full_showen", false);
    setBoolSetting("piggy_bank_full_first", false);
    setIntSetting("collectGoldPos", 0);
    UserData::getInstance()->setBiggyBankGoldNum(490);
    const int normal = 40;
    ASSERT_FALSE(isHardLevel(normal));
    GamePassLayer* pass = showWin(normal);
    EXPECT_EQ(UserData::getInstance()->getBiggyBankGoldNum(), 500);
    EXPECT_FLOAT_EQ(pass->getRevealDelay(), 3.5f);  // 3.0 with flying gold, + 0.5 for a full bank
    EXPECT_EQ(getIntSetting("collectGoldPos", 0), normal + 1);
    EXPECT_EQ(pass->getBankCoins(), 490);
    audio->clearRequests();
    runner.advance(2.05);  // the first coin lands (1.2 + 0.8 s)
    EXPECT_EQ(pass->getBankCoins(), 500);
    EXPECT_EQ(played("dh_wid_toronto.ogg"), 1);
    EXPECT_EQ(level->piggyBankFullNotices, 0);
    runner.advance(1.2);  // the last coin lands (2.3 + 0.8 s)
    EXPECT_EQ(played("PiggyBankGold.ogg"), 2);
    EXPECT_EQ(level->piggyBankFullNotices, 2);
    EXPECT_TRUE(getBoolSetting("piggy_bank_full_showen", 0));
    EXPECT_TRUE(getBoolSetting("piggy_bank_full_first", 0));
}

// A level won before (below "collectGoldPos") flies no coin and leaves the label, yet the
// bank still grows; a hard level pays more.
TEST_F(GamePassLayerExtrasTest, AReplayBelowCollectGoldPosStillFillsTheBankWithoutCoins) {
    setBoolSetting("biggyBankOpen", true);
    setIntSetting("collectGoldPos", 50);
    UserData::getInstance()->setBiggyBankGoldNum(100);
    GamePassLayer* pass = showWin(40, 2);
    EXPECT_EQ(UserData::getInstance()->getBiggyBankGoldNum(), 130);
    EXPECT_FLOAT_EQ(pass->getRevealDelay(), 1.5f);
    runner.advance(4);
    EXPECT_EQ(pass->getBankCoins(), 100);
    EXPECT_FALSE(pass->getCoin(1)->isVisible());
    EXPECT_EQ(getIntSetting("collectGoldPos", 0), 50);

    int hard = 0;
    while (!isHardLevel(hard)) ++hard;
    setIntSetting("collectGoldPos", 0);
    showWin(hard, 1);
    EXPECT_EQ(UserData::getInstance()->getBiggyBankGoldNum(), 150);  // 20 for a hard level's star

    setBoolSetting("biggyBankOpen", false);
    showWin(hard + 1, 3);
    EXPECT_EQ(UserData::getInstance()->getBiggyBankGoldNum(), 150);
}

}  // namespace
}  // namespace dialogtest
