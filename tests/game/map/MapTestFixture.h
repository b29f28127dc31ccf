#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "game/common/GameEngineTest.h"
#include "game/common/LanguageLayer.h"
#include "game/common/Localization.h"
#include "game/common/Settings.h"
#include "game/common/SettingLayer.h"
#include "game/common/TimeStamp.h"
#include "game/map/BuildLayer.h"
#include "game/map/MapGlobals.h"
#include "game/map/TreasureBoxLayer.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/CoinsData.h"
#include "game/shop/PurchaseMailbox.h"
#include "game/shop/StoreCoinsLayer.h"

namespace maptest {

// A map that records the popups it is asked to open instead of opening them.
class RecordingMap : public MapLevelLayer {
public:
    void showBuyLivesLayer() override { ++buyLives; }
    void showDailyLoginLayer() override { ++daily; }
    void startLevelBox() override { ++levelBox; }
    void showPiggyBank(bool full) override { piggy.push_back(full); }
    void openLevelDialog() override { dialogGifts.push_back(getDialogGiftFlag()); }

    int buyLives = 0;
    int daily = 0;
    int levelBox = 0;
    std::vector<bool> piggy;
    std::vector<bool> dialogGifts;
};

// The built assets, the shared popups made afresh, and a scene to put maps in.
class MapTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath("res");
        initLanguageStrings();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        resetMailbox();
        StoreCoinsLayer::resetCloseCount();
        gameBackType = gameSceneType = gameType = 0;
        MapLevelLayer::BenefitTimeSec = 0;
        setIntSetting("curYear", 2026);  // the year's first tick would restamp the lives clock
    }
    void TearDown() override {
        eng::Director::destroyInstance();  // the scene and the maps in it go first
        SettingLayer::destroyInstance();
        LanguageLayer::destroyInstance();
        StoreCoinsLayer::destroyInstance();
        CoinsData::destroyInstance();
        BuildLayer::destroyInstance();
        TreasureBoxLayer::destroyInstance();
        resetMailbox();
        gameBackType = gameSceneType = gameType = 0;
        GameEngineTest::TearDown();
    }

    template <typename Map = MapLevelLayer>
    Map* addMap() {
        Map* map = eng::makeRef<Map>();
        scene->addChild(map);
        return map;
    }
    // One tick of the map's clock after the wall clock moved on (sixty frames of 1/60 s sum
    // to a hair under a second, so the tick comes on the sixty-first).
    void passSeconds(double seconds) {
        eng::Clock::advance(seconds);
        runner.advance(1.02);
    }
    void tapOn(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        runner.tap(node->convertToWorldSpace(eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2)));
    }
    std::vector<int> messages() const {
        std::vector<int> out;
        for (const eng::HostArgs& args : callsOf("vexilSendMessage")) {
            out.push_back(std::get<int>(args.at(0)));
        }
        return out;
    }
    static int now() { return getTimeStampSeconds(); }
};

}  // namespace maptest
