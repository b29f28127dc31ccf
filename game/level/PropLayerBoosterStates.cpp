// The booster bar's layout and states: which buttons show and where, their counts, badges and
// free periods, and requests applied once.
#include <algorithm>
#include <vector>

#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/board/LevelTable.h"
#include "game/common/HostMessages.h"
#include "game/common/NumberFormat.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoosterRow.h"
#include "game/level/BoosterKinds.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"
#include "game/dialogs/BoosterPrices.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

// The slots lie 120.06 apart. The small ad, when it is let into the bar, takes the last one.
constexpr int kSlots = 5;
constexpr float kSlotX[kSlots] = {-190, -69.94f, 50.12f, 170.18f, 290.24f};
constexpr float kSlotY = -9.18f;
constexpr float kButtonScale = 1.15f;
// Lengths in seconds for the free period types 1 to 5, read at type - 1: type 3 gives 86400, one
// day.
constexpr int kFreePeriodLengths[5] = {3600, 43200, 86400, 259200, 604800};

constexpr float kAfterOtherEffect = 2;
// With all three effects the extra bubbles start at 2 seconds and land 2 seconds later, at 4, so
// the lightning at 4.3 begins just after them.
constexpr float kAfterBothEffects = 4.3f;

// Reads a use key and the free key this level may spend, and clears both: the request is
// applied once. A free key held back for another level is neither read nor cleared.
bool takeRequest(const char* useKey, const char* freeKey) {
    const bool requested = getBoolSetting(useKey, 0) || (freeKey && getBoolSetting(freeKey, 0));
    setBoolSetting(useKey, false);
    if (freeKey) {
        setBoolSetting(freeKey, false);
    }
    return requested;
}

// The order the shown buttons take the bar's slots.
constexpr int kSlotOrder[] = {PropLayer::kColourBubble, PropLayer::kSparklingBlast, PropLayer::kSuperSwap,
                              PropLayer::kParrot,       PropLayer::kBadBoon,        PropLayer::kDeath,
                              PropLayer::kDarkPowers,   PropLayer::kDeleteFive,     PropLayer::kFireball};

// The boosters whose buttons a timed free period makes free.
constexpr int kTimedFree[] = {PropLayer::kSuperSight, PropLayer::kSuperSwap, PropLayer::kBadBoon, PropLayer::kDeath,
                              PropLayer::kDarkPowers};

// The count is the text on the count badge.
eng::Text* countLabel(const PropLayer::BoosterButton& b) {
    // A badge may be the text itself or hold it in a child called num.
    if (auto* text = dynamic_cast<eng::Text*>(b.countBadge)) {
        return text;
    }
    return LevelNodes::childNamed<eng::Text>(b.countBadge, "num");
}

void writeCount(const PropLayer::BoosterButton& b, int n) {
    if (eng::Text* label = countLabel(b)) {
        label->setString(formatDecimal(n));
    }
}

}  // namespace

// A booster that is free in this way shows the unlimited marks instead of a count, and
// consumeArmed leaves its stock alone. None of these five is in kTimedFree, so the two ways of
// being free do not meet on one button.
bool PropLayer::isUnlockFree(int booster) const {
    switch (booster) {
        case kColourBubble: return unlockFree[kUnlockColour];
        case kParrot: return unlockFree[kUnlockParrot];
        case kFireball: return unlockFree[kUnlockFireball];
        case kSparklingBlast: return unlockFree[kUnlockSparkling];
        case kDeleteFive: return unlockFree[kUnlockDeleteFive];
        default: return false;
    }
}

// The count with its badge, or the price badge when none is left; the swap's price badge is
// its video badge while a video is ready, else its coin badge.
void PropLayer::showCount(int booster, int stock) {
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    bool stocked = stock != 0;
    LevelNodes::show(b.countBadge, stocked);
    LevelNodes::show(b.badge, stocked);
    if (stocked) {
        writeCount(b, stock);
    }
    if (booster == kSuperSwap) {
        bool video = isVideoReady();
        LevelNodes::show(swapVideoBadge, !stocked && video);
        LevelNodes::show(swapCoinBadge, !stocked && !video);
    } else {
        LevelNodes::show(b.priceBadge, !stocked);
    }
    // This has to come last, because it hides the badges set above.
    if (isUnlockFree(booster)) {
        showUnlimited(booster);
    }
}

