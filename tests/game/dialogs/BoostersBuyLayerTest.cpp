/*
 * Drives the booster shop popup and its confirmation through two fake sellers, one standing for
 * the map (scene 1) and one for a level (scene 2). open() sets the scene globals, hangs the shared
 * popup under its seller and shows it; buy() then presses a pack button. The popup's calls land in
 * the seller's log, while coins, settings, statistics and messages show the rest. Popup, user data
 * and settings outlive a single opening, so tests reset what they compare before the step they
 * check.
 */
#include "game/dialogs/BoostersBuyLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/common/Settings.h"
#include "game/dialogs/BoosterPrices.h"
#include "game/dialogs/BoostersBuyHost.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/DialogTest.h"

namespace dialogtest {
namespace {

// A scene that sells through the popups and writes down what they ask of it.
class FakeSeller : public eng::Layer, public BoostersBuyHost {
public:
    // The coins are taken here, not by the popup, so a balance checked after a sale shows that the
    // popup booked it once and at the right price. Booking a ten pack at 400 with 500 coins logs
    // "book 1 400 1" for kind 1 and leaves 100.
    void bookBoosterPurchase(ShowBuyToolType kind, int price, int packTag) override {
        UserData::getInstance()->setGoldCount(UserData::getInstance()->getGoldCount() - price);
        log.push_back("book " + std::to_string(int(kind)) + " " + std::to_string(price) + " " + std::to_string(packTag));
    }
    void showStoreCoinsLayer() override { log.push_back("store"); }
    void onBoosterBought(ShowBuyToolType kind, int packTag) override {
        log.push_back("bought " + std::to_string(int(kind)) + " " + std::to_string(packTag));
    }
    void onBoostersBuyClosed() override { log.push_back("closed"); }
    void onBoostersBuyOkClosed(ShowBuyToolType kind, int packTag) override {
        log.push_back("ok " + std::to_string(int(kind)) + " " + std::to_string(packTag));
    }
    bool isLevelStartOpen() const override { return levelStartOpen; }

    // Calls in the order they came, as a verb followed by the numbers passed. Tests compare the
    // whole list, so an extra or swapped call fails too.
    std::vector<std::string> log;
    // The popup's answer to whether the level start dialog is open beneath it; on the map this
    // decides if message 20 follows the close.
    bool levelStartOpen = false;
};

class BoostersBuyLayerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        map = addHost<FakeSeller>();
        level = addHost<FakeSeller>();
    }
    // The popup as each scene's opener sets it up: a child of the map, or of the level scene
    // with its host-scene link.
    BoostersBuyLayer* open(int scene, ShowBuyToolType kind, int price) {
        // Both globals must name the scene before show(), since the popup picks its seller and its
        // buttons by scene.
        gameType = gameSceneType = scene;
        BoostersBuyLayer* popup = BoostersBuyLayer::getInstance();
        // The popup is one shared instance and may still hang under the seller of an earlier open,
        // so it leaves that parent before it gets the new one.
        popup->removeFromParentAndCleanup(false);
        FakeSeller* owner = scene == 1 ? map : level;
        owner->addChild(popup, 2);
        // Written on each open, null for the map, so that a link to the level from an earlier open
        // can't survive.
        popup->setHostScene(scene == 1 ? nullptr : level);
        popup->InitActAction();
        popup->show(kind, price);
        return popup;
    }
    // The tag is the pack: 1 for ten, 2 for three, 3 for a single one and 0 for the lantern
    // button.
    void buy(BoostersBuyLayer* popup, int tag) { press(popup, &BoostersBuyLayer::onBtnBuyTouch, popup->getBuyButton(tag)); }

    FakeSeller* map = nullptr;
    FakeSeller* level = nullptr;
};

