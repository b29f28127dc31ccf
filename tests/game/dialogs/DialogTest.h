#pragma once
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Widget.h"
#include "game/app/LoadingLayer.h"
#include "game/common/GameEngineTest.h"
#include "game/common/Localization.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoostersBuyLayer.h"
#include "game/dialogs/BoostersBuyOkLayer.h"
#include "game/dialogs/BuyLivesHost.h"
#include "game/dialogs/BuyLivesLayer.h"
#include "game/dialogs/GameLoseLayer.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/dialogs/LevelStartHost.h"
#include "game/dialogs/LivesPurchase.h"
#include "game/map/MapGlobals.h"
#include "game/shop/PurchaseMailbox.h"

namespace dialogtest {

// A map that hosts the level-start and lives dialogs and records what they ask of it.
class FakeMap : public eng::Layer, public LevelStartHost, public BuyLivesHost {
public:
    void showBuyLivesLayer() override {
        ++livesDialogRequests;
        BuyLivesLayer* lives = BuyLivesLayer::getInstance();
        lives->removeFromParentAndCleanup(false);
        addChild(lives, 3);
        lives->InitActAction();
        lives->show();
    }
    void showLimitAdsLayer(int kind) override { noVideoNotices.push_back(kind); }
    void showSmallAdNode() override { ++smallAdShows; }
    void hideSmallAdNode() override { ++smallAdHides; }
    void stopSchedule() override { ++scheduleStops; }
    void showBoostersBuyLayer(ShowBuyToolType kind) override { boosterPurchases.push_back(kind); }

    void btnBuyLive(BuyLivesType type) override {
        LivesPurchase::Result result = LivesPurchase::buy(type);
        if (result == LivesPurchase::Result::NotEnoughCoins) {
            ++storeOpenings;
        } else if (result == LivesPurchase::Result::Bought) {
            BuyLivesLayer::getInstance()->showBuyLivesOk(type);
        }
    }
    void updateLivesState() override { ++livesRefreshes; }
    void showFreeCoinsAndMoreLayer() override { ++freeCoinsPanels; }
    void onBuyLivesClosed() override {
        ++livesDialogClosings;
        BuyLivesLayer::getInstance()->removeFromParentAndCleanup(false);
    }

    int livesDialogRequests = 0;
    std::vector<int> noVideoNotices;
    int smallAdShows = 0;
    int smallAdHides = 0;
    int scheduleStops = 0;
    int storeOpenings = 0;
    int livesRefreshes = 0;
    int freeCoinsPanels = 0;
    int livesDialogClosings = 0;
    std::vector<ShowBuyToolType> boosterPurchases;
};

// A level scene that hosts the level-won and level-lost screens and records their requests.
class FakeLevel : public eng::Layer, public LevelEndHost {
public:
    void onBtnNext() override { ++nexts; }
    void onReplayButton() override { ++replays; }
    void stopSchedule() override { ++scheduleStops; }
    void showLimitAdsLayer(int kind) override { noVideoNotices.push_back(kind); }
    void showPiggyBankFull() override { ++piggyBankFullNotices; }

    int nexts = 0;
    int piggyBankFullNotices = 0;
    int replays = 0;
    int scheduleStops = 0;
    std::vector<int> noVideoNotices;
};

// The built assets, the texts, fresh dialogs and a running scene for each test.
class DialogTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath("res");
        initLanguageStrings();
        destroyDialogs();
        notifyVideoStatus(0);
        consumeVideoWatched();  // nothing pending from an earlier test
        host->clear();
        gameBackType = 0;
    }
    void TearDown() override {
        destroyDialogs();
        kept.clear();
        notifyVideoStatus(0);
        consumeVideoWatched();
        gameBackType = gameSceneType = gameType = 0;
        GameEngineTest::TearDown();
    }
    static void destroyDialogs() {
        GamePlayLayer::destroyInstance();
        BuyLivesLayer::destroyInstance();
        GamePassLayer::destroyInstance();
        GameLoseLayer::destroyInstance();
        BoostersBuyLayer::destroyInstance();
        BoostersBuyOkLayer::destroyInstance();
    }

    template <typename T>
    T* addHost() {
        T* host = eng::makeRef<T>();
        scene->addChild(host);
        kept.emplace_back(host);
        return host;
    }
    // A rewarded video the host has ready, with ads allowed (from highest level 3 on).
    void videoReady() {
        UserData::getInstance()->setMaxLevelId(5);
        notifyVideoStatus(1);
    }

    // A touch start and end on a button, as the finger gives them to its handler.
    template <typename Owner>
    static void press(Owner* owner, void (Owner::*handler)(eng::Ref*, eng::Widget::TouchEventType),
                      eng::Widget* widget) {
        (owner->*handler)(widget, eng::Widget::TouchEventType::BEGAN);
        (owner->*handler)(widget, eng::Widget::TouchEventType::ENDED);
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
    bool sentStatistic(const std::string& name) const {
        for (const std::string& s : statistics()) {
            if (s == name) {
                return true;
            }
        }
        return false;
    }
    // The loading scene the director switched to, once the next frame has applied it.
    LoadingLayer* loadingScene() {
        runner.stepFrame();
        return dynamic_cast<LoadingLayer*>(eng::Director::getInstance()->getRunningScene());
    }

    // The hosts made here, kept alive until the test ends so that it can read them after
    // their scene has gone.
    std::vector<eng::RefPtr<eng::Node>> kept;
};

}  // namespace dialogtest