void PropLayer::showUnlimited(int booster) {
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    for (eng::Node* node : {b.countBadge, b.plusBadge, b.badge, b.priceBadge}) {
        LevelNodes::show(node, false);
    }
    LevelNodes::show(b.unlimitedMarks[0], true);
    LevelNodes::show(b.unlimitedMarks[1], true);
}

// Works out toolShown afresh, places the buttons and redraws the counts. The order matters: later
// rules overrule earlier ones, and placeShownButtons may still clear entries when the bar is too
// small. No button is made visible here; its entrance does that.
void PropLayer::updateToolState() {
    smallAdInBar = false;
    toolShown.fill(false);
    // A daily challenge takes nothing from the level record, so a booster that depends on the
    // record alone stays out.
    if (!dailyChallenge) {
        LevelRecord record = LevelTable::current().record(levelIndex);
        for (int i = 0; i < kBoosterCount; ++i) {
            if (kBoosterKinds[i].recordFloat >= 0) {
                toolShown[static_cast<size_t>(i)] = record.rawHeader(kBoosterKinds[i].recordFloat) != 0;
            }
        }
    }
    toolShown[kDeath] = toolShown[kDeath] && !deathChosen;
    toolShown[kBadBoon] = toolShown[kBadBoon] && !badBoonChosen;
    toolShown[kDarkPowers] = toolShown[kDarkPowers] && !darkPowersChosen;
    // This covers a swap already used as well as one still asked for by either key.
    if (toolUsed[kSuperSwap] || getBoolSetting("bUseSwap", 0) || freeKeySet(PreLevelBooster::Swap)) {
        toolShown[kSuperSwap] = false;
    }
    toolShown[kSuperSight] = false;
    int maxLevel = UserData::getInstance()->getMaxLevelId();
    toolShown[kDeleteFive] =
        maxLevel > 18 && levelIndex >= 3 && sparklingBlastOpen && getBoolSetting("bOpenDeleteFiveBubble", 0);
    // This must follow the lines on the chosen boosters, since the fireball comes only when none
    // of those three has a button. At a highest level of 18 the fireball may show, while the
    // delete-five needs 19.
    toolShown[kFireball] = maxLevel >= 18 && levelIndex >= 10 && getBoolSetting("bOpenFireball", 0) &&
                           !(toolShown[kBadBoon] || toolShown[kDeath] || toolShown[kDarkPowers]);
    // The first level whose record offers the parrot turns this setting on. From then on the
    // setting alone decides, so the parrot also shows in levels whose record lacks it and in daily
    // challenges.
    if (toolShown[kParrot] && !getBoolSetting("bBtnParrotShow", 0)) {
        setBoolSetting("bBtnParrotShow", true);
    }
    toolShown[kParrot] = getBoolSetting("bBtnParrotShow", 0);
    toolShown[kSparklingBlast] = sparklingBlastOpen;
    placeShownButtons();
    updateToolCountDisplays();
}

// Five slots: with six to show the swap gives its place; past five the rest stay out.
void PropLayer::placeShownButtons() {
    std::vector<int> shown;
    for (int booster : kSlotOrder) {
        if (toolShown[static_cast<size_t>(booster)]) {
            shown.push_back(booster);
        }
    }
    // Counted before any button is dropped, so it can be more than five.
    shownToolCount = static_cast<int>(shown.size());
    // Five buttons leave no slot for the ad, and smallAdAllowed then stays off for later calls
    // unless something sets it again. With four buttons the last stands at 170.18 and the ad goes
    // to 290.24.
    if (shownToolCount >= kSlots) {
        smallAdAllowed = false;
    } else if (smallAdAllowed && smallAd && SmallAdNode::isNewGameReady() && canShowAds(7) &&
               getIntSetting("no_ad", 0) != 100 && levelIndex >= 11) {
        smallAdInBar = true;
        smallAd->setScale(0.72f);
        smallAd->startRefresh();
        SmallAdNode::showPlace = 0;
        smallAd->show();
        smallAd->setPositionX(kSlotX[kSlots - 1]);
    }
    // This applies to exactly six. With seven the swap keeps its place, and the loop below drops
    // the last two in the order of kSlotOrder.
    if (shown.size() == kSlots + 1) {
        auto swap = std::find(shown.begin(), shown.end(), static_cast<int>(kSuperSwap));
        if (swap != shown.end()) {
            shown.erase(swap);
            toolShown[kSuperSwap] = false;
        }
    }
    while (shown.size() > kSlots) {
        toolShown[static_cast<size_t>(shown.back())] = false;
        shown.pop_back();
    }
    for (BoosterButton& b : boosters) {
        if (b.button) {
            b.button->setScale(kButtonScale);
        }
    }
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        eng::Widget* button = boosters[static_cast<size_t>(shown[slot])].button;
        if (button) {
            button->setPosition(kSlotX[slot], kSlotY);
            // The old home is overwritten, so that the next entrance ends in the new slot and not
            // where the button stood before.
            entranceHomes[button] = button->getPosition();
        }
    }
}

