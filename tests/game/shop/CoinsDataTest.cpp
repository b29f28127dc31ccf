/*
 * Feeds purchase, offerwall and big-ad reports into the purchase mailbox, then polls CoinsData by
 * hand to see what reaches the host scene and UserData. A report moves from the mailbox either to
 * a call on the attached scene or to a pending field in UserData, and is then taken off the
 * mailbox count and its stored key. The tests share process-wide state (the mailbox, gameType and
 * the singletons), so the fixture resets it around each test. Later tests cover reports that must
 * wait, a process killed in the middle of a grant, and a large backlog.
 */
#include "game/shop/CoinsData.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/common/GameEngineTest.h"
#include "game/common/Settings.h"
#include "game/map/MapGlobals.h"
#include "game/shop/PurchaseMailbox.h"
#include "game/shop/ShopTestHost.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {

using shoptest::RecordingScene;

class CoinsDataTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        resetMailbox();
        eng::FileUtils::getInstance()->addSearchPath("res");
        sceneHost = eng::makeRef<RecordingScene>();
        scene->addChild(sceneHost);
        // Delivery depends on this value: with 0 or 7 the reports stay in the mailbox even when
        // the recording scene is attached.
        gameType = 1;
        CoinsData::getInstance()->attachTo(sceneHost);
    }
    void TearDown() override {
        CoinsData::destroyInstance();
        StoreCoinsLayer::destroyInstance();
        // The mailbox is not owned by the fixture, so reports left undelivered here would show up
        // in the next test's counts.
        resetMailbox();
        gameType = 0;
        GameEngineTest::TearDown();
    }
    void poll() { CoinsData::getInstance()->pollPendingEvents(1); }
    // Maps an index from 0 to 5 to one booster count so that tests can loop over all six. The
    // index is not checked, so callers must stay in that range.
    int boosters(int which) const {
        UserData* u = UserData::getInstance();
        const int counts[] = {u->getColorBubble(), u->getBadBoonCount(), u->getSuperSwapCount(),
                              u->getParrotCount(), u->getDeathCount(), u->getSuperSightCount()};
        return counts[which];
    }

    RecordingScene* sceneHost = nullptr;
};

// What each product does when it is delivered on a host scene that has not opened the store.
struct ProductCase {
    int item;
    int credit;  // coins through the scene's addGoldNum; -1 none
    bool firstPurchase;
    bool piggyBank;
    // Counts from 0 while gift packs count from 1, so the first gift pack, item 7, expects reward
    // 0.
    int reward;  // the scene's grantPurchaseReward; -1 none
    bool removesAds;
    bool add2HR;
    std::function<bool(UserData*)> flag;  // the pending field the scene's tick grants from
};

std::vector<ProductCase> productCases() {
    auto none = [](UserData*) { return true; };
    std::vector<ProductCase> cases;
    const int packs[] = {150, 500, 1000, 2500, 5000, 10000};
    for (int i = 0; i < 6; ++i) {
        // Adding the two-hour bonus starts with the third pack: i = 2 is item 3 with 1000 coins,
        // while items 1 and 2 leave the setting off.
        cases.push_back({i + 1, packs[i], false, false, -1, true, i >= 2, [](UserData* u) { return u->getShowExtraCoins(); }});
    }
    for (int gift = 1; gift <= 5; ++gift) {
        // Gift packs report through the reward call and leave no pending field to test, hence the
        // predicate that accepts everything. Gift 3, for example, is item 9 and reward 2.
        cases.push_back({gift + 6, -1, false, false, gift - 1, true, false, none});
    }
    cases.push_back({12, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuyStarterPack(); }});
    cases.push_back({13, 125, true, false, -1, true, false, [](UserData* u) { return u->getShowExtraCoins(); }});
    // The bought bank pays its coins and is emptied in the same delivery.
    cases.push_back({14, 420, false, true, -1, false, false, [](UserData* u) { return u->getBiggyBankGoldNum() == 0; }});
    cases.push_back({15, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuyPlanetGift(); }});
    cases.push_back({16, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuySpecialLimitedOffer(); }});
    cases.push_back({17, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuyLivesBundle(); }});
    cases.push_back({18, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuyBirdBundle(); }});
    for (int item = 19; item <= 21; ++item) {
        // The three items share one field, which holds the item number itself instead of a yes or
        // no. The lambda copies item because it runs long after this loop has ended.
        cases.push_back({item, -1, false, false, -1, false, false, [item](UserData* u) { return u->getBuyColorBubble() == item; }});
    }
    cases.push_back({22, -1, false, false, -1, true, false, [](UserData* u) { return u->getBuyGiftDelectFiveBubble(); }});
    for (int item = 23; item <= 25; ++item) {
        cases.push_back({item, -1, false, false, -1, false, false, [item](UserData* u) { return u->getBuyExtraCoins() == item; }});
    }
    cases.push_back({26, -1, false, false, -1, true, false, [](UserData* u) { return u->getBuyDailyDelivery(); }});
    cases.push_back({27, -1, false, false, -1, true, false, [](UserData* u) { return u->getBuyPremiumDelivery(); }});
    cases.push_back({28, -1, false, false, -1, true, false, [](UserData* u) { return u->getBuyRemoveAds(); }});
    for (int item = 29; item <= 33; ++item) {
        cases.push_back({item, -1, false, false, -1, true, false, [item](UserData* u) { return u->getBuyCoinsGift() == item; }});
    }
    cases.push_back({34, -1, false, false, -1, false, false, [](UserData* u) { return u->getBuySmallStarterPack(); }});
    return cases;
}

