/*
 * Checks the jackpot board from its prize rules up to complete drops. A drop takes a free drop or
 * 35 coins, then ends with a contact inside a slot rectangle, a fall through the hole, or a
 * time-out that returns its cost. Most scene tests place the ball by hand and call handleContact()
 * themselves, so the result does not hang on the physics; the last ones let the ball move freely.
 * Others cover coins, gifts and popups that arrive while the scene is showing. Balances, free
 * drops and lives are read back from UserData and the settings.
 */
#include "game/shop/GameJackpotScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "game/common/GameEngineTest.h"
#include "engine/ui/Text.h"
#include "game/shop/CoinsBonusPopup.h"
#include "game/common/GameLayout.h"
#include "game/common/Localization.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/shop/BonusDraw.h"
#include "game/shop/CoinsData.h"
#include "game/shop/JackpotPrizes.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

TEST(JackpotPrizes, EachRectangleHoldsItsSlotAndTheHoleHasNone) {
    for (int slot = 0; slot < jackpot::kSlots; ++slot) {
        // The hole is detected by the ball's height and not by a rectangle, so it has no entry to
        // compare.
        if (slot == jackpot::kHoleSlot) continue;
        const jackpot::SlotRect r = jackpot::slotRect(slot);
        EXPECT_EQ(jackpot::slotAt(r.x, r.y), slot);  // bounds included
        EXPECT_EQ(jackpot::slotAt(r.x + r.width, r.y + r.height), slot);
        EXPECT_EQ(jackpot::slotAt(r.x + 20, r.y + 20), slot);
    }
    EXPECT_EQ(jackpot::slotAt(364, 400), -1);  // between slots 3 and 5: the hole's place
    EXPECT_EQ(jackpot::slotAt(100, 100), -1);
    EXPECT_EQ(jackpot::slotAt(174, 536), -1);
}

TEST(JackpotPrizes, TheBallFallsSlowlyOnlyWhileTheCupRunsToTheHole) {
    struct Case {
        float cup, lastCup, seconds;
    };
    // The slow 0.64 s fall needs a cup that is both near the hole and moving towards it. At 0 it
    // is slow coming from -5 but quick coming from 5; at 100 the directions are reversed. At -30
    // and 140 the cup is too far away, so even an approaching one gives 0.3 s.
    for (const Case& c : {Case{0, -5, 0.64f}, Case{0, 5, 0.3f}, Case{-30, -35, 0.3f}, Case{100, 105, 0.64f},
                          Case{100, 95, 0.3f}, Case{140, 145, 0.3f}, Case{45, 44, 0.64f}, Case{65, 66, 0.64f}}) {
        EXPECT_FLOAT_EQ(jackpot::holeFallSeconds(c.cup, c.lastCup), c.seconds) << c.cup << " from " << c.lastCup;
    }
}

TEST(JackpotPrizes, BoosterRollsGiveOneOfTenWithTheirPictures) {
    const int images[10] = {5, 4, 6, 11, 12, 13, 14, 15, 16, 17};
    // The pictures do not follow the roll number in a simple way (roll 0 shows 5, roll 1 shows 4),
    // so the whole table is spelled out. It must have an entry for every booster kind.
    for (int roll = 0; roll < jackpot::kBoosterKinds; ++roll) EXPECT_EQ(jackpot::boosterImage(roll), images[roll]);
    EXPECT_STREQ(jackpot::boosterKey(0), "colorBubble");
    EXPECT_STREQ(jackpot::boosterKey(9), "fireballBubbleCount");
}

class GameJackpotSceneTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        // Kept so that TearDown() can undo the search path added on the next line.
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath("res");
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        initLanguageStrings();
    }
    void TearDown() override {
        // A test may have installed a fixed draw; left in place, it would decide the booster rolls
        // of later tests too.
        bonus_draw::setSource(nullptr);
        StoreCoinsLayer::destroyInstance();
        PiggyBankSuccessLayer::destroyInstance();
        // CoinsData is taken off its parent but not destroyed, so it does not stay tied to a scene
        // that is going away.
        CoinsData::getInstance()->removeFromParentAndCleanup(false);
        gameType = 0;
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        GameEngineTest::TearDown();
    }
    // Replaces the running scene and steps one frame so that the change takes effect, then looks
    // for the jackpot layer among the new scene's children. If there is none it records a failure
    // and returns null without stopping the test, so a caller that needs the pointer must check
    // it.
    GameJackpotScene* enter() {
        eng::Scene* next = GameJackpotScene::createScene();
        eng::Director::getInstance()->replaceScene(next);
        runner.stepFrame();
        for (eng::Node* child : next->getChildren()) {
            if (auto* jackpot = dynamic_cast<GameJackpotScene*>(child)) return jackpot;
        }
        ADD_FAILURE() << "no jackpot scene";
        return nullptr;
    }
    void drop(GameJackpotScene* j) {
        j->onBtnDrop(nullptr, eng::Widget::TouchEventType::ENDED);
        // The tap does not release the ball at once. This wait covers the delay, so the drop is
        // charged and running when the helper returns.
        runner.advance(0.35);
    }
    // The ball held still at a point of the board, as if it had come to rest there.
    void holdBallAt(GameJackpotScene* j, eng::Vec2 boardPoint) {
        eng::PhysicsBody* body = eng::PhysicsBody::of(j->getBall());
        body->setGravityEnabled(false);
        // Without gravity and speed the ball stays where it is put until a test switches gravity
        // back on.
        body->setVelocity(eng::Vec2::ZERO);
        j->getBall()->setPosition(boardPoint);
        // Gives the scene one update with the new position; the hole check, for one, notices the
        // ball during this frame.
        runner.stepFrame();
    }
    // Slot rectangles are in world coordinates while the ball's position belongs to the board, so
    // a slot point must pass through here before holdBallAt().
    eng::Vec2 boardPointOf(GameJackpotScene* j, float worldX, float worldY) {
        return j->getBoard()->convertToNodeSpace(eng::Vec2(worldX, worldY));
    }
    int coins() const { return UserData::getInstance()->getGoldCount(); }

    std::vector<std::string> savedPaths;
};

TEST_F(GameJackpotSceneTest, TheFirstVisitHasTwoFreeDropsThenEachCostsThirtyFive) {
    // Chosen so that one paid drop succeeds and the next cannot: 69 - 35 = 34, one coin short of
    // another.
    UserData::getInstance()->setGoldCount(69);
    GameJackpotScene* j = enter();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(gameType, 6);
    EXPECT_TRUE(j->getFreeGroup()->isVisible());
    drop(j);
    EXPECT_EQ(getIntSetting("dropFreeCount", -1), 1);
    EXPECT_TRUE(j->getFreeGroup()->isVisible());
    EXPECT_FALSE(j->getBackButton()->isEnabled()) << "no leaving while the ball falls";
    // Ends the current drop; without it the next tap would come while a drop is still running.
    j->resetBall();
    drop(j);
    EXPECT_EQ(getIntSetting("dropFreeCount", -1), 0);
    EXPECT_TRUE(j->getPaidGroup()->isVisible());
    EXPECT_FALSE(j->getFreeGroup()->isVisible());
    j->resetBall();
    drop(j);
    EXPECT_EQ(coins(), 34);
    j->resetBall();
    drop(j);  // 34 coins: the store opens and nothing is charged
    EXPECT_EQ(coins(), 34);
    ASSERT_NE(j->getStoreCoinsLayer(), nullptr);
    EXPECT_TRUE(j->getStoreCoinsLayer()->isVisible());
    EXPECT_FALSE(j->isDropRunning());
}

TEST_F(GameJackpotSceneTest, ATapWhileAReleaseIsPendingDoesNothing) {
    setIntSetting("dropFreeCount", 0);
    UserData::getInstance()->setGoldCount(100);
    GameJackpotScene* j = enter();
    j->onBtnDrop(nullptr, eng::Widget::TouchEventType::ENDED);
    // Comes before the first tap has released the ball. A second charge would leave 30 coins
    // instead of 65.
    j->onBtnDrop(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.35);
    EXPECT_EQ(coins(), 65) << "one release, one charge";
}

TEST_F(GameJackpotSceneTest, AContactInASlotGrantsItsPrizeOnceAndLightsThePeg) {
    struct Case {
        int slot;
        const char* key;
        int before, after;
    };
    // Slot 0 pays a free drop, slots 1 and 7 pay a life. Slot 7 starts from 2 to show that the
    // prize is added to what is there.
    for (const Case& c : {Case{0, "dropFreeCount", 0, 1}, Case{1, "jackpotLives", 0, 1}, Case{7, "jackpotLives", 2, 3}}) {
        freshStore();
        setIntSetting("dropFreeCount", 0);
        // Set after the free drops are cleared, since for slot 0 both lines write the same key and
        // the case's value has to win.
        setIntSetting(c.key, c.before);
        UserData::getInstance()->setGoldCount(100);
        GameJackpotScene* j = enter();
        drop(j);
        const jackpot::SlotRect r = jackpot::slotRect(c.slot);
        holdBallAt(j, boardPointOf(j, r.x + 20, r.y + 20));
        j->handleContact(j->getBall(), j->getPeg(3));
        EXPECT_TRUE(j->getLitPeg(3)->isVisible());
        EXPECT_EQ(j->getLastSlot(), c.slot);
        EXPECT_EQ(getIntSetting(c.key, -1), c.after) << c.slot;
        // The ball is still inside the slot and touches another peg, which is what bouncing would
        // do; a drop pays one prize at most.
        j->handleContact(j->getBall(), j->getPeg(4));  // no second prize
        EXPECT_EQ(getIntSetting(c.key, -1), c.after) << c.slot;
    }
}