void PropLayer::updateToolCountDisplays() {
    for (int i = 0; i < kBoosterCount; ++i) {
        showCount(i, kBoosterKinds[i].stock());
    }
}

// Turns on every count badge, even at 0, and then lets the free state overrule it. With no free
// period running, showToolFreeBadges ends in updateToolCountDisplays, which brings the price
// badges back for empty stocks. While one runs that step is left out, so the last loop has to set
// the unlimited marks itself.
void PropLayer::updateToolCounts() {
    for (int i = 0; i < kBoosterCount; ++i) {
        BoosterButton& b = boosters[static_cast<size_t>(i)];
        LevelNodes::show(b.countBadge, true);
        LevelNodes::show(b.badge, true);
        LevelNodes::show(b.priceBadge, false);
        writeCount(b, kBoosterKinds[i].stock());
    }
    LevelNodes::show(swapVideoBadge, false);
    LevelNodes::show(swapCoinBadge, false);
    updateToolFreeState();
    for (int i = 0; i < kBoosterCount; ++i) {
        if (isUnlockFree(i)) {
            showUnlimited(i);
        }
    }
}

void PropLayer::updateToolFreeState() {
    UserData* user = UserData::getInstance();
    freePeriodRunning = false;
    freePeriodLength = 0;
    freePeriodStart = user->getUsedToolFreeOldTime();
    int type = user->getUsedToolFreeTimeType();
    // Any other type means no free period: the length stays 0 and the flag false. Type 2 gives
    // 43200 seconds and counts as running while secondsLeftInPeriod is above 0.
    if (type >= 1 && type <= 5) {
        freePeriodLength = kFreePeriodLengths[type - 1];
        freePeriodRunning = secondsLeftInPeriod(freePeriodStart, freePeriodLength) > 0;
    }
    showToolFreeBadges();
}

void PropLayer::showToolFreeBadges() {
    // The badges go off first because showCount does not touch the free badge, which would
    // otherwise stay on once the period is over.
    for (int booster : kTimedFree) {
        BoosterButton& b = boosters[static_cast<size_t>(booster)];
        for (eng::Node* node : {b.freeBadge, b.countBadge, b.badge, b.priceBadge}) {
            LevelNodes::show(node, false);
        }
    }
    LevelNodes::show(swapCoinBadge, false);
    if (freePeriodRunning) {
        for (int booster : kTimedFree) {
            LevelNodes::show(boosters[static_cast<size_t>(booster)].freeBadge, true);
        }
        return;
    }
    updateToolCountDisplays();
}

// Uses freePeriodRunning as it stands; updateToolFreeState is where it is worked out again.
void PropLayer::refreshAfterFreePeriod() { showToolFreeBadges(); }

