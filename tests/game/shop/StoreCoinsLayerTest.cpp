/*
 * Drives the coin shop layer through its handlers and checks layout, purchase requests, coin
 * counter, closing and the timed extra-coins offer. The fixture hangs the singleton layer on a
 * recording host scene; open shows it, press feeds touch events straight to a handler, and what
 * the layer tells the host is read back through messages and statistics. Runner time moves
 * animations and the counter label, while the offer's countdown follows the engine clock and is
 * refreshed by updateTime. The list depends on saved settings, the piggy bank and the level, so
 * tests set these before updateStoreItems.
 */
#include "game/shop/StoreCoinsLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/platform/LogCapture.h"
#include "engine/platform/SandboxSettings.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/common/GameEngineTest.h"
#include "game/common/Localization.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/map/MapGlobals.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseMailbox.h"
#include "game/shop/ShopTestHost.h"

namespace {

using shoptest::RecordingScene;

class StoreCoinsLayerTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        resetMailbox();
        eng::FileUtils::getInstance()->addSearchPath("res");
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        initLanguageStrings();
        // The count of closings outlives the layer and decides when the offer wall comes up, so
        // every test has to start it at zero.
        StoreCoinsLayer::resetCloseCount();
        sceneHost = eng::makeRef<RecordingScene>();
        scene->addChild(sceneHost);
        gameType = 1;
    }
    void TearDown() override {
        StoreCoinsLayer::destroyInstance();
        resetMailbox();
        gameType = 0;
        GameEngineTest::TearDown();
    }
    // Serves the first opening as well as a reopening: the singleton is added to the scene and
    // named to the host once, while InitActAction and show run each time. Opening also counts as a
    // pass over the store items, which matters for the first-purchase item.
    StoreCoinsLayer* open() {
        StoreCoinsLayer* shop = StoreCoinsLayer::getInstance();
        if (!shop->getParent()) {
            sceneHost->addChild(shop, StoreCoinsLayer::kMapZOrder);
            sceneHost->store = shop;
        }
        shop->InitActAction();
        shop->show();
        return shop;
    }
    // Calls the handler without hit testing or a look at isEnabled, so it reaches disabled or
    // hidden buttons too. The handler gets BEGAN and then ENDED, as in a real tap.
    static void press(eng::Ref* sender, void (StoreCoinsLayer::*handler)(eng::Ref*, eng::Widget::TouchEventType)) {
        (StoreCoinsLayer::getInstance()->*handler)(sender, eng::Widget::TouchEventType::BEGAN);
        (StoreCoinsLayer::getInstance()->*handler)(sender, eng::Widget::TouchEventType::ENDED);
    }
    std::vector<int> messages() const {
        std::vector<int> out;
        for (const eng::HostArgs& args : callsOf("vexilSendMessage")) {
            out.push_back(std::get<int>(args.at(0)));
        }
        return out;
    }
    std::vector<std::string> statistics() const {
        std::vector<std::string> out;
        for (const eng::HostArgs& args : callsOf("sendStatistics")) {
            out.push_back(std::get<std::string>(args.at(0)));
        }
        return out;
    }
    void closeStore() {
        press(StoreCoinsLayer::getInstance()->getCloseButton(), &StoreCoinsLayer::onBtnClose);
        runner.advance(0.3);
    }

    RecordingScene* sceneHost = nullptr;
};

TEST_F(StoreCoinsLayerTest, LayoutHoldsEveryItemWithoutALogLine) {
    eng::test::LogCapture log;
    StoreCoinsLayer* shop = open();
    EXPECT_FALSE(log.contains("no child named")) << (log.lines().empty() ? "" : log.lines()[0]);
    for (int i = 0; i < kStoreItemCount; ++i) {
        ASSERT_NE(shop->getItem(i), nullptr) << i;
        ASSERT_NE(shop->getBuyButton(i), nullptr) << i;
        // Tag and item index are the same number; the buy buttons share one handler, which is
        // given nothing but sender and event type.
        EXPECT_EQ(shop->getBuyButton(i)->getTag(), i);
    }
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getCounterLabel()->getString(), "0");
    auto* title = dynamic_cast<eng::Text*>(eng::seekByName(shop->getRoot(), getUiName(63)));
    EXPECT_EQ(title->getString(), "Coin Shop");
}

