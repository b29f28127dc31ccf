/*
 * Checks the popups a level scene hosts: the small ad, the no-video notice and the piggy bank.
 * Each test enters level 30, calls the level's own show, hide or button methods, and reads back
 * parent, z-order, visibility or open state, advancing the runner where a change takes time. The
 * small ad's isReady and showPlace are static and outlive a level scene, so the fixture saves them
 * before a test and restores them afterwards.
 */
#include <gtest/gtest.h>

#include "game/dialogs/LimitAdsNotice.h"
#include "game/level/LevelEndTest.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/PiggyBankLayer.h"

namespace levelendtest {
namespace {

// The small ad is a process-wide singleton: each test puts its statics back.
class LevelPopupHostingTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        savedReady = SmallAdNode::isReady;
        savedPlace = SmallAdNode::showPlace;
    }
    // The ad is stopped and detached before the base teardown runs. As a singleton it would
    // otherwise carry a running action, a refresh or an old parent into the next test.
    void TearDown() override {
        SmallAdNode* ad = SmallAdNode::getInstance();
        ad->stopAllActions();
        ad->stopRefresh();
        ad->removeFromParentAndCleanup(true);
        SmallAdNode::isReady = savedReady;
        SmallAdNode::showPlace = savedPlace;
        PiggyBankLayer::destroyInstance();
        LevelEndTest::TearDown();
    }
    // The ad sitting in the level HUD, as the booster bar puts it there.
    SmallAdNode* adInHud(eng::Vec2 at) {
        SmallAdNode* ad = SmallAdNode::getInstance();
        ad->setPosition(at);
        // Place 0 is the value hideSmallAdNode must bring back. The tests expect 3 while the ad
        // shows above a popup, and -1 while it is hidden there or on its way back.
        SmallAdNode::showPlace = 0;
        return ad;
    }

    bool savedReady = false;
    int savedPlace = -1;
};

TEST_F(LevelPopupHostingTest, TheSmallAdRisesAboveAPopupAndReturnsToTheHud) {
    UserData::getInstance()->setMaxLevelId(10);  // ads allowed
    SmallAdNode::isReady = true;
    enterLevel(30);
    SmallAdNode* ad = adInHud(eng::Vec2(290, 40));
    level->showSmallAdNode();
    EXPECT_EQ(ad->getParent(), level);
    EXPECT_EQ(ad->getLocalZOrder(), 20);
    EXPECT_EQ(SmallAdNode::showPlace, 3);
    EXPECT_TRUE(ad->isVisible());
    EXPECT_TRUE(ad->isRefreshing());
    // The ad is moved to its start position at once and then rises: from -480 to -270 is 210
    // units, finished within 0.3 seconds.
    EXPECT_FLOAT_EQ(ad->getPositionY(), -480);
    runner.advance(0.3);
    EXPECT_FLOAT_EQ(ad->getPositionY(), -270);

    level->hideSmallAdNode();
    // Hiding takes two steps. The place becomes -1 immediately and turns to 0 only after the exit
    // has run, when parent, scale and the position set by adInHud are checked too.
    EXPECT_EQ(SmallAdNode::showPlace, -1);
    runner.advance(0.2);
    EXPECT_EQ(SmallAdNode::showPlace, 0);
    EXPECT_NE(ad->getParent(), level);
    EXPECT_FLOAT_EQ(ad->getScale(), 0.75f);
    EXPECT_EQ(ad->getPosition(), eng::Vec2(290, 40));
    EXPECT_TRUE(ad->isVisible());
}

TEST_F(LevelPopupHostingTest, BesideThePlanetGiftTheAdGoesOverIt) {
    UserData::getInstance()->setMaxLevelId(10);
    SmallAdNode::isReady = true;
    enterLevel(30);
    eng::Node* gift = eng::Node::create();
    hud->addChild(gift);
    hud->planetGift = gift;
    level->showSmallAdNode();
    // With hud->planetGift set, the ad gets z-order 30 instead of the 20 seen in the plain case.
    EXPECT_EQ(SmallAdNode::getInstance()->getLocalZOrder(), 30);
}

TEST_F(LevelPopupHostingTest, WithAdsOffTheAdStaysHiddenAndStillGoesBackToTheHud) {
    for (bool removedByPurchase : {false, true}) {
        freshStore();
        UserData::getInstance()->setMaxLevelId(10);
        SmallAdNode::isReady = !removedByPurchase;  // not ready, or ready but ads bought away
        if (removedByPurchase) {
            setIntSetting("no_ad", 100);
            SmallAdNode::isReady = true;
        } else {
            SmallAdNode::isReady = false;
        }
        enterLevel(30);
        SmallAdNode* ad = adInHud(eng::Vec2(290, 40));
        level->showSmallAdNode();
        EXPECT_FALSE(ad->isVisible());
        EXPECT_EQ(SmallAdNode::showPlace, -1);
        // Even an ad that may not show is moved to the popup start position, so hideSmallAdNode
        // still has to bring it back to place 0 at scale 0.75.
        EXPECT_EQ(ad->getPosition(), eng::Vec2(0, -480));
        level->hideSmallAdNode();
        runner.advance(0.2);
        EXPECT_EQ(SmallAdNode::showPlace, 0) << removedByPurchase;
        EXPECT_FLOAT_EQ(ad->getScale(), 0.75f);
        EXPECT_FALSE(ad->isVisible());
    }
}

TEST_F(LevelPopupHostingTest, TheNoVideoNoticeIsBuiltOnceAndAgainAfterItsOk) {
    enterLevel(30);
    level->showLimitAdsLayer(0);
    LimitAdsNotice* first = level->limitAdsNotice;
    ASSERT_NE(first, nullptr);
    level->showLimitAdsLayer(0);
    EXPECT_EQ(level->limitAdsNotice, first);
    EXPECT_TRUE(level->isLimitAdsOpen());
    level->onBtnLimitAdsOk(nullptr, eng::Widget::TouchEventType::ENDED);
    level->onBtnLimitAdsOk(nullptr, eng::Widget::TouchEventType::ENDED);  // a second tap while it fades
    EXPECT_TRUE(level->isLimitAdsOpen());
    runner.advance(0.2);
    // The notice is still open 0.2 seconds after the taps and gone by 0.4. The level's pointer
    // must be null by then, since a non-null notice is reused, as the second show above proves.
    EXPECT_TRUE(level->isLimitAdsOpen());
    runner.advance(0.2);
    EXPECT_FALSE(level->isLimitAdsOpen());
    EXPECT_EQ(level->limitAdsNotice, nullptr);
    level->showLimitAdsLayer(0);
    EXPECT_NE(level->limitAdsNotice, nullptr);
}

TEST_F(LevelPopupHostingTest, TheFullPiggyBankShowsOncePerLevelScene) {
    UserData::getInstance()->setBiggyBankGoldNum(500);
    enterLevel(30);
    level->showPiggyBankFull();
    PiggyBankLayer* piggy = level->piggyBankLayer;
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->getParent(), level);
    EXPECT_EQ(piggy->getLocalZOrder(), 22);
    EXPECT_TRUE(piggy->isOpen());
    piggy->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    EXPECT_FALSE(piggy->isOpen());
    level->showPiggyBankFull();  // nothing more in this scene
    EXPECT_FALSE(piggy->isOpen());
    // The stored data is not reset here, so the bank opening again shows that the once-only rule
    // belongs to the level scene and not to the saved settings.
    enterLevel(30);
    level->showPiggyBankFull();
    EXPECT_TRUE(level->piggyBankLayer->isOpen());
}

}  // namespace
}  // namespace levelendtest
