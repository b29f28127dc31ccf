// The booster bar's layout and states: which buttons show, their counts, badges, free periods,
// and the pre-level choices applied once. The bar's layout, counts and most requests are
// filled by the booster-state work; the timing of the pre-level effects, the free super swap,
// the extra bubbles and the lightning (which a video, the gift box or a play-on may bring) are
// applied here already.
#include <algorithm>

#include "engine/core/actions/Actions.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {

constexpr float kAfterOtherEffect = 2;
constexpr float kAfterBothEffects = 4.3f;

// Reads a use key and its free key and clears both: the request is applied once.
bool takeRequest(const char* useKey, const char* freeKey) {
    const bool requested = getBoolSetting(useKey, 0) || getBoolSetting(freeKey, 0);
    setBoolSetting(useKey, false);
    setBoolSetting(freeKey, false);
    return requested;
}

}  // namespace

void PropLayer::updateToolState() {}
void PropLayer::updateToolFreeState() {}

void PropLayer::updateToolUseState(int pack) {
    (void)pack;  // the once-per-level boosters' packs come with the bar's own requests
    float delay = readPreLevelTiming();
    applySuperSwapRequest();
    applyExtraBubblesRequest(delay);
    applyLightningRequest(delay);
}

// Sight first, then the extra bubbles, then the lightning: each waits for the one before.
float PropLayer::readPreLevelTiming() {
    const bool sight = getBoolSetting("bUseSight", 0);
    const bool extra = getBoolSetting("bUsePlayAddBubble", 0) || getBoolSetting("btn_add_bubble_free", 0);
    const bool lightning = getBoolSetting("bUseLightning", 0) || getBoolSetting("btn_lightning_free", 0);
    addBubblesAfterSight = lightningAfterOther = false;
    float delay = 0;
    if (!lightning && sight && extra) {
        addBubblesAfterSight = true;
        delay = kAfterOtherEffect;
    } else if (lightning && sight != extra) {
        lightningAfterOther = true;
    } else if (lightning && sight && extra) {
        addBubblesAfterSight = lightningAfterOther = true;
    }
    return delay;
}

void PropLayer::applySuperSwapRequest() {
    const bool free = getBoolSetting("btn_super_swap_free", 0);
    if (!takeRequest("bUseSwap", "btn_super_swap_free")) {
        return;
    }
    UserData* user = UserData::getInstance();
    if (superSwapUsed) {
        user->setSuperSwapCount(user->getSuperSwapCount() + 1);
        return;
    }
    sendStatistics("booster_extor_bubble_used");
    superSwapUsed = true;
    if (listener) {
        listener->onSwapButton();
    }
    if (!free) {
        user->setSuperSwapCount(std::max(0, user->getSuperSwapCount() - 1));
    }
    LevelNodes::show(boosters[kSuperSwap].button, false);
}

void PropLayer::applyExtraBubblesRequest(float delay) {
    const bool free = getBoolSetting("btn_add_bubble_free", 0);
    if (!takeRequest("bUsePlayAddBubble", "btn_add_bubble_free")) {
        return;
    }
    sendStatistics("booster_add_3_bubbles_used");
    PropLayer* self = this;
    runAction(eng::Sequence::create(eng::DelayTime::create(addBubblesAfterSight ? kAfterOtherEffect : delay),
                                    eng::CallFunc::create([self] { self->useToolAddBubbleEffect(); })));
    // Two extra bubbles come from a video; only the bought ones are taken from the stock.
    if (!free && (getBoolSetting("bAdd3Bubble", 0) || !getBoolSetting("bAdd2Bubble", 0))) {
        UserData* user = UserData::getInstance();
        user->setPlayAddBubbleCount(user->getPlayAddBubbleCount() - 1);
    }
}

void PropLayer::applyLightningRequest(float& delay) {
    const bool free = getBoolSetting("btn_lightning_free", 0);
    if (!takeRequest("bUseLightning", "btn_lightning_free")) {
        return;
    }
    sendStatistics("booster_lightning_used");
    if (lightningAfterOther) {
        lightningPending = true;
        delay = kAfterOtherEffect;
    }
    const float wait = addBubblesAfterSight && lightningAfterOther ? kAfterBothEffects : delay;
    PropLayer* self = this;
    runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                    eng::CallFunc::create([self] { self->useToolLightningEffect(); })));
    if (!free) {
        UserData* user = UserData::getInstance();
        user->setLightningCount(user->getLightningCount() - 1);
    }
}

void PropLayer::updateColorBubbleCount() {}
void PropLayer::updateParrotToolState() {}
void PropLayer::updateToolCounts() {}