// Every button asks the host for its product, and the desktop sandbox answers each request
// with the product the delivery expects for it.
TEST_F(StoreCoinsLayerTest, EachItemRequestsItsProductFromTheHost) {
    StoreCoinsLayer* shop = open();
    const int products[kStoreItemCount] = {1, 2, 3, 4, 5, 6, 7, 13, 14, 22};
    const std::map<int, int> sandbox = eng::SandboxSettings::defaultPurchaseItems();
    for (int i = 0; i < kStoreItemCount; ++i) {
        host->clear();
        // The piggy item sells from 300 coins on, so a bank of 400 with the flag set makes it send
        // its request like the others.
        UserData::getInstance()->setBiggyBankGoldNum(400);
        setBoolSetting("biggyBankOpen", true);
        shop->updatePiggyBankItem();
        press(shop->getBuyButton(i), &StoreCoinsLayer::onBtnBuyTouch);
        ASSERT_EQ(messages(), std::vector<int>{kStoreItems[i].message}) << i;
        EXPECT_EQ(statistics(), std::vector<std::string>{kStoreItems[i].statistic}) << i;
        ASSERT_TRUE(sandbox.contains(kStoreItems[i].message)) << i;
        EXPECT_EQ(sandbox.at(kStoreItems[i].message), products[i]) << i;
    }
    for (const StoreRequest& request : kUnusedStoreRequests) {
        host->clear();
        shop->requestPurchase(request.tag);
        EXPECT_EQ(messages(), std::vector<int>{request.message}) << request.tag;
    }
    host->clear();
    shop->requestPurchase(12);  // no case: nothing
    EXPECT_TRUE(messages().empty());
    for (int tag = 1; tag <= 3; ++tag) {
        // Message 73 has to bring product 23, 74 product 24 and 75 product 25; the gift packs
        // below run from 79 with product 7 to 83 with product 11.
        EXPECT_EQ(sandbox.at(72 + tag), 22 + tag) << tag;  // extra-coins offers
    }
    for (int gift = 1; gift <= 5; ++gift) {
        EXPECT_EQ(sandbox.at(78 + gift), 6 + gift) << gift;  // gift packs
    }
}

// A node's box on the canvas: left, bottom, right, top.
std::array<float, 4> canvasBox(const eng::Node* node) {
    const eng::Size& size = node->getContentSize();
    // Two opposite corners are mapped to the canvas and sorted by min and max, so a flipped node
    // still gives left before right and bottom before top.
    eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0, 0)), b = node->convertToWorldSpace(eng::Vec2(size.width, size.height));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

// A new player's store: the six packs, smallest first, one under the other a step apart,
// every card whole in the list's view, each with its price, the tags inside their cards.
TEST_F(StoreCoinsLayerTest, ANewPlayersStoreListsTheSixPacksAsARegularColumn) {
    StoreCoinsLayer* shop = open();
    runner.advance(1.0);
    std::array<float, 4> view = canvasBox(shop->getList());
    std::vector<std::array<float, 4>> cards;
    for (int i = 0; i < 6; ++i) {
        eng::Node* card = eng::seekByName(shop->getItem(i), "card");
        ASSERT_NE(card, nullptr) << i;
        cards.push_back(canvasBox(card));
        EXPECT_TRUE(inside(cards.back(), view)) << "pack " << i << " is whole in the list's view";
        auto* price = eng::seekByName<eng::Text>(shop->getBuyButton(i), "price");
        ASSERT_NE(price, nullptr) << i;
        // rfind with start 0 can match at the first character alone, so this asks for a price that
        // begins with the dollar sign.
        EXPECT_EQ(price->getString().rfind('$', 0), 0u) << "pack " << i << " shows its price: " << price->getString();
        EXPECT_TRUE(inside(canvasBox(shop->getBuyButton(i)), cards.back())) << "pack " << i << "'s button is on its card";
    }
    // Index 1 is a box's bottom and 3 its top, with y growing upwards: the bottom of the first
    // card less the top of the second. The other gaps must match it within half a unit.
    const float gap = cards[0][1] - cards[1][3];
    for (int i = 1; i < 6; ++i) {
        EXPECT_FLOAT_EQ(cards[i][0], cards[0][0]) << "pack " << i << " stands in the first one's column";
        EXPECT_LE(cards[i][3], cards[i - 1][1]) << "pack " << i << " lies below pack " << i - 1 << " without overlap";
        EXPECT_NEAR(cards[i - 1][1] - cards[i][3], gap, 0.5) << "the same gap above pack " << i;
    }
    for (auto [pack, tag] : {std::pair{3, "popular_tag"}, std::pair{5, "best_tag"}}) {
        eng::Node* group = eng::seekByName(shop->getItem(pack), tag);
        ASSERT_NE(group, nullptr) << tag;
        EXPECT_TRUE(inside(canvasBox(eng::seekByName(group, "tag")), cards[pack])) << tag << " stays inside its card";
    }
}

