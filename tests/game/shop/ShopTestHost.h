/*
 * Provides a fake host scene for shop tests: credits, rewards and ad requests are kept in public
 * members that a test reads afterwards, and the remaining PopupHost calls defined here do nothing
 * or return false.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "game/common/PopupHost.h"
#include "game/common/UserData.h"
#include "game/shop/CoinCap.h"

namespace shoptest {

// A host scene that records what the purchase delivery asks of it and credits coins plainly.
class RecordingScene : public eng::Layer, public PopupHost {
public:
    struct Credit {
        int coins;
        bool firstPurchase;
        bool piggyBank;
    };

    void closeSettingLayer() override {}
    bool isSettingPanelMoving() const override { return false; }
    void showLanguageLayer() override {}
    void onLanguageLayerClosed() override {}
    void updateLanguageTexts() override {}
    void showEvaluationLayer() override {}
    void showMoresGameLayer() override {}
    bool moresGameActualReady() const override { return false; }
    // The list keeps the coins as they were asked for, while the balance is capped by cappedGold,
    // so the two can differ near the cap. The two unnamed flags are not recorded.
    void addGoldNum(int coins, bool, bool, bool firstPurchaseBonus, bool piggyBank) override {
        credits.push_back({coins, firstPurchaseBonus, piggyBank});
        UserData* user = UserData::getInstance();
        user->setGoldCount(cappedGold(user->getGoldCount(), coins));
    }
    void grantPurchaseReward(int index) override { rewards.push_back(index); }
    void updateGoldNum() override {}
    void updateRedDotNum(int) override {}
    StoreCoinsLayer* getStoreCoinsLayer() const override { return store; }
    void showRequestedBigAd() override { ++bigAds; }

    std::vector<Credit> credits;
    std::vector<int> rewards;
    int bigAds = 0;
    // Null until a test sets it; getStoreCoinsLayer hands it out as it is.
    StoreCoinsLayer* store = nullptr;
};

}  // namespace shoptest
