// Packs delivered on the map and the coins bonus popup that shows them.
#include "engine/platform/Log.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/CoinsBonusPopup.h"
#include "game/shop/PackReward.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr const char* kCountUpKey = "map_coin_count_up";
constexpr float kBonusCountUpStep = 0.08f;
}  // namespace

// Gift packs (0 to 4) were granted by the delivery; the packs from 15 on are granted here.
// The coin counter follows on the popup's OK.
void MapLevelLayer::grantPurchaseReward(int index) {
    std::optional<PackReward> reward;
    if (index < 0 || index > 4) {
        reward = packRewardFor(index);
        if (!reward) {
            eng::log("map: product %d is no pack; nothing granted", index);
            return;
        }
    }
    showCoinsBonusLayer();
    if (reward) {
        grantPackGoods(*reward);
        applyPackLives(*reward);
    }
    if (coinsBonus_) {
        coinsBonus_->showProduct(index);
    } else {
        onCoinsBonusOk(true);  // no popup to wait for: the counters now
    }
}

void MapLevelLayer::showCoinsBonusLayer() {
    if (!coinsBonus_) {
        coinsBonus_ = CoinsBonusPopup::open(this, this, {kCoinsBonusOrder, 40, "/%d", 1.2f, 1.0f / 3, false});
    }
}

void MapLevelLayer::closeCoinsBonusLayer() {
    if (coinsBonus_) {
        coinsBonus_->removeNow();
    }
}

// A pack with coins counts them in through the delivery's own path (which also applies a
// pending two-hour bonus); one without counts the label on to the stored total.
void MapLevelLayer::onCoinsBonusOk(bool coinsGranted) {
    if (coinsGranted) {
        addGoldNum(0, true, false, false, false);
        if (storeCoinsLayer_) {
            storeCoinsLayer_->updateGoldNum();
        }
        return;
    }
    coins_ = UserData::getInstance()->getGoldCount();
    schedule([this](float dt) { stepCoinCountUp(dt); }, kBonusCountUpStep, kCountUpKey);
}

void MapLevelLayer::onCoinsBonusClosed(CoinsBonusPopup* popup) {
    if (coinsBonus_ == popup) {
        coinsBonus_ = nullptr;
    }
}