// In every case of the list, what is shown lies inside the list and apart: the six packs, and
// the first-purchase, piggy-bank and gift banners that the case shows.
TEST_F(StoreCoinsLayerTest, EveryListCaseShowsItsItemsWholeAndApart) {
    StoreCoinsLayer* shop = open();
    for (bool m : {false, true})
        for (bool b : {false, true})
            for (bool l : {false, true}) {
                SCOPED_TRACE(testing::Message() << "first purchase hidden " << m << ", piggy " << b << ", low " << l);
                // updateStoreItems counts this up: from 0 it becomes 1, too few for the
                // first-purchase item, from 10 it becomes 11, past the six it needs. The pack
                // stays unbought, so the count alone decides.
                setIntSetting("shopInTimes", m ? 0 : 10);
                setBoolSetting("bFirstPurchase", false);
                setBoolSetting("biggyBankOpen", b);
                UserData::getInstance()->setBiggyBankGoldNum(b ? 600 : 0);
                UserData::getInstance()->setMaxLevelId(l ? 5 : 40);
                shop->updateStoreItems();
                eng::Node* inner = shop->getList()->getInnerContainer();
                const eng::Size& room = inner->getContentSize();
                std::vector<std::pair<int, eng::Rect>> shown;
                for (int i = 0; i < kStoreItemCount; ++i) {
                    eng::Node* item = shop->getItem(i);
                    if (!item->isVisible()) continue;
                    eng::Node* card = eng::seekByName(item, "card");
                    eng::Rect box = card->getBoundingBox();
                    // The card's box is relative to its item; adding the item's position brings it
                    // into the container's coordinates, where it can be held against the room and
                    // the other boxes.
                    box.origin = box.origin + item->getPosition();
                    EXPECT_GE(box.getMinY(), 0) << "item " << i << " is cut at the list's bottom";
                    EXPECT_LE(box.getMaxY(), room.height) << "item " << i << " is cut at the list's top";
                    for (const auto& [other, otherBox] : shown)
                        EXPECT_FALSE(box.intersectsRect(otherBox)) << "items " << other << " and " << i << " overlap";
                    shown.emplace_back(i, box);
                }
                EXPECT_GE(shown.size(), 6u);
            }
}

TEST_F(StoreCoinsLayerTest, ListCasesPlaceTheOptionalItems) {
    struct Case {
        bool hide7, piggy, low;
        bool show7, show8, show9;
        float height, offset, piggyDelta, giftDelta;
    };
    // The rows cover the eight combinations of the three flags. Each optional item follows one
    // flag: the first-purchase item shows unless hide7, the piggy with piggy, the gift unless low.
    // Heights and shifts follow the whole combination, so they have to be listed: 1600 with all
    // three items, 960 with none.
    const Case cases[] = {
        {false, true, false, true, true, true, 1600, -20, -320, 0},
        {false, false, true, true, false, false, 960, -330, 0, 0},
        {true, true, true, false, true, false, 960, -580, -880, 0},
        {true, false, false, false, false, true, 1130, -230, 0, -5},
        {false, false, false, true, false, true, 1300, -50, 0, 0},
        {true, false, true, false, false, false, 960, -320, 0, 0},
        {false, true, true, true, true, false, 1280, -320, -620, 0},
        {true, true, false, false, true, true, 1350, -270, -570, -50},
    };
    for (const Case& c : cases) {
        StoreLayout layout = storeLayoutFor(c.hide7, c.piggy, c.low);
        SCOPED_TRACE(testing::Message() << c.hide7 << c.piggy << c.low);
        EXPECT_EQ(layout.showFirstPurchase, c.show7);
        EXPECT_EQ(layout.showPiggy, c.show8);
        EXPECT_EQ(layout.showGift, c.show9);
        EXPECT_FLOAT_EQ(layout.height, c.height);
        EXPECT_FLOAT_EQ(layout.offset, c.offset);
        EXPECT_FLOAT_EQ(layout.piggyDelta, c.piggyDelta);
        EXPECT_FLOAT_EQ(layout.giftDelta, c.giftDelta);
    }
}