// Requests and choices made before the level, applied once. Only the boosters whose board
// operation exists are applied (swap, parrot, extra bubbles, lightning); the others' keys stay
// stored and their stocks untouched.
void PropLayer::updateToolUseState(int pack) {
    // This must come first: it reads the request keys that the calls below clear.
    float delay = readPreLevelTiming();
    if (getBoolSetting("bUseSwap", 0) || freeKeySet(PreLevelBooster::Swap)) {
        toolRequest[kSuperSwap] = true;
        if (!toolUsed[kSuperSwap] && listener) {
            listener->showSuperEffect();
        }
    }
    // applySwapRequest calls the listener without testing it, so the test is made here. With no
    // listener the request stays set for a later call.
    if (toolRequest[kSuperSwap] && listener) {
        applySwapRequest(pack);
    }
    applySightRequest(pack);
    // The bubbles go before the lightning because applyLightningRequest takes delay by reference
    // and may raise it to 2, a wait meant for the lightning only.
    applyExtraBubblesRequest(delay);
    applyLightningRequest(delay);
    applyOncePerLevelRequests(pack);
    for (int booster : {kParrot, kDeleteFive, kSparklingBlast, kFireball, kColourBubble}) {
        if (toolRequest[static_cast<size_t>(booster)] && listener) {
            applyArmedRequest(booster);
        }
    }
    showToolFreeBadges();
}

// Sight first, then the extra bubbles, then the lightning: each waits for the one before.
float PropLayer::readPreLevelTiming() {
    const bool sight = getBoolSetting("bUseSight", 0);
    const bool extra = getBoolSetting("bUsePlayAddBubble", 0) || freeKeySet(PreLevelBooster::ExtraBubbles);
    const bool lightning = getBoolSetting("bUseLightning", 0) || freeKeySet(PreLevelBooster::Lightning);
    addBubblesAfterSight = lightningAfterOther = false;
    float delay = 0;
    // Sight and bubbles give the bubbles a delay of 2. One of them with the lightning leaves the
    // delay at 0, so that the bubbles can start at once, and applyLightningRequest sets the
    // lightning's own wait. A single effect sets no flag and does not wait.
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

void PropLayer::applyExtraBubblesRequest(float delay) {
    // Asked before takeRequest, which clears the key.
    const bool free = freeKeySet(PreLevelBooster::ExtraBubbles);
    if (!takeRequest("bUsePlayAddBubble", free ? "btn_add_bubble_free" : nullptr)) {
        return;
    }
    sendStatistics("booster_add_3_bubbles_used");
    PropLayer* self = this;
    runAction(eng::Sequence::create(eng::DelayTime::create(addBubblesAfterSight ? kAfterOtherEffect : delay),
                                    eng::CallFunc::create([self] { self->useToolAddBubbleEffect(); })));
    // Two extra bubbles come from a video; only the bought ones are taken from the stock.
    if (!free && (getBoolSetting("bAdd3Bubble", 0) || !getBoolSetting("bAdd2Bubble", 0))) {
        // One is taken as soon as the request is applied, not when the panel lands. Only
        // bAdd2Bubble set takes nothing; only bAdd3Bubble, both or neither take one, the same
        // split as in extraBubblesKind. A stock of 0 stays 0.
        UserData* user = UserData::getInstance();
        user->setPlayAddBubbleCount(std::max(0, user->getPlayAddBubbleCount() - 1));
    }
}

void PropLayer::applyLightningRequest(float& delay) {
    const bool free = freeKeySet(PreLevelBooster::Lightning);
    if (!takeRequest("bUseLightning", free ? "btn_lightning_free" : nullptr)) {
        return;
    }
    sendStatistics("booster_lightning_used");
    // The flag is set before the bubbles land, so that their end leaves the mask up for the
    // lightning.
    if (lightningAfterOther) {
        lightningPending = true;
        delay = kAfterOtherEffect;
    }
    // The wait is 0 for the lightning alone, 2 after one other effect and 4.3 after both.
    const float wait = addBubblesAfterSight && lightningAfterOther ? kAfterBothEffects : delay;
    PropLayer* self = this;
    runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                    eng::CallFunc::create([self] { self->useToolLightningEffect(); })));
    if (!free) {
        UserData* user = UserData::getInstance();
        user->setLightningCount(std::max(0, user->getLightningCount() - 1));
    }
}