TEST(BoosterPriceTableTest, PacksCostTheListedWholeCoinsForEveryBase) {
    struct Case {
        int base, ten, three;
    };
    // Ten cost eight times the base and three cost 2.7 times, in whole coins: 90 gives 720 and
    // 243, while 99 gives 792 and 267, from 267.3. The exact products matter as well: one that
    // came out a hair under 243 and was cut to whole coins would charge 242.
    for (const Case& c : {Case{90, 720, 243}, Case{50, 400, 135}, Case{30, 240, 81}, Case{200, 1600, 540},
                          Case{190, 1520, 513}, Case{99, 792, 267}, Case{70, 560, 189}, Case{39, 312, 105}}) {
        EXPECT_EQ(boosterPackPrice(c.base, 1), c.ten) << c.base;
        EXPECT_EQ(boosterPackPrice(c.base, 2), c.three) << c.base;
        EXPECT_EQ(boosterPackPrice(c.base, 3), c.base) << c.base;
    }
    // The index is the numeric value of ShowBuyToolType, the same number the seller's log shows:
    // entry 2 is the super swap at 30, entry 16 the play lightning at 50. Reordering the enum
    // without the table would move prices to other boosters.
    const std::array<int, 17> expected = {90, 50, 30, 200, 200, 190, 39, 39, 39, 39, 99, 200, 70, 90, 90, 50, 50};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(boosterPriceTable[k], expected[k]) << k;
    }
    EXPECT_EQ(boosterPackCount(1), 10);
    EXPECT_EQ(boosterPackCount(2), 3);
    EXPECT_EQ(boosterPackCount(3), 1);
    // Tag 0 belongs to the lantern button, which sells no pack.
    EXPECT_EQ(boosterPackCount(0), 0);
}

TEST_F(BoostersBuyLayerTest, EachKindShowsItsNodeAndPricesAndSendsItsOpenEvent) {
    struct Case {
        ShowBuyToolType kind;
        const char* event;
        const char* ten;
        const char* three;
        const char* one;
        bool packs;  // ten and three offered
    };
    for (const Case& c :
         {Case{ShowBuyToolType::ColorBubble, "bottom_color_dialog_open", "720", "243", "90", false},
          Case{ShowBuyToolType::SuperSwap, "bottom_super_swap_dialog_open", "240", "81", "30", true},
          Case{ShowBuyToolType::BadBoon, "bottom_badboon_dialog_open", "1600", "540", "200", true},
          Case{ShowBuyToolType::DeleteFive, "bottom_add_lantern_dialog_open", "560", "189", "70", false},
          Case{ShowBuyToolType::AddTenBubbles, "bottom_add_lantern_dialog_open", "792", "267", "99", false},
          Case{ShowBuyToolType::PlayLightning, "bottom_add_play_lightning_dialog_open", "400", "135", "50", true}}) {
        // Drops the events of the previous round, so the list below must hold exactly the one sent
        // by this opening.
        host->clear();
        // The caller's price is 0 here, yet the labels show table prices: for these kinds the
        // popup doesn't use the price it is given.
        BoostersBuyLayer* popup = open(2, c.kind, 0);
        EXPECT_EQ(statistics(), std::vector<std::string>{c.event}) << int(c.kind);
        ASSERT_NE(popup->getKindNode(c.kind), nullptr) << int(c.kind);
        EXPECT_TRUE(popup->getKindNode(c.kind)->isVisible());
        // The labels are filled even where the pack can't be bought. The color bubble reads 720
        // and 243 while both of those buttons stay hidden.
        EXPECT_EQ(popup->getPackPriceLabel(1)->getString(), c.ten);
        EXPECT_EQ(popup->getPackPriceLabel(2)->getString(), c.three);
        EXPECT_EQ(popup->getPackPriceLabel(3)->getString(), c.one);
        EXPECT_EQ(popup->getBuyButton(1)->isVisible(), c.packs) << int(c.kind);
        EXPECT_EQ(popup->getBuyButton(2)->isVisible(), c.packs) << int(c.kind);
        EXPECT_TRUE(popup->getBuyButton(3)->isVisible());
        EXPECT_FALSE(popup->getBuyButton(0)->isVisible());
        EXPECT_TRUE(popup->getCoinGroup()->isVisible());  // the level has a coins button
    }
    open(1, ShowBuyToolType::Death, 0);
    EXPECT_FALSE(BoostersBuyLayer::getInstance()->getCoinGroup()->isVisible());
}

