// A booster pack bought on the map: the debit, the coin label's count-down and the count in
// the level-start dialog.
#include <cstdlib>

#include "engine/ui/Text.h"
#include "game/common/UserData.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/MapDialogs.h"
#include "game/map/MapLevelLayer.h"
#include "game/shop/CoinCounter.h"

namespace {
constexpr const char* kCountDownKey = "map_coin_count_down";
constexpr float kCountDownInterval = 0.08f;
}  // namespace

// The popup has checked the stored coins against the price, so the debit starts from them.
void MapLevelLayer::updateToolStateAfterBuy(ShowBuyToolType type, int price, int packTag) {
    coins_ = UserData::getInstance()->getGoldCount() - price;
    UserData::getInstance()->setGoldCount(coins_);
    schedule([this](float dt) { stepCoinCountDown(dt); }, kCountDownInterval, kCountDownKey);
    if (auto* dialogs = dynamic_cast<MapDialogs*>(getChildByName(MapDialogs::kName))) {
        if (GamePlayLayer* levelStart = dialogs->getLevelStart()) {
            levelStart->updateToolStateAfterBuy(type, packTag);
        }
    }
}

void MapLevelLayer::stepCoinCountDown(float) {
    eng::Text* label = widgets_.coinLabel;
    if (!label) {
        unschedule(kCountDownKey);
        return;
    }
    CoinCounterStep step = stepCoinCounterDown(std::atoi(label->getString().c_str()), coins_);
    label->setString(std::to_string(step.shown));
    if (step.settled) {
        unschedule(kCountDownKey);
    }
}