TEST_F(StoreCoinsLayerTest, TheFirstPurchaseItemShowsFromTheSixthPassUntilItIsBought) {
    // Level 10 falls under the low levels and the piggy bank is not open, so gift and piggy stay
    // out and the layout moves between two cases: height 960 with an offset of -320, then -330
    // once the first-purchase item shows.
    UserData::getInstance()->setMaxLevelId(10);
    StoreCoinsLayer* shop = open();  // pass 1
    for (int pass = 2; pass <= 5; ++pass) {
        shop->updateStoreItems();
    }
    EXPECT_FALSE(shop->getItem(kFirstPurchaseIndex)->isVisible());
    EXPECT_FLOAT_EQ(shop->getList()->getInnerContainerSize().height, 960);
    // The offset is added to the pack's own position in the list: 612.56 - 320 = 292.56, and
    // 282.56 after the sixth pass.
    EXPECT_FLOAT_EQ(shop->getItem(0)->getPositionY(), 612.56f - 320);
    shop->updateStoreItems();  // pass 6
    EXPECT_TRUE(shop->getItem(kFirstPurchaseIndex)->isVisible());
    EXPECT_FLOAT_EQ(shop->getItem(0)->getPositionY(), 612.56f - 330);
    for (int i : {kGiftItem, kPiggyIndex, kDeleteFiveGiftIndex}) {
        EXPECT_FALSE(shop->getItem(i)->isVisible()) << i;
    }
    shop->updateCoinsNode();  // the pack was delivered
    runner.advance(0.6);
    EXPECT_TRUE(getBoolSetting("bFirstPurchase", 0));
    EXPECT_FALSE(shop->getItem(kFirstPurchaseIndex)->isVisible());
    // Five passes before the item showed, the sixth that showed it, and one more from
    // updateCoinsNode.
    EXPECT_EQ(store().getIntegerForKey("shopInTimes"), 7);
}

TEST_F(StoreCoinsLayerTest, ThePiggyItemNeedsThreeHundredToBuyAndFiveHundredToBeListed) {
    setBoolSetting("biggyBankOpen", true);
    struct Case {
        int bank;
        bool buyable;
        bool listed;
    };
    // At 200 the item is locked and hidden. At 420 its button is already live although the item is
    // not listed, and 500 puts it in the list. The bank's number is written in each case.
    for (const Case& c : {Case{200, false, false}, Case{420, true, false}, Case{500, true, true}}) {
        UserData::getInstance()->setBiggyBankGoldNum(c.bank);
        StoreCoinsLayer* shop = open();
        shop->updateStoreItems();
        EXPECT_EQ(shop->getBuyButton(kPiggyIndex)->isEnabled(), c.buyable) << c.bank;
        EXPECT_EQ(eng::seekByName(shop->getItem(kPiggyIndex), "mub_1")->isVisible(), c.buyable) << c.bank;
        EXPECT_EQ(eng::seekByName(shop->getItem(kPiggyIndex), getUiName(929))->isVisible(), !c.buyable) << c.bank;
        EXPECT_EQ(shop->getItem(kPiggyIndex)->isVisible(), c.listed) << c.bank;
        EXPECT_EQ(dynamic_cast<eng::Text*>(eng::seekByName(shop->getItem(kPiggyIndex), "num_1"))->getString(),
                  std::to_string(c.bank));
    }
}