// A swap asked for while the level's one is used goes to the stock.
void PropLayer::applySwapRequest(int pack) {
    bool free = freeKeySet(PreLevelBooster::Swap);
    setBoolSetting("bUseSwap", false);
    if (free) {
        setBoolSetting("btn_super_swap_free", false);
    }
    toolRequest[kSuperSwap] = false;
    const BoosterKind& swap = kBoosterKinds[kSuperSwap];
    // With 3 in stock, a first use leaves 2, or 3 when it is free. If the level's swap is already
    // used, the pack's count is added to the 3 and no swap is made.
    int n = swap.stock();
    if (toolUsed[kSuperSwap]) {
        n += boosterPackCount(pack);
    } else {
        sendStatistics(swap.appliedEvent);
        toolUsed[kSuperSwap] = true;
        listener->onSwapButton();
        if (!free) {
            n -= 1;
        }
    }
    n = n < 1 ? 0 : n;
    showCount(kSuperSwap, n);
    // Stored before updateToolState runs, which reads the stock back to draw the counts.
    swap.setStock(n);
    if (toolUsed[kSuperSwap]) {
        LevelNodes::show(boosters[kSuperSwap].button, false);
        updateToolState();
    }
}

// The board's mode goes on; the stock falls only when a shot uses it.
void PropLayer::applyArmedRequest(int booster) {
    // Turns a request into an armed booster, which lasts until consumeArmed takes one from the
    // stock or returnArmed gives it up. The count shown here is therefore still the full stock.
    const BoosterKind& kind = kBoosterKinds[booster];
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    sendStatistics(kind.appliedEvent);
    toolRequest[static_cast<size_t>(booster)] = false;
    toolArmed[static_cast<size_t>(booster)] = true;
    int stock = kind.stock();
    LevelNodes::show(b.countBadge, stock > 0);
    LevelNodes::show(b.badge, stock > 0);
    LevelNodes::show(b.priceBadge, stock <= 0);
    if (stock > 0) {
        writeCount(b, stock);
    }
    LevelNodes::show(b.unlimitedMarks[0], false);
    LevelNodes::show(b.unlimitedMarks[1], false);
    if (isUnlockFree(booster)) {
        showUnlimited(booster);
    }
    enterBoardMode(booster);
}

// The introducing level neither shows nor changes the stock.
void PropLayer::consumeArmed(int booster) {
    const BoosterKind& kind = kBoosterKinds[booster];
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    LevelNodes::show(b.highlight, false);
    // A stock of 5 becomes 4; a stock of 1 or 0 ends at 0 and the price badge replaces the count.
    // For an unlock-free booster the badges set here are hidden again below and the new number is
    // not stored.
    int n = kind.stock() - 1;
    if (n <= 0) {
        LevelNodes::show(b.badge, false);
        LevelNodes::show(b.countBadge, false);
        LevelNodes::show(b.priceBadge, true);
        n = 0;
    } else {
        writeCount(b, n);
    }
    toolArmed[static_cast<size_t>(booster)] = false;
    if (isUnlockFree(booster)) {
        showUnlimited(booster);
    } else {
        kind.setStock(n);
    }
}

void PropLayer::returnArmed(int booster) {
    // A second call, or one for a booster that is not armed, changes nothing. Arming took nothing
    // from the stock, so the count below is simply read and shown again.
    if (!toolArmed[static_cast<size_t>(booster)]) {
        return;
    }
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    toolArmed[static_cast<size_t>(booster)] = false;
    LevelNodes::show(b.countBadge, true);
    LevelNodes::show(b.badge, true);
    LevelNodes::show(b.priceBadge, false);
    writeCount(b, kBoosterKinds[booster].stock());
    LevelNodes::show(b.highlight, false);
    if (isUnlockFree(booster)) {
        showUnlimited(booster);
    }
}

void PropLayer::updateColorBubbleCount() {
    // The test has to come before returnArmed, which clears toolArmed. The particle thus appears
    // only when an armed bubble goes back.
    if (toolArmed[kColourBubble]) {
        if (eng::Node* button = boosters[kColourBubble].button) {
            if (eng::ParticleSystem* back =
                    addParticle(button, "eh_ass_matrix.plist", eng::Vec2(57, 57), eng::Vec2(0.5f, 0.5f), 1)) {
                back->setLocalZOrder(100);
            }
        }
    }
    returnArmed(kColourBubble);
}
void PropLayer::updateParrotToolState() { returnArmed(kParrot); }