TEST_F(GameJackpotSceneTest, CoinSlotsPayTwentyEightAndBoosterSlotsRollOne) {
    UserData::getInstance()->setGoldCount(100);
    GameJackpotScene* j = enter();
    drop(j);
    holdBallAt(j, boardPointOf(j, 269, 420));  // slot 2
    // The pair is passed with the peg first, unlike in the other tests, because a contact may name
    // its two bodies in either order.
    j->handleContact(j->getPeg(1), j->getBall());
    // The first drop of a new visit is free, so the whole change is the prize: 100 + 28.
    EXPECT_EQ(coins(), 128);
    j->resetBall();
    bonus_draw::setSource([] { return 20; });  // roll 0: a colour bubble, with the hole's picture
    const int colour = UserData::getInstance()->getColorBubble();
    drop(j);
    holdBallAt(j, boardPointOf(j, 412, 405));  // slot 5
    j->handleContact(j->getBall(), j->getPeg(2));
    EXPECT_EQ(j->getBoosterRoll(), 0);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), colour + 1);
    // The slot's picture is not expected straight after the contact; it has to be showing once
    // this wait is over.
    runner.advance(1.9);
    EXPECT_TRUE(j->getPrizeImage(5)->isVisible());
}

TEST_F(GameJackpotSceneTest, OutsideTheRectanglesAContactGrantsNothing) {
    GameJackpotScene* j = enter();
    drop(j);
    holdBallAt(j, boardPointOf(j, 120, 700));
    j->handleContact(j->getBall(), j->getPeg(1));
    // A contact outside the slots leaves the drop open, so the ball can still reach a prize or run
    // into the time-out.
    EXPECT_FALSE(j->isPrizeGiven());
    EXPECT_TRUE(j->isDropRunning());
}

TEST_F(GameJackpotSceneTest, TheHoleGivesOneColourBubbleAfterTheFallAndNoSecondPrize) {
    GameJackpotScene* j = enter();
    drop(j);
    const int colour = UserData::getInstance()->getColorBubble();
    holdBallAt(j, eng::Vec2(65, -400));
    EXPECT_TRUE(j->isHoleLatched());
    // Longer than the slowest fall of 0.64 s, so the prize is due wherever the cup happens to be.
    runner.advance(0.7);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), colour + 1);
    EXPECT_EQ(j->getLastSlot(), jackpot::kHoleSlot);
    EXPECT_FALSE(j->getBall()->isVisible());
    const jackpot::SlotRect r = jackpot::slotRect(0);
    const int drops = getIntSetting("dropFreeCount", -1);
    // Moves the hidden ball into slot 0, whose prize would be another free drop. The unchanged
    // count shows that the hole's prize closed the drop.
    holdBallAt(j, boardPointOf(j, r.x + 20, r.y + 20));
    j->handleContact(j->getBall(), j->getPeg(1));
    EXPECT_EQ(getIntSetting("dropFreeCount", -1), drops);
}

TEST_F(GameJackpotSceneTest, ADropThatEndsInNoSlotIsGivenBackAfterTwentySeconds) {
    struct Case {
        int freeDrops;
        int coins;
    };
    // What was paid is what comes back: the first case regains its free drop and still has 0
    // coins, the second regains its 35 coins and still has no free drops.
    for (const Case& c : {Case{2, 0}, Case{0, 100}}) {
        freshStore();
        setIntSetting("dropFreeCount", c.freeDrops);
        UserData::getInstance()->setGoldCount(c.coins);
        GameJackpotScene* j = enter();
        drop(j);
        holdBallAt(j, boardPointOf(j, 120, 700));  // wedged where no slot counts
        // Runs a little past the limit so that the time-out has fired before the checks.
        runner.advance(GameJackpotScene::kDropTimeOut + 0.5f);
        EXPECT_FALSE(j->isDropRunning());
        EXPECT_EQ(getIntSetting("dropFreeCount", -1), c.freeDrops) << c.freeDrops;
        EXPECT_EQ(coins(), c.coins) << c.freeDrops;
        EXPECT_TRUE(j->getDropButton()->isEnabled());
        EXPECT_TRUE(j->getBackButton()->isEnabled());
    }
}