// The sale by kind, scene and whether the coins reach: who books it, what is added, the keys
// and the statistics in order, and what follows.
TEST_F(BoostersBuyLayerTest, TheBuyMatrixOverKindSceneAndCoins) {
    struct Case {
        ShowBuyToolType kind;
        int scene;
        int tag;
        int coins;
        std::vector<std::string> mapLog, levelLog;
        std::vector<std::string> stats;
        int coinsAfter;
        // Whether "bUseTool" is set after the sale. It becomes true only for some kinds bought in
        // a level, such as bad boon or the parrot; the same bad boon bought on the map leaves it
        // false.
        bool useTool;
    };
    using K = ShowBuyToolType;
    // Super sight has a base of 50, so its ten pack costs 400: with 500 coins the seller books,
    // then hears of the purchase, and 100 remain. With 399 the only call is "store", with no
    // charge and no event. A balance equal to the price is enough, as 240 for ten super swaps
    // shows. Where a numbered buy_booster event is sent, its number is odd on the map and even in
    // the level.
    const std::vector<Case> cases = {
        {K::SuperSight, 1, 1, 500, {"book 1 400 1", "bought 1 1"}, {}, {"booster_target_buy", "buy_booster_1"}, 100, false},
        {K::SuperSight, 2, 2, 500, {}, {"book 1 135 2", "bought 1 2"}, {"booster_target_buy", "buy_booster_2"}, 365, false},
        {K::SuperSight, 1, 1, 399, {"store"}, {}, {}, 399, false},
        {K::SuperSwap, 1, 2, 100, {"book 2 81 2", "bought 2 2"}, {}, {"booster_extor_bubble_buy", "buy_booster_3"}, 19, false},
        {K::SuperSwap, 2, 1, 240, {}, {"book 2 240 1", "bought 2 1"}, {"booster_extor_bubble_buy", "buy_booster_4"}, 0, false},
        {K::BadBoon, 2, 1, 2000, {}, {"book 3 1600 1", "bought 3 1"}, {"booster_fox_buy", "buy_booster_6"}, 400, true},
        {K::BadBoon, 1, 3, 200, {"book 3 200 3", "bought 3 3"}, {}, {"booster_fox_buy", "buy_booster_5"}, 0, false},
        {K::BadBoon, 2, 3, 199, {}, {"store"}, {}, 199, false},
        {K::Death, 1, 3, 199, {"store"}, {}, {}, 199, false},
        {K::Death, 2, 2, 540, {}, {"book 4 540 2", "bought 4 2"}, {"booster_death_buy", "buy_booster_8"}, 0, true},
        {K::DarkPowers, 1, 1, 1600, {"book 11 1600 1", "bought 11 1"}, {}, {"booster_dark_powers_buy", "buy_booster_9"}, 0, false},
        {K::DarkPowers, 2, 3, 300, {}, {"book 11 200 3", "bought 11 3"}, {"booster_dark_powers_buy", "buy_booster_10"}, 100, true},
        {K::ColorBubble, 2, 3, 100, {}, {"book 0 90 3", "bought 0 3"}, {"booster_color_bubble_buy"}, 10, true},
        {K::ColorBubble, 2, 3, 89, {}, {"store"}, {}, 89, false},
        {K::Parrot, 2, 3, 190, {}, {"book 5 190 3", "bought 5 3"}, {"booster_bird_buy"}, 0, true},
        {K::AddTenBubbles, 2, 3, 99, {}, {"book 10 99 3", "bought 10 3"}, {"booster_add_10_buy", "booster_add_10_used"}, 0, false},
        {K::DeleteFive, 2, 3, 70, {}, {"book 12 70 3", "bought 12 3"}, {"booster_delect_five_bubble_buy", "booster_delect_five_bubble_used"}, 0, false},
        {K::PlayAddBubbles, 1, 2, 135, {"book 15 135 2", "bought 15 2"}, {}, {"booster_play_add_bubble_buy"}, 0, false},
        {K::PlayLightning, 1, 1, 399, {"store"}, {}, {}, 399, false},
        {K::PlayLightning, 1, 3, 50, {"book 16 50 3", "bought 16 3"}, {}, {"booster_play_lightning_buy"}, 0, false},
        // A seller that is not there sells nothing: a level kind on the map, a map kind in a level.
        {K::ColorBubble, 1, 3, 500, {}, {}, {}, 500, false},
        {K::PlayAddBubbles, 2, 1, 500, {}, {}, {}, 500, false},
        // Neither the sparkling blast nor the fireball is sold here.
        {K::SparklingBlast, 2, 3, 500, {}, {}, {}, 500, false},
        {K::Fireball, 1, 3, 500, {}, {}, {}, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(int(c.kind)) + " scene " + std::to_string(c.scene) + " tag " +
                     std::to_string(c.tag) + " coins " + std::to_string(c.coins));
        // User data and settings carry over from case to case, so everything the checks read is
        // set again.
        UserData::getInstance()->setGoldCount(c.coins);
        UserData::getInstance()->setColorBubble(0);
        UserData::getInstance()->setParrotCount(0);
        setBoolSetting("bUseTool", false);
        BoostersBuyLayer* popup = open(c.scene, c.kind, 0);
        // Cleared after open() and before the tap, so the opening event and the earlier cases'
        // calls don't mix with those of the sale.
        host->clear();
        map->log.clear();
        level->log.clear();
        buy(popup, c.tag);
        EXPECT_EQ(map->log, c.mapLog);
        EXPECT_EQ(level->log, c.levelLog);
        EXPECT_EQ(statistics(), c.stats);
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), c.coinsAfter);
        EXPECT_EQ(getBoolSetting("bUseTool", 0), c.useTool);
        // Only the level's log counts, because the color bubble and the parrot are sold only
        // there. rfind with position 0 tests for a prefix, so a log that starts with "store" is no
        // sale.
        const bool sold = !c.levelLog.empty() && c.levelLog[0].rfind("book", 0) == 0;
        // The fake seller doesn't touch these two counts, so the step from 0 to 1 has to come from
        // the popup's side of the sale.
        EXPECT_EQ(UserData::getInstance()->getColorBubble(), c.kind == K::ColorBubble && sold ? 1 : 0);
        EXPECT_EQ(UserData::getInstance()->getParrotCount(), c.kind == K::Parrot && sold ? 1 : 0);
        EXPECT_TRUE(popup->isShowing());  // a sale or the store leaves the popup open
    }
}

