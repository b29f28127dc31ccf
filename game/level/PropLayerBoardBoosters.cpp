// The bar's board boosters: presses of the colour bubble, the aimed boosters and the
// once-per-level ones, the requests the refresh applies, and what the board reports back.
#include <algorithm>

#include "engine/ui/Widget.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoosterRow.h"
#include "game/level/BoosterKinds.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"

namespace {
int barBooster(BoardBooster which) {
    switch (which) {
        case BoardBooster::ColourBubble: return PropLayer::kColourBubble;
        case BoardBooster::DeleteFive: return PropLayer::kDeleteFive;
        case BoardBooster::SparklingBlast: return PropLayer::kSparklingBlast;
        case BoardBooster::Fireball: return PropLayer::kFireball;
    }
    return PropLayer::kColourBubble;
}
}  // namespace

// Only a booster the bar armed is used up: a colour bubble a play-on loads costs no stock.
void PropLayer::onBoardBoosterFired(BoardBooster which) {
    const int booster = barBooster(which);
    if (which == BoardBooster::DeleteFive) deleteFiveArmed = false;
    if (toolArmed[static_cast<size_t>(booster)]) consumeArmed(booster);
}

void PropLayer::clearBoosterInUse(BoardBooster which) {
    if (which == BoardBooster::ColourBubble) {
        setTagColorUsed(false);
        return;
    }
    if (which == BoardBooster::DeleteFive) deleteFiveArmed = false;
    returnArmed(barBooster(which));
}

// --- presses -----------------------------------------------------------------------------------

namespace {
BoardBooster aimedBoardBooster(int booster) {
    switch (booster) {
        case PropLayer::kDeleteFive: return BoardBooster::DeleteFive;
        case PropLayer::kSparklingBlast: return BoardBooster::SparklingBlast;
        default: return BoardBooster::Fireball;
    }
}

// Shots a once-per-level booster bought in the level adds to the stock, by pack.
int packSize(int pack) {
    switch (pack) {
        case 1: return 10;
        case 2: return 3;
        case 3: return 1;
        default: return 0;
    }
}
}  // namespace

// A second press cancels; otherwise a stocked (or free) colour bubble is armed, or one is
// bought when the coins allow.
void PropLayer::pressColourBubble() {
    BoosterButton& b = boosters[kColourBubble];
    if (toolArmed[kColourBubble]) {
        LevelNodes::show(b.highlight, false);
        // The board's reset hands the booster back while it is still armed.
        if (listener) listener->resetColourMode();
        toolArmed[kColourBubble] = false;
        return;
    }
    if (!passesBarGuard(true, true)) return;
    playEffect("dh_sax_worse");
    const BoosterKind& kind = kBoosterKinds[kColourBubble];
    if (kind.stock() > 0 || isUnlockFree(kColourBubble)) {
        answerColourGuide();
        if (isUnlockFree(kColourBubble) && b.button) b.button->setEnabled(false);
    } else {
        const int price = colourBubblePrice(versions);
        if (UserData::getInstance()->getGoldCount() < price) {
            listener->showStoreCoinsLayer();
            return;
        }
        kind.setStock(kind.stock() + 1);
        listener->updateToolStateAfterBuy(ShowBuyToolType::ColorBubble, price);
        setBoolSetting("bUseTool", true);
        sendStatistics(kind.buyEvents[0]);
        sendStatistics(kind.buyEvents[1]);
    }
    toolRequest[kColourBubble] = true;
    updateToolUseState(3);
    playToolUseSound();
    LevelNodes::show(b.highlight, true);
}

// Delete five, sparkling blast and fireball: a press while one is armed cancels that one.
void PropLayer::pressAimedBooster(int booster) {
    BoosterButton& b = boosters[static_cast<size_t>(booster)];
    if (toolArmed[kParrot] || !listener || !passesBarGuard(true, true)) {
        if (listener && toolArmed[static_cast<size_t>(booster)]) {
            listener->setAimedBoosterState(aimedBoardBooster(booster), false);
            listener->cancelAimedBooster();
            if (booster == kDeleteFive) deleteFiveArmed = false;
            returnArmed(booster);
            LevelNodes::show(b.highlight, false);
        }
        return;
    }
    playEffect("dh_sax_worse");
    const BoosterKind& kind = kBoosterKinds[booster];
    if (kind.stock() <= 0 && !isUnlockFree(booster)) {
        if (UserData::getInstance()->getGoldCount() < kind.price) {
            listener->showStoreCoinsLayer();
            return;
        }
        for (const char* event : kind.buyEvents) {
            if (event) sendStatistics(event);
        }
        listener->updateToolStateAfterBuy(kind.type, kind.price);
        kind.setStock(kind.stock() + 1);
    }
    toolRequest[static_cast<size_t>(booster)] = true;
    updateToolUseState(3);
    if (booster == kFireball) {
        closeTipsGuide();
        hideTipsArrows();
    }
    playToolUseSound();
    LevelNodes::show(b.highlight, true);
    removeFirstUsePointer();
}