TEST_F(CoinsDataTest, EveryProductIsDeliveredOnceByItsOwnRule) {
    const std::vector<ProductCase> cases = productCases();
    ASSERT_EQ(cases.size(), 34u);
    for (const ProductCase& c : cases) {
        // Settings such as no_ad and add2HR would otherwise stay set from an earlier product and
        // hide a wrong result for this one.
        freshStore();
        sceneHost->credits.clear();
        sceneHost->rewards.clear();
        // Gives the bank a known balance before every product. Item 14 must pay exactly these 420
        // coins, and its check for an empty bank would mean nothing if the bank began at zero.
        UserData::getInstance()->setBiggyBankGoldNum(420);
        notifyItemBought(c.item);
        poll();
        poll();  // a second poll delivers nothing more
        UserData* user = UserData::getInstance();
        if (c.credit >= 0) {
            ASSERT_EQ(sceneHost->credits.size(), 1u) << c.item;
            EXPECT_EQ(sceneHost->credits[0].coins, c.credit) << c.item;
            EXPECT_EQ(sceneHost->credits[0].firstPurchase, c.firstPurchase) << c.item;
            EXPECT_EQ(sceneHost->credits[0].piggyBank, c.piggyBank) << c.item;
        } else {
            EXPECT_TRUE(sceneHost->credits.empty()) << c.item;
        }
        // Comparing the whole list catches an unexpected reward and a repeated one as well as a
        // wrong number.
        EXPECT_EQ(sceneHost->rewards, c.reward >= 0 ? std::vector<int>{c.reward} : std::vector<int>{}) << c.item;
        EXPECT_EQ(getIntSetting("no_ad", 0) == 100, c.removesAds) << c.item;
        EXPECT_EQ(getBoolSetting("add2HR", 0), c.add2HR) << c.item;
        EXPECT_TRUE(c.flag(user)) << c.item;
        EXPECT_EQ(pendingBoughtCount(c.item), 0) << c.item;
        // The stored key must reach zero along with the count in memory, because
        // loadPendingPurchases() rebuilds the count from it after a restart.
        EXPECT_EQ(store().getIntegerForKey("game_bought_item_" + std::to_string(c.item)), 0) << c.item;
    }
}

TEST_F(CoinsDataTest, GiftPacksGrantTheirCoinsAndSixBoosters) {
    struct Case {
        int item;
        int coins;
        int each;
    };
    for (const Case& c : {Case{7, 200, 1}, Case{8, 600, 1}, Case{9, 1000, 3}, Case{10, 2500, 5}, Case{11, 5000, 8}}) {
        freshStore();
        // A balance other than zero shows that the pack adds to the coins and does not replace
        // them: item 9 must end at 40 + 1000 = 1040.
        UserData::getInstance()->setGoldCount(40);
        notifyItemBought(c.item);
        poll();
        EXPECT_EQ(UserData::getInstance()->getGoldCount(), 40 + c.coins) << c.item;
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(boosters(b), c.each) << c.item << " booster " << b;
        }
    }
}

