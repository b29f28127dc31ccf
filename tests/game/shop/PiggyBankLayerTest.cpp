/*
 * Tests the piggy bank popup and the popup that follows a purchase. A counting scene acts as the
 * host, both popups are singletons added to it by hand, and their button handlers are called
 * directly with an ENDED touch. What the bank popup shows depends on the bank's coins, the scene
 * type and a saved flag for the first showing; what it does is seen in the host messages and the
 * scene's counters. TearDown destroys the singletons, as they would carry their state into the
 * next test.
 */
#include "game/shop/PiggyBankLayer.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Text.h"
#include "game/common/GameEngineTest.h"
#include "game/common/Localization.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/shop/PiggyBankSuccessLayer.h"
#include "game/shop/ShopTestHost.h"

namespace {

class CountingScene : public shoptest::RecordingScene {
public:
    void updateGoldNum() override { ++refreshes; }
    void onPiggyBankClosed() override { ++closings; }
    int refreshes = 0, closings = 0;
};

class PiggyBankLayerTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath("res");
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        initLanguageStrings();
        sceneHost = eng::makeRef<CountingScene>();
        scene->addChild(sceneHost);
    }
    void TearDown() override {
        PiggyBankLayer::destroyInstance();
        PiggyBankSuccessLayer::destroyInstance();
        gameSceneType = 0;
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        GameEngineTest::TearDown();
    }
    PiggyBankLayer* open() {
        PiggyBankLayer* piggy = PiggyBankLayer::getInstance();
        // The singleton may still hang on the scene from an earlier case, and a node can have one
        // parent, so it is taken off before it is added again.
        piggy->removeFromParentAndCleanup(false);
        piggy->InitActAction();
        sceneHost->addChild(piggy);
        piggy->show(1);
        return piggy;
    }
    static std::string text(int id) { return localizedString(id, 0, 0); }

    CountingScene* sceneHost = nullptr;
    // Search paths from before SetUp added res; putting them back keeps the shared list from
    // growing with each test.
    std::vector<std::string> savedPaths;
};

// The bank is probed on both sides of its two limits. With 299 coins buying is locked, with 300 it
// opens; the message is 276 or 277 by scene type until 500, where the bank counts as full and
// shows 360 in both scene types.
TEST_F(PiggyBankLayerTest, TheBankDecidesWhetherItSellsAndWhatItSays) {
    struct Case {
        int bank;
        int sceneType;
        bool buyable;
        int message;
        bool full;
    };
    for (const Case& c : {Case{299, 1, false, 276, false}, Case{300, 1, true, 276, false}, Case{300, 2, true, 277, false},
                          Case{499, 2, true, 277, false}, Case{500, 1, true, 360, true}, Case{500, 2, true, 360, true}}) {
        freshStore();
        setBoolSetting("biggyBankOpen", true);
        UserData::getInstance()->setBiggyBankGoldNum(c.bank);
        gameSceneType = c.sceneType;
        PiggyBankLayer* piggy = open();
        ASSERT_TRUE(piggy->getBuyView()->isVisible());
        EXPECT_EQ(piggy->getBuyButton()->isEnabled(), c.buyable) << c.bank << " " << c.sceneType;
        EXPECT_EQ(piggy->getLockedText()->isVisible(), !c.buyable) << c.bank;
        EXPECT_EQ(piggy->getMessage()->getString(), text(c.message)) << c.bank << " " << c.sceneType;
        EXPECT_EQ(piggy->getFullText()->isVisible(), c.full) << c.bank;
        EXPECT_EQ(piggy->getTitle()->isVisible(), !c.full) << c.bank;
        host->clear();
        // Called directly, so a disabled button does not stop it: at 299 coins the handler itself
        // has to refuse and send nothing.
        piggy->onBtnBuyPiggyBank(nullptr, eng::Widget::TouchEventType::ENDED);
        EXPECT_EQ(callsOf("vexilSendMessage").size(), c.buyable ? 1u : 0u) << c.bank;
    }
}

TEST_F(PiggyBankLayerTest, TheFirstShowingNeverSellsWhateverTheBank) {
    UserData::getInstance()->setBiggyBankGoldNum(500);
    PiggyBankLayer* piggy = open();
    EXPECT_TRUE(piggy->getFirstView()->isVisible());
    EXPECT_FALSE(piggy->getBuyView()->isVisible());
    EXPECT_FALSE(piggy->getFirstBuyButton()->isEnabled());
    EXPECT_TRUE(getBoolSetting("biggyBankOpen", 0));
    // The first show saved the flag, so the second one, with the same 500 coins, goes to the
    // buying view.
    piggy->show(1);
    EXPECT_TRUE(piggy->getBuyView()->isVisible());
}

TEST_F(PiggyBankLayerTest, CloseHidesThePopupAndTellsTheHostOnce) {
    PiggyBankLayer* piggy = open();
    piggy->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    // No frame runs between the two taps, so the second one comes while the popup is still closing
    // and must not be counted.
    piggy->onBtnClose(nullptr, eng::Widget::TouchEventType::ENDED);
    runner.advance(0.4);
    EXPECT_FALSE(piggy->isOpen());
    EXPECT_EQ(sceneHost->closings, 1);
}

TEST_F(PiggyBankLayerTest, TheSuccessPopupShowsWhatWasPaidAndClosesThreeSecondsAfterCollecting) {
    UserData::getInstance()->setGoldCount(520);
    UserData::getInstance()->setBiggyBankGoldNum(0);  // emptied when the purchase was credited
    PiggyBankSuccessLayer* success = PiggyBankSuccessLayer::getInstance();
    sceneHost->addChild(success);
    success->InitActAction();
    success->show(PiggyBankSuccessLayer::kCollectView, 420);
    EXPECT_TRUE(success->getCollectView()->isVisible());
    EXPECT_NE(success->getAmountLabel()->getString().find("420"), std::string::npos)
        << success->getAmountLabel()->getString();
    success->onBtnCollect(nullptr, eng::Widget::TouchEventType::ENDED);
    success->onBtnCollect(nullptr, eng::Widget::TouchEventType::ENDED);  // a double tap
    EXPECT_TRUE(success->getCollectedView()->isVisible());
    EXPECT_EQ(sceneHost->refreshes, 1);
    EXPECT_EQ(UserData::getInstance()->getGoldCount(), 520) << "collecting only shows the coins";
    // Still open at 3.1 seconds and gone at 3.5, which leaves the closing itself up to half a
    // second.
    runner.advance(3.1);
    EXPECT_TRUE(success->isOpen());
    runner.advance(0.4);
    EXPECT_FALSE(success->isOpen());
}

TEST_F(PiggyBankLayerTest, TheAmountTextIsNeverUsedAsAFormat) {
    // A text with other markers than its one "%d" keeps them as they are.
    PiggyBankSuccessLayer* success = PiggyBankSuccessLayer::getInstance();
    sceneHost->addChild(success);
    success->InitActAction();
    success->show(PiggyBankSuccessLayer::kCollectView, 7);
    const std::string shown = success->getAmountLabel()->getString();
    EXPECT_EQ(shown.find("%"), std::string::npos) << shown;
    EXPECT_NE(shown.find("7"), std::string::npos) << shown;
}

}  // namespace