TEST_F(StoreCoinsLayerTest, CounterStepsTowardsTheCoins) {
    std::vector<int> shown;
    int value = 1000;
    for (int i = 0; i < 40 && value != 1100; ++i) {
        value = stepCoinCounter(value, 1100).shown;
        shown.push_back(value);
    }
    // Each step takes a fifth of what is left, rounded down: 100 left gives 20, 80 gives 16, 64
    // gives 12, 52 gives 10. With 2 left a fifth would round to 0 and the counter would stand
    // still, which is why the end is taken in one jump.
    const std::vector<int> start = {1020, 1036, 1048, 1058, 1066, 1072, 1077, 1081, 1084, 1087, 1089, 1091, 1092};
    ASSERT_GE(shown.size(), start.size());
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + start.size()), start);
    EXPECT_EQ(shown[shown.size() - 2], 1098);  // then the last two at once
    EXPECT_EQ(shown.back(), 1100);
    EXPECT_EQ(stepCoinCounter(900, 850).shown, 890);  // down as well

    struct Scale {
        int target;
        float scale;
    };
    // Starting one short of the target settles in a single step. The scale follows the digits of
    // the target: eight digits give 0.8, nine give 0.7, and at seven the step reports 0.
    for (const Scale& c : {Scale{9'999'999, 0}, Scale{10'000'000, 0.8f}, Scale{99'999'999, 0.8f}, Scale{100'000'000, 0.7f}}) {
        CoinCounterStep step = stepCoinCounter(c.target - 1, c.target);
        EXPECT_TRUE(step.settled);
        EXPECT_FLOAT_EQ(step.scale, c.scale) << c.target;
    }
}

TEST_F(StoreCoinsLayerTest, TheLabelCountsToTheCoinsAndSettles) {
    StoreCoinsLayer* shop = open();
    UserData::getInstance()->setGoldCount(100'000'000);
    shop->updateGoldNum();
    runner.advance(0.1);
    // In 0.1 seconds the label made one step from 0, a fifth of 100,000,000.
    EXPECT_EQ(shop->getCounterLabel()->getString(), "20000000");
    runner.advance(12);
    EXPECT_EQ(shop->getCounterLabel()->getString(), "100000000");
    EXPECT_FLOAT_EQ(shop->getCounterLabel()->getScale(), 0.7f);
}

TEST_F(StoreCoinsLayerTest, TheOfferWallIsOfferedOnTheFourthEighthTwelfthAndSixteenthClosing) {
    for (int k = 0; k < 40; ++k) {
        // k is zero-based, so 3 is the fourth closing. The pattern repeats every 20, and 19 gives
        // no offer, which leaves four in a full cycle: the count expected of message 10 below.
        const int inCycle = k % 20;
        EXPECT_EQ(offersOfferWallAfterClose(k), inCycle == 3 || inCycle == 7 || inCycle == 11 || inCycle == 15) << k;
    }
    UserData::getInstance()->setMaxLevelId(3);  // ads may show
    notifyOfferwallStatus(1);
    for (int i = 0; i < 20; ++i) {
        open();
        closeStore();
    }
    const std::vector<int> sent = messages();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 10), 4);
    EXPECT_FALSE(StoreCoinsLayer::getInstance()->isVisible());
}

TEST_F(StoreCoinsLayerTest, ClosingTellsTheHostByTheRunningScene) {
    struct Case {
        int type;
        std::vector<int> messages;
    };
    for (const Case& c : {Case{1, {}}, Case{2, {21, 20}}, Case{6, {21}}}) {
        gameType = c.type;
        open();
        host->clear();
        closeStore();
        EXPECT_EQ(messages(), c.messages) << c.type;
        EXPECT_FALSE(StoreCoinsLayer::getInstance()->getCloseButton()->isEnabled());
    }
}

// With a fresh store, opening the shop is enough to start the extra-coins offer, so these tests go
// straight from open to the panel.
class ExtraCoinsOfferTest : public StoreCoinsLayerTest {
protected:
    eng::Text* countdown() { return StoreCoinsLayer::getInstance()->getExtraCoinsCountdown(); }
};