// The very first red lantern is a gift (but not on the fifth level, which teaches it); later
// ones cost what the caller names, and a price of 0 is free.
TEST_F(BoostersBuyLayerTest, FirstRedLanternIsFreeWithoutItsEventAndLanternsCostTheCallersPrice) {
    UserData::getInstance()->setGoldCount(100);
    // Level ids start at 0: id 7 is the eighth level, and the fifth, used further down, has id 4.
    UserData::getInstance()->setLevelId(7);
    setBoolSetting("bFirstUseRed", true);
    BoostersBuyLayer* popup = open(2, ShowBuyToolType::RedLantern, 39);
    // The gift opens without the open event that a lantern for sale sends.
    EXPECT_TRUE(statistics().empty());
    EXPECT_TRUE(popup->getLanternFree(ShowBuyToolType::RedLantern)->isVisible());
    EXPECT_FALSE(popup->getLanternPrice(ShowBuyToolType::RedLantern)->isVisible());
    EXPECT_TRUE(popup->getBuyButton(0)->isVisible());
    EXPECT_FALSE(popup->getBuyButton(1)->isVisible());
    EXPECT_NE(popup->getLanternPanda(ShowBuyToolType::RedLantern), nullptr);
    buy(popup, 0);
    // A gift still goes through the seller, booked at price 0, so the level learns of it like any
    // other purchase.
    EXPECT_EQ(level->log, (std::vector<std::string>{"book 6 0 0", "bought 6 0"}));
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 100);
    EXPECT_FALSE(getBoolSetting("bFirstUseRed", 1));
    EXPECT_EQ(messages().back(), 21);  // the lantern popup closes at once
    // Lets the closing animation run out; by then the popup is hidden and the level has been told.
    runner.advance(0.4);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(level->log.back(), "closed");

    level->log.clear();
    host->clear();
    popup = open(2, ShowBuyToolType::RedLantern, 39);
    EXPECT_EQ(statistics(), std::vector<std::string>{"bottom_red_lantern_dialog_open"});
    EXPECT_EQ(popup->getLanternPrice(ShowBuyToolType::RedLantern)->getString(), "39");
    buy(popup, 0);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 61);

    level->log.clear();
    // Here the price of 0 alone makes the lantern free; the first-use flag for the red one plays
    // no part, and the balance stays at 61.
    popup = open(2, ShowBuyToolType::BlueLantern, 0);
    EXPECT_TRUE(popup->getLanternFree(ShowBuyToolType::BlueLantern)->isVisible());
    buy(popup, 0);
    EXPECT_EQ(level->log.front(), "book 9 0 0");
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 61);

    // On the fifth level the first red lantern is sold like the others.
    setBoolSetting("bFirstUseRed", true);
    UserData::getInstance()->setLevelId(4);
    host->clear();
    popup = open(2, ShowBuyToolType::RedLantern, 39);
    EXPECT_EQ(statistics(), std::vector<std::string>{"bottom_red_lantern_dialog_open"});
    buy(popup, 0);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 22);
    // The paid sale, 61 - 39 = 22, leaves the flag set, so the gift isn't used up on this level.
    EXPECT_TRUE(getBoolSetting("bFirstUseRed", 0));
}