TEST_F(CoinsDataTest, GiftCoinsStopAtTheCap) {
    UserData::getInstance()->setGoldCount(999'999'900);
    // Takes the gift number, not the item number: gift 5 is item 11 with 5000 coins. The plain sum
    // would be 1,000,004,900, so the balance has to be clamped.
    CoinsData::grantGiftPack(5);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 999'999'999);
}

TEST_F(CoinsDataTest, OfferwallCoinsAndTheBigAdRequestReachTheScene) {
    notifyOfferwallGotCoins(70);
    notifyOfferwallGotCoins(30);
    notifyShowOurBigAd(0);
    poll();
    ASSERT_EQ(sceneHost->credits.size(), 1u);
    // Offerwall reports add up while they wait, so 70 and 30 arrive as one credit of 100.
    EXPECT_EQ(sceneHost->credits[0].coins, 100);
    EXPECT_EQ(sceneHost->bigAds, 1);
    EXPECT_FALSE(isBigAdRequested());
    // An empty offerwall mailbox reads as -1, not 0.
    EXPECT_EQ(getPendingOfferwallCoins(), -1);
}

TEST_F(CoinsDataTest, WithoutAHostSceneReportsWaitForTheNextOne) {
    struct Case {
        int type;
        bool parentIsHost;
    };
    // Two ways to have no host: the right scene under a gameType that does not deliver, and a
    // gameType that delivers but a parent that is a plain layer.
    for (const Case& c : {Case{7, true}, Case{0, true}, Case{1, false}}) {
        eng::Layer* plain = eng::Layer::create();
        scene->addChild(plain);
        CoinsData::getInstance()->attachTo(c.parentIsHost ? static_cast<eng::Node*>(sceneHost) : plain);
        gameType = c.type;
        notifyItemBought(2);
        notifyOfferwallGotCoins(9);
        poll();
        EXPECT_EQ(pendingBoughtCount(2), 1) << c.type;
        EXPECT_EQ(getPendingOfferwallCoins(), 9) << c.type;
        EXPECT_TRUE(sceneHost->credits.empty()) << c.type;

        gameType = 1;
        CoinsData::getInstance()->attachTo(sceneHost);
        poll();
        EXPECT_EQ(pendingBoughtCount(2), 0);
        // Both waiting reports arrive in one poll as separate credits, one for the coin pack and
        // one for the offerwall.
        ASSERT_EQ(sceneHost->credits.size(), 2u);
        sceneHost->credits.clear();
    }
}

// The pending field holds one purchase: a second of the same pack waits in the mailbox until
// the scene's tick has granted the first.
TEST_F(CoinsDataTest, ASecondPackWaitsUntilTheFirstIsGranted) {
    notifyItemBought(17);
    notifyItemBought(17);
    poll();
    EXPECT_TRUE(UserData::getInstance()->getBuyLivesBundle());
    EXPECT_EQ(pendingBoughtCount(17), 1);
    // Polling again while the field is still set must neither overwrite the first purchase nor use
    // up the second.
    poll();
    EXPECT_EQ(pendingBoughtCount(17), 1);
    UserData::getInstance()->setBuyLivesBundle(false);  // the tick granted it
    poll();
    EXPECT_TRUE(UserData::getInstance()->getBuyLivesBundle());
    EXPECT_EQ(pendingBoughtCount(17), 0);
}

TEST_F(CoinsDataTest, AProductOutsideTheTableIsIgnoredWithALogLine) {
    eng::test::LogCapture log;
    // Calls the delivery step directly, without the mailbox, so the range check is tested on its
    // own. The log capture has to exist before this call.
    CoinsData::getInstance()->fulfilPurchase(40);
    EXPECT_TRUE(log.contains("not one of 1 to 34"));
    EXPECT_TRUE(sceneHost->credits.empty());
}

// Repeats deliveries with a real store layer held by the scene, since an open store must not
// change what is granted.
class CoinsDataStoreTest : public CoinsDataTest {
protected:
    void SetUp() override {
        CoinsDataTest::SetUp();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        sceneHost->store = StoreCoinsLayer::getInstance();
        sceneHost->addChild(sceneHost->store);
    }
};