TEST_F(ExtraCoinsOfferTest, CountsTwentyMinutesDownAndEnds) {
    StoreCoinsLayer* shop = open();
    EXPECT_TRUE(shop->isExtraCoinsRunning());
    EXPECT_TRUE(getBoolSetting("bShowExtraCoins", 0));
    shop->showExtraCoinsLayer();
    ASSERT_NE(shop->getExtraCoinsPanel(), nullptr);
    EXPECT_EQ(countdown()->getString(), "20 : 00");
    struct Step {
        double seconds;
        const char* shown;
        bool running;
    };
    // Twenty minutes are 1200 seconds. After 61 there are 1139 left, 18 minutes and 59; another
    // 1138 leave 1, and the last second ends the offer.
    for (const Step& s : {Step{61, "18 : 59", true}, Step{1138, "00 : 01", true}, Step{1, "00 : 00", false}}) {
        eng::Clock::advance(s.seconds);
        shop->updateTime();
        EXPECT_EQ(countdown()->getString(), s.shown);
        EXPECT_EQ(shop->isExtraCoinsRunning(), s.running);
    }
    EXPECT_FALSE(getBoolSetting("bShowExtraCoins", 1));
    EXPECT_NE(shop->getExtraCoinsPanel(), nullptr);  // an open panel stays open
}

TEST_F(ExtraCoinsOfferTest, AClockSetBackEndsTheOffer) {
    StoreCoinsLayer* shop = open();
    // An hour back would leave more than the full twenty minutes to run; the offer ends instead of
    // growing.
    eng::Clock::advance(-3600);
    shop->updateTime();
    EXPECT_FALSE(shop->isExtraCoinsRunning());
    shop->showExtraCoinsLayer();
    EXPECT_EQ(shop->getExtraCoinsPanel(), nullptr);  // opens only while the offer runs
}

TEST_F(ExtraCoinsOfferTest, BuyButtonsAskForTheOffersAndCloseWaitsForTheOpening) {
    StoreCoinsLayer* shop = open();
    shop->showExtraCoinsLayer();
    eng::Node* panel = shop->getExtraCoinsPanel();
    host->clear();
    for (int i = 1; i <= 3; ++i) {
        auto* bubble = eng::seekByName(panel, "bubble_" + std::to_string(i));
        // The three bubbles hold children of the same names, so the button is looked up inside its
        // bubble and not from the panel.
        press(eng::seekByName(bubble, getUiName(36)), &StoreCoinsLayer::onBtnBuyExtraCoins);
        EXPECT_EQ(dynamic_cast<eng::Text*>(eng::seekByName(bubble, getUiName(213)))->getString(),
                  std::to_string(kExtraCoinsAmounts[i - 1]));
    }
    EXPECT_EQ(messages(), (std::vector<int>{73, 74, 75}));
    EXPECT_EQ(statistics().back(), "coins_store_buy_extra_coins_3");
    eng::Node* close = eng::seekByName(panel, getUiName(61));
    runner.runFrames(10);  // still opening
    // Ten frames in, the press is dropped and not kept for later: half a second on, the panel is
    // still there. The same press works once the opening is past frame 28.
    press(close, &StoreCoinsLayer::onBtnExtraCoinsClose);
    runner.advance(0.5);
    EXPECT_EQ(shop->getExtraCoinsPanel(), panel);
    runner.advance(0.5);  // past frame 28
    press(close, &StoreCoinsLayer::onBtnExtraCoinsClose);
    runner.advance(0.4);
    EXPECT_EQ(shop->getExtraCoinsPanel(), nullptr);
}

}  // namespace

TEST_F(ExtraCoinsOfferTest, ItsTitleAndBuyButtonsSpeakThePlayersLanguage) {
    UserData::getInstance()->setLanguageType(4);  // German
    StoreCoinsLayer* shop = open();
    shop->showExtraCoinsLayer();
    ASSERT_NE(shop->getExtraCoinsPanel(), nullptr);
    auto* title = dynamic_cast<eng::Text*>(eng::seekByName(shop->getExtraCoinsPanel(), "txt_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Extra-Münzen");
    for (int i = 1; i <= 3; ++i) {
        auto* price = dynamic_cast<eng::Text*>(
            eng::seekByPath(shop->getExtraCoinsPanel(), "bubble_" + std::to_string(i) + "/btn_second/price"));
        ASSERT_NE(price, nullptr) << i;
        // The label named price carries the German word for buying here, while the packs in the
        // list show an amount in dollars.
        EXPECT_EQ(price->getString(), "Kaufen") << i;
        EXPECT_EQ(price->getFontName(), "Arial") << i;
    }
}