// A level scene that goes takes its link with it: the popup, reopened on the map, reaches
// nothing of it; nor does the map's opener leave the old link.
TEST_F(BoostersBuyLayerTest, APopupWhoseLevelSceneWentCallsNothingInIt) {
    UserData::getInstance()->setGoldCount(1000);
    BoostersBuyLayer* popup = open(2, ShowBuyToolType::SuperSwap, 0);
    EXPECT_EQ(popup->getHostScene(), level);
    level->removeFromParent();  // the level scene goes with the popup in it
    // The popup outlives the scene, so the link has to be cleared when the scene goes; both
    // presses below would otherwise reach the level through it.
    EXPECT_EQ(popup->getHostScene(), nullptr);
    gameType = 2;
    buy(popup, 1);
    press(popup, &BoostersBuyLayer::onBtnCoinsTouch, popup->getCoinsButton());
    EXPECT_TRUE(level->log.empty());
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 1000);

    // A color bubble needs the level as its seller. On the map the link is null, so neither seller
    // is called and no coin moves.
    popup = open(1, ShowBuyToolType::ColorBubble, 0);  // a level kind, on the map
    buy(popup, 3);
    EXPECT_TRUE(level->log.empty());
    EXPECT_TRUE(map->log.empty());
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 1000);
    EXPECT_EQ(UserData::getInstance()->getColorBubble(), 0);
}

TEST_F(BoostersBuyLayerTest, CloseTellsTheHostOfItsSceneOnceAndTheMapGetsMessage20BackUnderTheLevelStartDialog) {
    map->levelStartOpen = true;
    BoostersBuyLayer* popup = open(1, ShowBuyToolType::Death, 0);
    host->clear();
    press(popup, &BoostersBuyLayer::onBtnClose, popup->getCloseButton());
    popup->closeLayerAni();  // the back key while it closes
    // Two close requests give one 21 and one 20: the second finds the popup already closing. The
    // 20 follows because the map reports its level start dialog as open.
    EXPECT_EQ(messages(), (std::vector<int>{21, 20}));
    EXPECT_FALSE(popup->isShowing());
    runner.advance(0.4);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(map->log, std::vector<std::string>{"closed"});
    EXPECT_TRUE(level->log.empty());

    // The same instance closes again under the level, which shows that the guard against a second
    // close is reset by opening.
    popup = open(2, ShowBuyToolType::Death, 0);
    popup->closeLayerAni();
    runner.advance(0.4);
    EXPECT_EQ(level->log, std::vector<std::string>{"closed"});
}

TEST_F(BoostersBuyLayerTest, TheConfirmationHandsTheKindAndPackToTheLevelOrTellsTheMap) {
    // Set by hand, since open() prepares only the buying popup; the confirmation also chooses its
    // listener by scene.
    gameType = 2;
    BoostersBuyOkLayer* ok = BoostersBuyOkLayer::getInstance();
    level->addChild(ok, 2);
    ok->setHostScene(level);
    ok->InitActAction();
    host->clear();
    ok->show(ShowBuyToolType::BadBoon, 1);
    EXPECT_EQ(messages(), (std::vector<int>{21, 20}));
    EXPECT_TRUE(ok->getIcon(ShowBuyToolType::BadBoon)->isVisible());
    EXPECT_FALSE(ok->getIcon(ShowBuyToolType::Death)->isVisible());
    host->clear();
    press(ok, &BoostersBuyOkLayer::onBtnOkTouch, ok->getOkButton());
    press(ok, &BoostersBuyOkLayer::onBtnOkTouch, ok->getOkButton());  // a second tap while it closes
    runner.advance(0.4);
    // Kind 3 and pack 1 arrive unchanged, and once in spite of two taps.
    EXPECT_EQ(level->log, std::vector<std::string>{"ok 3 1"});
    EXPECT_EQ(messages(), std::vector<int>{21});

    gameType = 1;
    ok->removeFromParentAndCleanup(false);
    map->addChild(ok, 3);
    ok->setHostScene(nullptr);
    ok->InitActAction();
    ok->show(ShowBuyToolType::SuperSwap, 3);
    host->clear();
    press(ok, &BoostersBuyOkLayer::onBtnOkTouch, ok->getOkButton());
    runner.advance(0.4);
    EXPECT_EQ(map->log, std::vector<std::string>{"ok 2 3"});
    // On the map the closing sends 20 after 21; in the level above it sent 21 alone.
    EXPECT_EQ(messages(), (std::vector<int>{21, 20}));
    EXPECT_FALSE(ok->isVisible());
}

}  // namespace
}  // namespace dialogtest