// Bad boon, death, dark powers: once a level; a later press offers another through the popup.
void PropLayer::pressOncePerLevel(int booster) {
    if (!passesBarGuard(false, true)) return;
    playEffect("dh_sax_worse");
    const BoosterKind& kind = kBoosterKinds[booster];
    const bool used = toolUsed[static_cast<size_t>(booster)];
    if (freePeriodRunning) {
        if (used) return;
        sendStatistics(kind.freeEvent);
        setBoolSetting(kind.useKey, true);
        updateToolUseState(3);
        playToolUseSound();
        return;
    }
    if (kind.stock() > 0) {
        if (used) {
            listener->showBoostersBuyLayer(kind.type, 0);
            return;
        }
        setBoolSetting("bUseTool", true);
        setBoolSetting(kind.useKey, true);
        playToolUseSound();
        updateToolUseState(3);
        HideFirePanel();
        return;
    }
    if (UserData::getInstance()->getGoldCount() < kind.price) {
        listener->showStoreCoinsLayer();
        return;
    }
    sendStatistics(kind.buyEvents[0]);
    sendStatistics(kind.buyEvents[1]);
    listener->updateToolStateAfterBuy(kind.type, kind.price);
    setBoolSetting("bUseTool", true);
    setBoolSetting(kind.useKey, true);
    if (!used) playToolUseSound();
    updateToolUseState(3);
}

// --- requests the refresh applies -------------------------------------------------------------

void PropLayer::applySightRequest(int pack) {
    if (!getBoolSetting("bUseSight", 0)) return;
    setBoolSetting("bUseSight", false);
    const BoosterKind& sight = kBoosterKinds[kSuperSight];
    int n = sight.stock();
    if (toolUsed[kSuperSight]) {
        n += packSize(pack);
    } else {
        showSightEffect();
        sendStatistics(sight.appliedEvent);
        toolUsed[kSuperSight] = true;
        if (listener) listener->onSightBoosterButton();
        n -= 1;
    }
    n = std::max(n, 0);
    showCount(kSuperSight, n);
    sight.setStock(n);
}

// Bad boon, death and dark powers, in this order: the first use sweeps the board; one bought
// after it goes to the stock.
void PropLayer::applyOncePerLevelRequests(int pack) {
    struct Entry {
        int booster;
        PreLevelBooster preLevel;
    };
    static const Entry kEntries[] = {{kBadBoon, PreLevelBooster::BadBoon},
                                     {kDeath, PreLevelBooster::Death},
                                     {kDarkPowers, PreLevelBooster::DarkPowers}};
    for (const Entry& e : kEntries) {
        const BoosterKind& kind = kBoosterKinds[e.booster];
        const bool free = freeKeySet(e.preLevel);
        const bool requested = getBoolSetting(kind.useKey, 0) || free;
        if (!requested) continue;
        setBoolSetting(kind.useKey, false);
        if (free) setBoolSetting(kind.freeKey, false);
        int n = kind.stock();
        if (toolUsed[static_cast<size_t>(e.booster)]) {
            n += packSize(pack);
        } else {
            sendStatistics(kind.appliedEvent);
            toolUsed[static_cast<size_t>(e.booster)] = true;
            if (listener) {
                if (e.booster == kBadBoon) listener->onBadBoonButton();
                else if (e.booster == kDeath) listener->onDeathButton();
                else listener->onDarkPowersButton();
            }
            if (!free) n -= 1;
        }
        n = std::max(n, 0);
        showCount(e.booster, n);
        kind.setStock(n);
    }
}

// The board's mode of an armed booster, as its request is applied.
void PropLayer::enterBoardMode(int booster) {
    if (!listener) return;
    switch (booster) {
        case kParrot: listener->onParrotButton(); break;
        case kDeleteFive:
            listener->onDeleteFiveButton();
            deleteFiveArmed = true;
            break;
        case kSparklingBlast: listener->onSparklingBlastButton(); break;
        case kFireball: listener->onFireballButton(); break;
        case kColourBubble: listener->onColorBubbleButton(); break;
        default: break;
    }
}