TEST_F(CoinsDataStoreTest, EveryGiftPackIsGrantedWhileTheSceneHoldsTheStore) {
    for (int gift = 1; gift <= 5; ++gift) {
        freshStore();
        sceneHost->rewards.clear();
        notifyItemBought(gift + 6);
        poll();
        // One booster stands for all six here; the expected 1, 1, 3, 5 and 8 are the per-booster
        // amounts of items 7 to 11.
        EXPECT_EQ(UserData::getInstance()->getParrotCount(), gift <= 2 ? 1 : gift == 3 ? 3 : gift == 4 ? 5 : 8) << gift;
        EXPECT_EQ(sceneHost->rewards, std::vector<int>{gift - 1}) << gift;
    }
}

TEST_F(CoinsDataStoreTest, CoinPacksCountTheStoreCounterUp) {
    notifyItemBought(13);
    poll();
    EXPECT_EQ(sceneHost->store->getCounterTarget(), 125);
    EXPECT_TRUE(getBoolSetting("bFirstPurchase", 0));  // its item goes away
    notifyItemBought(14);
    poll();
    EXPECT_EQ(sceneHost->store->getCounterTarget(), 125);  // the piggy bank leaves the counter alone
}

}  // namespace

namespace {

// Dies the moment the first coins are credited, before the poll takes the purchase off.
class DyingScene : public RecordingScene {
public:
    void addGoldNum(int coins, bool a, bool b, bool first, bool piggy) override {
        RecordingScene::addGoldNum(coins, a, b, first, piggy);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to save or tidy
        // anything, just as in a sudden process death.
        raise(SIGKILL);
    }
};

}  // namespace

TEST_F(CoinsDataTest, DeathBetweenTheGrantAndTheMailboxCountNeitherLosesNorDoubles) {
    notifyItemBought(1);
    // The path is read while the store is still open, because parent and child each reopen the
    // same file later.
    const std::string file = store().getPath();
    UserData::destroyInstance();
    eng::UserDefault::destroyInstance();  // a connection must not cross fork()
    pid_t child = fork();
    if (child == 0) {
        eng::UserDefault::openAt(file);
        // fork() copied the parent's mailbox into the child. Clearing and reloading it makes the
        // child work from the stored counts, as a newly started program would.
        resetMailbox();
        loadPendingPurchases();
        auto* dying = eng::makeRef<DyingScene>();
        scene->addChild(dying);
        CoinsData::getInstance()->attachTo(dying);
        poll();
        _exit(1);  // not reached
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Ending by signal proves that the grant was reached. Had the poll returned, the child would
    // have left through _exit(1) and this check would fail.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have died in the grant";

    eng::UserDefault::openAt(file);  // the restart
    resetMailbox();
    loadPendingPurchases();
    EXPECT_EQ(pendingBoughtCount(1), 1);
    // Neither half of the delivery survived the kill: the purchase is still pending and its coins
    // were not kept. The next poll can therefore deliver it in full, once.
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 0);
    poll();
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 150);
    EXPECT_EQ(pendingBoughtCount(1), 0);
}

TEST_F(CoinsDataTest, ABurstOfPurchasesIsDeliveredOverBoundedPollsEachOnce) {
    const int burst = 10000;
    setIntSetting("game_bought_item_1", burst);  // as the host's reports left it
    loadPendingPurchases();
    int polls = 0;
    // The limit on polls keeps the loop finite even if deliveries stall; one delivery per poll
    // would be just enough to finish.
    while (pendingBoughtCount(1) > 0 && polls < burst) {
        int before = pendingBoughtCount(1);
        poll();
        ++polls;
        ASSERT_GE(pendingBoughtCount(1), before - CoinsData::kMaxDeliveriesPerPoll);
        ASSERT_LT(pendingBoughtCount(1), before) << "every poll delivers some";
    }
    // Every purchase gets a credit of its own. Unlike the lives bundle, coin packs do not wait for
    // a pending field to be cleared between deliveries.
    EXPECT_EQ(sceneHost->credits.size(), static_cast<size_t>(burst));
    // 10000 packs of 150 make 1,500,000 coins, far below the cap, so a lost or doubled pack would
    // change the sum.
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), burst * 150);
    EXPECT_EQ(getIntSetting("game_bought_item_1", -1), 0);
}