// The slots the prize table names are where the board's floors hold a ball at rest.
TEST_F(GameJackpotSceneTest, TheBuiltBoardsSlotsAndHoleAgreeWithThePrizeRectangles) {
    UserData::getInstance()->setGoldCount(10000);  // a drop for every slot
    GameJackpotScene* j = enter();
    ASSERT_NE(j, nullptr);
    for (int panel = 1; panel <= jackpot::kSlots; ++panel) {
        // Panel names count from 1 while slot numbers count from 0.
        eng::Node* panelNode = j->getBoard()->getChildByName("panel_" + std::to_string(panel));
        ASSERT_NE(panelNode, nullptr) << panel;
        eng::Node* floor = panelNode->getChildByName(getUiName(534));
        ASSERT_NE(floor, nullptr) << panel;
        ASSERT_NE(eng::PhysicsBody::of(floor), nullptr) << panel;
    }
    // A ball dropped into each slot comes to rest inside its rectangle.
    for (int slot = 0; slot < jackpot::kSlots; ++slot) {
        if (slot == jackpot::kHoleSlot) continue;
        const jackpot::SlotRect r = jackpot::slotRect(slot);
        // A new scene for each slot, so that an earlier prize or resting ball cannot affect this
        // one.
        GameJackpotScene* fresh = enter();
        drop(fresh);
        holdBallAt(fresh, boardPointOf(fresh, r.x + 20, r.y + 60));
        // holdBallAt() turned gravity off; the ball has to fall onto the slot's floor by itself
        // here.
        eng::PhysicsBody::of(fresh->getBall())->setGravityEnabled(true);
        runner.advance(3);
        const eng::Vec2 p = eng::PhysicsBody::of(fresh->getBall())->getPosition();
        // Either sign is enough: the ball lies inside the rectangle, or a contact on the way down
        // already recorded this slot.
        EXPECT_TRUE(r.contains(p.x, p.y) || fresh->getLastSlot() == slot) << "slot " << slot << " rests at " << p.x << ", " << p.y;
    }
    // The hole's bin lets the ball fall below the line the hole test watches.
    GameJackpotScene* fresh = enter();
    drop(fresh);
    // Starts 100 units above the point used in the hole test, so that the ball has to fall through
    // the bin by itself.
    holdBallAt(fresh, eng::Vec2(65, -300));
    eng::PhysicsBody::of(fresh->getBall())->setGravityEnabled(true);
    runner.advance(2);
    EXPECT_TRUE(fresh->isHoleLatched());
}

TEST_F(GameJackpotSceneTest, BoughtCoinsAndTheirBonusesArriveInTheScene) {
    GameJackpotScene* j = enter();
    UserData* user = UserData::getInstance();
    user->setGoldCount(100);
    setBoolSetting("add2HR", true);
    j->addGoldNum(2500, false, false, false, false);
    EXPECT_EQ(user->getGoldCount(), 2600);
    // The pending two-hour bonus is used up by the credit: the lives type changes, the counter
    // goes up by one and the flag is cleared, so later coins do not grant it again.
    EXPECT_EQ(getIntSetting("lives_type", 0), 4);
    EXPECT_EQ(getIntSetting("add2HRTimes", 0), 1);
    EXPECT_FALSE(getBoolSetting("add2HR", 0));

    setIntSetting("lives_type", 3);
    // A first purchase fills the lives up to 5. Adding five to the four already there would give
    // 9.
    user->setLivesNum(4);
    j->addGoldNum(125, false, false, true, false);
    EXPECT_EQ(user->getLivesNum(), 5) << "not 9";

    user->setGoldCount(999'999'900);
    user->setBuyGiftDelectFiveBubble(true);
    // The gift is granted by the scene's own frame update, which finds the pending flag, pays and
    // clears it. Its 500 coins would pass the limit, so the balance stops at 999,999,999.
    runner.stepFrame();
    EXPECT_EQ(user->getGoldCount(), 999'999'999);
    EXPECT_FALSE(user->getBuyGiftDelectFiveBubble());
}

