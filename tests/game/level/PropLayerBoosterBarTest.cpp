/*
 * Builds the booster bar from a level record and stored settings, then checks which buttons it
 * shows, where they stand, what their badges say and how the swap, parrot and add ten buttons
 * answer a press. Most tests store the level number, stocks and keys first and make the bar
 * afterwards, since the bar takes its state from them. A recording listener stands in for the
 * level: it notes the bar's requests in order, and its flags say whether the board takes shots and
 * whether shots are still on sale. The last tests cover free periods, including the arithmetic for
 * the time left.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../board/LevelFixture.h"
#include "LevelSceneFixture.h"
#include "RecordingPropLayerListener.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "engine/ui/Text.h"
#include "game/level/LevelNodes.h"

namespace level_test {
namespace {

class PropLayerBoosterBarTest : public LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        LevelHelpFile::Dictionary dictionary{{"remainCount", "25"}, {"star", "10,20,30"}, {"bombFill", "0,0,0,0"}};
        // The record is captured by value because the reader runs long after this function has
        // ended. Tests that need particular record floats add a FixtureTable of their own.
        LevelHelpFile::setReader([dictionary](const std::string&) { return std::optional(dictionary); });
    }
    void TearDown() override {
        LevelHelpFile::setReader(nullptr);
        LevelSceneFixture::TearDown();
    }
    PropLayer* makeHud() {
        PropLayer* hud = PropLayer::create();
        scene->addChild(hud);
        hud->setListener(&listener);
        return hud;
    }
    // Unlike a press with a null sender, this one passes the touched widget on, because the swap's
    // handler chooses its action by the sender.
    static void tap(PropLayer* hud, void (PropLayer::*handler)(eng::Ref*, eng::Widget::TouchEventType),
                    eng::Ref* sender) {
        (hud->*handler)(sender, eng::Widget::TouchEventType::BEGAN);
        (hud->*handler)(sender, eng::Widget::TouchEventType::ENDED);
    }
    RecordingPropLayerListener listener;
};

// Which buttons a level's record and the stored keys put in the bar.
TEST_F(PropLayerBoosterBarTest, TheRecordAndTheOpenKeysChooseTheShownButtons) {
    struct Case {
        const char* name;
        // The rows show float 12 for the colour bubble, 14 for the swap, 15 for the parrot, 16 for
        // the bad boon, 17 for death and 18 for dark powers. Float 13 belongs to the sight, which
        // shows no button.
        std::vector<int> floats;  // record floats 12 to 18 set to 1
        bool deleteFiveKey, sparklingKey, fireballKey;
        int maxLevel, level;
        bool daily;
        // Must be listed in ascending booster index, because the loop below gathers the shown ones
        // that way and compares whole vectors.
        std::vector<int> shown;
    };
    using P = PropLayer;
    // The stored keys open delete five, sparkling blast and the fireball. The delete five key
    // alone shows nothing, while both keys show both buttons. The fireball gives way to a bad boon
    // or dark powers, and needs a high enough current level: at level 9 it stays away although the
    // highest level reached is 30. In the last row six boosters are asked for and the swap is
    // dropped, which leaves five.
    const Case cases[] = {
        {"colour and swap", {12, 14}, false, false, false, 0, 30, false, {P::kColourBubble, P::kSuperSwap}},
        {"sight never", {13}, false, false, false, 0, 30, false, {}},
        {"delete five needs both keys", {}, true, false, false, 30, 30, false, {}},
        {"delete five with both", {}, true, true, false, 30, 30, false, {P::kDeleteFive, P::kSparklingBlast}},
        {"no fireball beside bad boon", {16}, false, false, true, 30, 30, false, {P::kBadBoon}},
        {"no fireball beside dark powers", {18}, false, false, true, 30, 30, false, {P::kDarkPowers}},
        {"fireball alone", {}, false, false, true, 30, 30, false, {P::kFireball}},
        {"fireball waits for level 11", {}, false, false, true, 30, 9, false, {}},
        {"a daily challenge reads no record", {12, 14, 16}, false, false, false, 0, 30, true, {}},
        {"six with a swap leave the swap out",
         {12, 14, 15, 16, 17, 18},
         false,
         false,
         false,
         0,
         30,
         false,
         {P::kColourBubble, P::kParrot, P::kBadBoon, P::kDeath, P::kDarkPowers}},
    };
    for (const Case& c : cases) {
        freshStore();
        LevelFixture level;
        for (int f : c.floats) level.header(f, 1);
        // Nothing reads this variable again; it works by existing, so it must be declared before
        // the bar is made and share the row's scope.
        FixtureTable table({{c.level, level}});
        setIntSetting("levelId", c.level);
        // The highest level reached and the current level are stored separately, and the fireball
        // rows depend on the difference.
        UserData::getInstance()->setMaxLevelId(c.maxLevel);
        setBoolSetting("bOpenDeleteFiveBubble", c.deleteFiveKey);
        setBoolSetting("bOpenSparklingBlast", c.sparklingKey);
        setBoolSetting("bOpenFireball", c.fireballKey);
        setBoolSetting("bDailychallenge", c.daily);
        PropLayer* hud = makeHud();
        std::vector<int> shown;
        for (int i = 0; i < PropLayer::kBoosterCount; ++i) {
            if (hud->toolShown[static_cast<size_t>(i)]) shown.push_back(i);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        // Takes the bar out of the scene so that the next row's bar does not stand beside it.
        hud->removeFromParent();
    }
}

TEST_F(PropLayerBoosterBarTest, ShownButtonsTakeTheSlotsInTheBarsOrder) {
    LevelFixture level;
    for (int f : {12, 14, 15}) level.header(f, 1);
    FixtureTable table({{30, level}});
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    // Slots are 120.06 apart, starting at -190: -190 + 120.06 = -69.94, and 120.06 more gives
    // 50.12. Hidden boosters take no slot, so the three shown ones stand next to each other
    // whatever their indexes are.
    EXPECT_NEAR(hud->boosters[PropLayer::kColourBubble].button->getPositionX(), -190, 0.01);
    EXPECT_NEAR(hud->boosters[PropLayer::kSuperSwap].button->getPositionX(), -69.94, 0.01);
    EXPECT_NEAR(hud->boosters[PropLayer::kParrot].button->getPositionX(), 50.12, 0.01);
    // Showing the parrot also stores this key. The default of 0 makes a key that was never written
    // fail the check.
    EXPECT_TRUE(getBoolSetting("bBtnParrotShow", 0));
}

TEST_F(PropLayerBoosterBarTest, CountBadgesShowTheStockAndThePriceBadgeWhenNoneIsLeft) {
    setIntSetting("levelId", 30);
    UserData::getInstance()->setParrotCount(2);
    UserData::getInstance()->setFireballBubbleCount(0);
    PropLayer* hud = makeHud();
    const PropLayer::BoosterButton& parrot = hud->boosters[PropLayer::kParrot];
    const PropLayer::BoosterButton& fireball = hud->boosters[PropLayer::kFireball];
    // A booster with stock shows its count and one without shows its price, never both: the parrot
    // with 2 has the count badge, the fireball with 0 the price badge.
    EXPECT_TRUE(parrot.countBadge->isVisible());
    EXPECT_EQ(LevelNodes::childNamed<eng::Text>(parrot.countBadge, "num")->getString(), "2");
    EXPECT_FALSE(parrot.priceBadge->isVisible());
    EXPECT_FALSE(fireball.countBadge->isVisible());
    EXPECT_TRUE(fireball.priceBadge->isVisible());
}

TEST_F(PropLayerBoosterBarTest, TheParrotStaysAfterOneLevelThatShowedIt) {
    LevelFixture parrotLevel, plain;
    parrotLevel.header(15, 1);
    FixtureTable table({{30, parrotLevel}, {31, plain}});
    setIntSetting("levelId", 30);
    // This bar is built only for what it leaves in the settings. Level 31's record does not ask
    // for the parrot, so the next bar can show it only because of this one.
    makeHud()->removeFromParent();
    setIntSetting("levelId", 31);
    EXPECT_TRUE(makeHud()->toolShown[PropLayer::kParrot]);
}

// The super swap's presses: (stock, used, free period, tag) → what happens.
TEST_F(PropLayerBoosterBarTest, SwapPresses) {
    struct Case {
        const char* name;
        int stock;
        bool used, freePeriod;
        // The handler reads the action from the sender's tag. Tags 1, 2 and 4 lead to a swap in
        // these rows, and 7 stands for a tag it does not know.
        int tag;
        std::vector<std::string> calls;
        int stockAfter;
        bool hintShown;
    };
    // The order of calls is part of the check: a swap from stock reports "swap" before
    // "superEffect", and one in a free period the other way round. A free period takes one from a
    // stock of 2 but leaves a stock of 0 alone, so it never goes negative.
    const Case cases[] = {
        {"stock uses one", 2, false, false, 1, {"swap", "superEffect"}, 1, false},
        {"used opens the hint", 2, true, false, 1, {}, 2, true},
        {"a free period still lowers a positive stock", 2, false, true, 2, {"superEffect", "swap"}, 1, false},
        {"a free period with none leaves 0", 0, false, true, 1, {"superEffect", "swap"}, 0, false},
        {"the hint's buy button with stock uses it", 1, false, false, 4, {"swap", "superEffect"}, 0, false},
        {"an unknown tag does nothing", 1, false, false, 7, {}, 1, false},
    };
    for (const Case& c : cases) {
        freshStore();
        listener.calls.clear();
        setIntSetting("levelId", 30);
        UserData::getInstance()->setSuperSwapCount(c.stock);
        if (c.freePeriod) {
            // Type 1 lasts an hour, so a period that began 10 s ago has 3590 s left and is running
            // when the bar is made.
            UserData::getInstance()->setUsedToolFreeTimeType(1);
            UserData::getInstance()->setUsedToolFreeOldTime(stampBefore(10));
        }
        PropLayer* hud = makeHud();
        // The used flag, the tag and the badge belong to the bar object, so they can be set only
        // after it has been made.
        hud->toolUsed[PropLayer::kSuperSwap] = c.used;
        hud->boosters[PropLayer::kSuperSwap].button->setTag(c.tag);
        // With the coin badge showing, a press on the swap is a purchase. Hiding it makes the
        // press go by stock, used flag and free period.
        LevelNodes::show(hud->swapCoinBadge, false);
        tap(hud, &PropLayer::onBtnSuperSwapTouch, hud->boosters[PropLayer::kSuperSwap].button);
        EXPECT_EQ(listener.calls, c.calls) << c.name;
        EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), c.stockAfter) << c.name;
        EXPECT_EQ(hud->boosterHintPanel->isVisible(), c.hintShown) << c.name;
        hud->boosters[PropLayer::kSuperSwap].button->setTag(1);
        hud->removeFromParent();
    }
}

TEST_F(PropLayerBoosterBarTest, TheSwapVideoButtonAsksForAVideoOnlyWhenOneIsComing) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    LevelNodes::show(hud->swapCoinBadge, false);
    tap(hud, &PropLayer::onBtnSuperSwapTouch, hud->hintVideoButton);
    // The request flag may be raised only when a video is really on its way, otherwise the bar
    // would wait for a reward that cannot come.
    EXPECT_FALSE(hud->superSwapVideoRequested) << "no video ready, so none is owed";
    EXPECT_EQ(listener.calls, std::vector<std::string>{"noVideo"});
}

TEST_F(PropLayerBoosterBarTest, AWatchedSwapVideoIsKeptWhenTheBarRefusesIt) {
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    listener.boardEnabled = false;
    // The board takes no shots at this moment, so the swap cannot be played. It goes into the
    // stock instead, and the player keeps what the video earned.
    hud->useSuperSwap();
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 1);
    listener.boardEnabled = true;
    hud->useSuperSwap();
    // The count covers both calls, so 1 also proves that the refused call sent no swap. The second
    // call uses the stocked one and brings the stock back to 0.
    EXPECT_EQ(listener.count("swap"), 1);
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 0);
}

TEST_F(PropLayerBoosterBarTest, BuyingASwapShortOfCoinsOpensTheStoreOnly) {
    setIntSetting("levelId", 30);
    UserData::getInstance()->setGoldCount(29);
    PropLayer* hud = makeHud();
    // The visible coin badge turns the press into a purchase, which 29 coins don't cover. Only the
    // store request may follow, with no swap and no use key stored.
    LevelNodes::show(hud->swapCoinBadge, true);
    tap(hud, &PropLayer::onBtnSuperSwapTouch, hud->boosters[PropLayer::kSuperSwap].button);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"store"});
    EXPECT_FALSE(getBoolSetting("bUseSwap", 0));
}

// The parrot: armed → a press cancels; stocked → armed; none and coins → bought and armed.
TEST_F(PropLayerBoosterBarTest, ParrotPresses) {
    setIntSetting("levelId", 30);
    UserData::getInstance()->setParrotCount(1);
    PropLayer* hud = makeHud();
    eng::Widget* parrot = hud->boosters[PropLayer::kParrot].button;
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    EXPECT_TRUE(hud->toolArmed[PropLayer::kParrot]);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"parrot"});
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    EXPECT_FALSE(hud->toolArmed[PropLayer::kParrot]);
    EXPECT_EQ(listener.count("resetTool"), 1);
    EXPECT_EQ(UserData::getInstance()->getParrotCount(), 1) << "a cancel keeps the stock";
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    // Reports the armed parrot as shot: this, not the press, takes the stock and clears the armed
    // flag.
    hud->setToolParrotUsed();
    EXPECT_EQ(UserData::getInstance()->getParrotCount(), 0);
    EXPECT_FALSE(hud->toolArmed[PropLayer::kParrot]);
    hud->lanternInUse = true;
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    EXPECT_FALSE(hud->toolArmed[PropLayer::kParrot]) << "refused while a lantern is loaded";
    // The lantern flag must be lowered again, or the purchases below would be refused for the
    // wrong reason.
    hud->lanternInUse = false;
    UserData::getInstance()->setGoldCount(100);
    listener.calls.clear();
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"store"});
    UserData::getInstance()->setGoldCount(500);
    listener.calls.clear();
    tap(hud, &PropLayer::onBtnParrotTouch, parrot);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"afterBuy 5 190", "parrot"}));
    EXPECT_TRUE(hud->toolArmed[PropLayer::kParrot]);
}

TEST_F(PropLayerBoosterBarTest, AFreeSwapKeyIsSpentOnlyByALevelThatOffersTheSwap) {
    LevelFixture noSwap, swap;
    swap.header(14, 1);
    FixtureTable table({{30, noSwap}, {31, swap}});
    UserData::getInstance()->setSuperSwapCount(2);
    setBoolSetting("btn_super_swap_free", true);
    setIntSetting("levelId", 30);
    PropLayer* hud = makeHud();
    hud->updateToolUseState(3);
    // Level 30's record lacks float 14, so the bar has no swap to give away and must leave the key
    // for a later level.
    EXPECT_TRUE(getBoolSetting("btn_super_swap_free", 0)) << "kept for a level that offers it";
    EXPECT_EQ(listener.count("swap"), 0);
    hud->removeFromParent();
    setIntSetting("levelId", 31);
    hud = makeHud();
    hud->updateToolUseState(3);
    // Level 31 offers the swap: the key is cleared so that it cannot be spent twice, one swap is
    // sent, and the stock of 2 is not touched.
    EXPECT_FALSE(getBoolSetting("btn_super_swap_free", 0));
    EXPECT_EQ(listener.count("swap"), 1);
    EXPECT_EQ(UserData::getInstance()->getSuperSwapCount(), 2) << "a free choice keeps the stock";
    // One set in the level (the gift box) applies at once.
    hud->toolUsed[PropLayer::kSuperSwap] = false;
    // The used flag is cleared just above, so this free swap meets a bar that has not used one
    // yet. The count runs on from the first swap and must reach 2.
    setBoolSetting("btn_super_swap_free", true);
    hud->updateToolUseState(3);
    EXPECT_EQ(listener.count("swap"), 2);
}

// Add ten: (coins, board taking shots, sale closed) → what happens.
TEST_F(PropLayerBoosterBarTest, AddTenPresses) {
    struct Case {
        const char* name;
        int coins;
        bool boardEnabled, saleClosed;
        std::vector<std::string> calls;
    };
    // A purchase needs at least the price of 99: exactly 99 coins are enough and 98 open the
    // store. A busy board does not stop the sale, but a closed sale does, however many coins there
    // are.
    const Case cases[] = {
        {"bought while the board is busy", 99, false, false, {"afterBuy 10 99", "addBubbles 0"}},
        {"short of coins opens the store", 98, true, false, {"store"}},
        {"nothing once the level is over", 500, true, true, {}},
    };
    // Stored once for all rows, because this loop does not reset the store between them.
    setIntSetting("levelId", 30);
    for (const Case& c : cases) {
        listener.calls.clear();
        listener.boardEnabled = c.boardEnabled;
        listener.shotSaleClosed = c.saleClosed;
        UserData::getInstance()->setGoldCount(c.coins);
        PropLayer* hud = makeHud();
        tap(hud, &PropLayer::onBtnAddTenBubblesTouch, hud->addBubbleButtons[0]);
        EXPECT_EQ(listener.calls, c.calls) << c.name;
        hud->removeFromParent();
    }
}

TEST_F(PropLayerBoosterBarTest, FreePeriods) {
    struct Case {
        const char* name;
        int type, startedSecondsAgo;
        bool running;
    };
    // Type 1 lasts 3600 s, so a start 3599 s ago leaves one second and a start 3600 s ago leaves
    // none, which counts as expired. Type 3 lasts a day of 86400 s, and 43200 s is half of it.
    // Types 0 and 6 start no period at all, even 10 s after the stored time.
    const Case cases[] = {
        {"type 0", 0, 10, false}, {"type 6", 6, 10, false}, {"one second left", 1, 3599, true},
        {"expired", 1, 3600, false}, {"a day, half gone", 3, 43200, true},
    };
    setIntSetting("levelId", 30);
    for (const Case& c : cases) {
        UserData::getInstance()->setUsedToolFreeTimeType(c.type);
        UserData::getInstance()->setUsedToolFreeOldTime(stampBefore(c.startedSecondsAgo));
        PropLayer* hud = makeHud();
        EXPECT_EQ(hud->freePeriodRunning, c.running) << c.name;
        // The free badge must agree with the flag, as it is what tells the player that the period
        // is running.
        EXPECT_EQ(hud->boosters[PropLayer::kBadBoon].freeBadge->isVisible(), c.running) << c.name;
        hud->removeFromParent();
    }
}

TEST_F(PropLayerBoosterBarTest, APeriodStartingAheadOfNowPastMidnightRunsToItsEnd) {
    // The clock is fixed one minute before midnight so that the period starts on the next day.
    // Comparing times of day alone would get this wrong.
    eng::Clock::setLocal(2026, 5, 17, 23, 59, 0);
    // The next period starts at 00:30 tomorrow and lasts an hour: 1 h 31 min left.
    std::tm start{};
    // The tm fields count years from 1900 and months from 0, so 4 is the month that setLocal takes
    // as 5.
    start.tm_year = 2026 - 1900, start.tm_mon = 4, start.tm_mday = 18, start.tm_hour = 0, start.tm_min = 30;
    std::mktime(&start);
    // The start lies 31 minutes ahead, so the time left is longer than the period itself: 3600 +
    // 1860 = 5460 s. A start 60 s ago leaves 3540 s, and one 4000 s ago gives 0 instead of -400.
    EXPECT_EQ(secondsLeftInPeriod(timeStampOf(start), 3600), 3600 + 31 * 60);
    EXPECT_EQ(secondsLeftInPeriod(stampBefore(60), 3600), 3540);
    EXPECT_EQ(secondsLeftInPeriod(stampBefore(4000), 3600), 0);
}

}  // namespace
}  // namespace level_test