// The jackpot's rows write "x%d"; the store's extra-coins offer follows 0.5 s after OK, for
// every pack.
TEST_F(GameJackpotSceneTest, AGiftPackShowsItsRowsAndTheOfferFollowsItsOk) {
    GameJackpotScene* j = enter();
    j->showStoreCoinsLayer();
    // The store must exist because the offer panel is created in it, but it does not need to be
    // visible.
    j->getStoreCoinsLayer()->setVisible(false);
    j->grantPurchaseReward(2);
    CoinsBonusPopup* popup = j->getCoinsBonusPopup();
    ASSERT_NE(popup, nullptr);
    j->grantPurchaseReward(2);  // a second delivery while it is open reuses it
    EXPECT_EQ(j->getCoinsBonusPopup(), popup);
    EXPECT_TRUE(popup->getCoinRow()->isVisible());
    EXPECT_EQ(popup->getAmountLabel(0)->getString(), "x1000");
    // Label 0 is the coin amount, the rest are boosters. Reward 2 is the third gift pack, with
    // 1000 coins and three of each booster.
    for (int i = 1; i < CoinsBonusPopup::kAmountLabels; ++i) EXPECT_EQ(popup->getAmountLabel(i)->getString(), "x3");
    popup->onBtnOkTouch(nullptr, eng::Widget::TouchEventType::ENDED);
    popup->onBtnOkTouch(nullptr, eng::Widget::TouchEventType::ENDED);  // a double tap closes once
    // OK starts the closing but does not remove the popup at once; it is gone when checked 0.4 s
    // later.
    EXPECT_EQ(j->getCoinsBonusPopup(), popup);
    runner.advance(0.4);
    EXPECT_EQ(j->getCoinsBonusPopup(), nullptr);
    // The offer is still missing at 0.4 s and present at 0.6 s, which brackets its half-second
    // delay.
    EXPECT_EQ(j->getStoreCoinsLayer()->getExtraCoinsPanel(), nullptr);
    runner.advance(0.2);
    EXPECT_NE(j->getStoreCoinsLayer()->getExtraCoinsPanel(), nullptr);
}

// The delete-five gift shows its own row with the 500 coins it brought.
TEST_F(GameJackpotSceneTest, TheDeleteFiveGiftShowsItsRow) {
    GameJackpotScene* j = enter();
    UserData::getInstance()->setBuyGiftDelectFiveBubble(true);
    runner.stepFrame();
    CoinsBonusPopup* popup = j->getCoinsBonusPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getGiftNode()->isVisible());
    EXPECT_EQ(popup->getGiftAmountLabel()->getString(), "500");
    EXPECT_FALSE(popup->getItems()->isVisible());
}

TEST_F(GameJackpotSceneTest, ExtraCoinsPendingOnArrivalAreCreditedAtOnce) {
    UserData::getInstance()->setGoldCount(0);
    // Set before the scene exists, as when a purchase was delivered somewhere else. The single
    // frame run by enter() must pay the 1300 coins of item 24 and clear the field so that they are
    // paid once.
    UserData::getInstance()->setBuyExtraCoins(24);
    enter();
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 1300);
    EXPECT_EQ(UserData::getInstance()->getBuyExtraCoins(), 0);
}

}  // namespace

namespace {

// Drops at seeded moments (so the moving parts stand differently each time) on the real
// board: whatever way the ball goes, each drop ends in a prize or is given back in bounded time.
TEST_F(GameJackpotSceneTest, EveryDropEndsInAPrizeOrIsGivenBack) {
    // With no free drops each drop costs 35 coins, so a missing refund would show in the balance.
    // Twelve drops need 420 coins at most.
    setIntSetting("dropFreeCount", 0);
    UserData::getInstance()->setGoldCount(100000);
    GameJackpotScene* j = enter();
    // A fixed seed repeats the same waits on each run with the same library, which makes a failing
    // drop easier to reproduce.
    std::srand(7);
    int prizes = 0, refunds = 0;
    for (int d = 0; d < 12; ++d) {
        // Waits between 0 and 3.9 s in steps of a tenth.
        runner.advance(0.1f * static_cast<float>(std::rand() % 40));
        const int before = UserData::getInstance()->getGoldCount();
        drop(j);
        ASSERT_TRUE(j->isDropRunning()) << d;
        float t = 0;
        // Gives up one second after the scene's own limit, so a drop that never ends fails the
        // test instead of hanging it.
        while (j->isDropRunning() && t < GameJackpotScene::kDropTimeOut + 1) {
            runner.advance(0.25f);
            t += 0.25f;
        }
        EXPECT_FALSE(j->isDropRunning()) << "drop " << d << " still running after " << t << " s";
        if (j->isPrizeGiven()) {
            ++prizes;
        } else {
            ++refunds;
            EXPECT_EQ(UserData::getInstance()->getGoldCount(), before) << "a drop given back costs nothing";
        }
        runner.advance(6);  // the prize panel's own time
        j->resetBall();
    }
    EXPECT_EQ(prizes + refunds, 12);
}

}  // namespace
