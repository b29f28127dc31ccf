// The booster bar's buttons: their touch handlers, the bar guard, the buy paths and what the
// board reports back when a booster's shot leaves the cannon.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "game/common/HostMessages.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/BoosterKinds.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/PropLayerListener.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

// Turns touches on the booster bar into requests. The touch handlers tint the button and, when the
// touch ends, hand over to a press method. That method usually asks passesBarGuard first, then
// settles between stock, a free use and coins. A use is left as a toolRequest flag or a stored
// setting, followed by updateToolUseState(3), while toolArmed and toolUsed tell later presses what
// is under way or spent. At the end sit the small calls through which an armed booster is consumed
// or a request withdrawn.
constexpr eng::Color3B kPressedTint(213, 213, 213);
constexpr eng::Color3B kPlainTint(255, 255, 255);
constexpr int kSwapVideoReward = 24;
// Both the coin check and the charge use this value, so they cannot drift apart: 98 coins open the
// store, 99 are enough.
constexpr int kAddTenPrice = 99;

}  // namespace

// The checks every booster press passes first, in their order; the hint panel closes either way.
bool PropLayer::passesBarGuard(bool lanternCheck, bool boardCheck) {
    // A true result also promises a listener, which is why callers use it without a null check
    // after the guard. Keep this test first if the guard is reordered.
    if (!listener) {
        return false;
    }
    // Closing the panel comes before the refusals below, so a press that is turned down by a guide
    // or the intro still dismisses the hint.
    if (boosterHintPanel && boosterHintPanel->isVisible()) {
        boosterHintPanel->setVisible(false);
    }
    // isBoosterModeArmed makes the guard fail while delete five, sparkling blast or fireball is
    // armed. pressAimedBooster relies on that: its cancel sits in the branch taken on refusal.
    if (isToolIntroPanelVisible() || isPlayGuideOpen() || swapStepActive || tip4StepActive() ||
        (slideBanner && slideBanner->isVisible()) ||
        isReadyGoRunning() || effectRunning || isBoosterModeArmed()) {
        return false;
    }
    // Asked for by the colour bubble, the parrot and the aimed boosters; the swap, the
    // once-per-level boosters and the ten extra bubbles pass false and work while the lantern is
    // in use.
    if (lanternCheck && lanternInUse) {
        return false;
    }
    return !boardCheck || listener->isBoardEnabled();
}

// Touch start tints the button (and its skeleton), cancel and end restore the button.
void PropLayer::tintBooster(eng::Ref* sender, eng::Widget::TouchEventType type, eng::Node* skeleton) {
    // The cast gives null for a null sender or one that is not a node, and the tint is then
    // skipped. A touch that merely moves changes nothing.
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (type == eng::Widget::TouchEventType::BEGAN) {
        if (node) node->setColor(kPressedTint);
        if (skeleton) skeleton->setColor(kPressedTint);
    } else if (type == eng::Widget::TouchEventType::CANCELED || type == eng::Widget::TouchEventType::ENDED) {
        if (node) node->setColor(kPlainTint);
    }
}

// --- the super swap ---------------------------------------------------------------------------

// No guard: the swap's buttons work during guides and the intro.
void PropLayer::onBtnSuperSwapTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, swapSkeleton);
    if (type != eng::Widget::TouchEventType::ENDED) {
        return;
    }
    auto* widget = dynamic_cast<eng::Widget*>(sender);
    // The tag chooses the action in pressSwap; a sender that is not a widget counts as tag 1, a
    // plain use.
    pressSwap(widget ? widget->getTag() : 1);
    // tintBooster puts back only the button's own colour when the touch ends, so the skeleton is
    // restored here, after the press has been handled.
    if (swapSkeleton) {
        swapSkeleton->setColor(kPlainTint);
    }
}

void PropLayer::pressSwap(int tag) {
    // A visible coin badge outranks the tag: whichever swap button was touched, the press becomes
    // a purchase.
    if (swapCoinBadge && swapCoinBadge->isVisible()) {
        buySwap();
        return;
    }
    const BoosterKind& swap = kBoosterKinds[kSuperSwap];
    // Tags 1 and 2 use the swap. Outside the free period, a stock of 2 with no swap used yet
    // raises the request; a stock of 0, or a swap already used, toggles the hint panel instead. In
    // the free period the stock is not looked at, and a second press does nothing.
    if (tag == 1 || tag == 2) {
        if (freePeriodRunning) {
            if (!toolUsed[kSuperSwap]) {
                sendStatistics(swap.freeEvent);
                setBoolSetting("bUseSwap", true);
                updateToolUseState(3);
                playToolUseSound();
            }
        } else if (swap.stock() >= 1 && !toolUsed[kSuperSwap]) {
            toolRequest[kSuperSwap] = true;
            updateToolUseState(3);
            playToolUseSound();
            if (listener) listener->showSuperEffect();
        } else {
            toggleBoosterHintPanel();
        }
    } else if (tag == 4) {
        buySwap();
    } else if (tag == 3) {
        // Asked only with a video coming, so a later video of another kind pays its own reward.
        if (isVideoReady() && canShowAds(7)) {
            superSwapVideoRequested = true;
            sendStatistics("watch_video_watch_add_ball_taped");
            sendJavaMessage(8);
            setPendingVideoReward(kSwapVideoReward);
        } else {
            LevelNodes::show(boosterHintPanel, false);
            if (listener) listener->showLimitAdsLayer();
        }
    }
}

void PropLayer::toggleBoosterHintPanel() {
    if (!boosterHintPanel) {
        return;
    }
    if (boosterHintPanel->isVisible()) {
        boosterHintPanel->setVisible(false);
        return;
    }
    boosterHintPanel->setVisible(true);
    // The small scale is set and any earlier animation stopped before the new one starts, so a
    // quick close and reopen grows from 0.1 to 1 again without two scale actions competing.
    boosterHintPanel->setScale(0.1f);
    boosterHintPanel->stopAllActions();
    boosterHintPanel->runAction(eng::ScaleTo::create(0.2f, 1));
}

void PropLayer::buySwap() {
    // pressSwap itself runs unguarded, but its buying paths end here, so a purchase is still
    // refused during guides, the intro or while the board is disabled.
    if (!passesBarGuard(false, true)) {
        return;
    }
    playEffect("dh_sax_worse");
    const BoosterKind& swap = kBoosterKinds[kSuperSwap];
    // Stock is used before coins are asked for. With a swap already used this level, the buy popup
    // opens instead of spending the stock.
    if (swap.stock() > 0) {
        if (toolUsed[kSuperSwap]) {
            listener->showBoostersBuyLayer(ShowBuyToolType::SuperSwap, 0);
        } else {
            toolRequest[kSuperSwap] = true;
            updateToolUseState(3);
            playToolUseSound();
            listener->showSuperEffect();
        }
        return;
    }
    if (UserData::getInstance()->getGoldCount() < swap.price) {
        listener->showStoreCoinsLayer();
        return;
    }
    LevelNodes::show(boosterHintPanel, false);
    sendStatistics(swap.buyEvents[0]);
    sendStatistics(swap.buyEvents[1]);
    listener->updateToolStateAfterBuy(ShowBuyToolType::SuperSwap, swap.price);
    // Unlike the parrot's purchase, this one adds nothing to the stock here; the bought swap is
    // passed on through the setting rather than toolRequest.
    setBoolSetting("bUseSwap", true);
    updateToolUseState(3);
    playToolUseSound();
}

// After the swap's video. A watched video is never lost: when the bar refuses the press now,
// the swap goes to the stock.
void PropLayer::useSuperSwap() {
    const BoosterKind& swap = kBoosterKinds[kSuperSwap];
    if (!passesBarGuard(false, true)) {
        swap.setStock(swap.stock() + 1);
        showToolFreeBadges();
        return;
    }
    playEffect("dh_sax_worse");
    // With stock left and a swap already used, the setting is raised without the sound or the
    // listener's effect, as no swap is being started by this press.
    if (swap.stock() > 0 && toolUsed[kSuperSwap]) {
        setBoolSetting("bUseSwap", true);
        updateToolUseState(3);
        return;
    }
    // Read once before the refresh, so the effect at the end matches the branch taken here even if
    // the stock changes in between.
    bool stocked = swap.stock() > 0;
    if (stocked) {
        toolRequest[kSuperSwap] = true;
    } else {
        LevelNodes::show(boosterHintPanel, false);
        setBoolSetting("bUseSwap", true);
    }
    updateToolUseState(3);
    playToolUseSound();
    if (stocked) {
        listener->showSuperEffect();
    }
}

// --- the parrot -------------------------------------------------------------------------------

void PropLayer::onBtnParrotTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, parrotSkeleton);
    if (type != eng::Widget::TouchEventType::ENDED) {
        return;
    }
    pressParrot();
    if (parrotSkeleton) {
        parrotSkeleton->setColor(kPlainTint);
    }
}

void PropLayer::pressParrot() {
    BoosterButton& b = boosters[kParrot];
    // Cancelling comes before the guard, so an armed parrot can be put back even when the guard
    // would refuse a new press. The flag is already cleared when the listener resets its state.
    if (toolArmed[kParrot]) {
        toolArmed[kParrot] = false;
        LevelNodes::show(b.highlight, false);
        if (listener) listener->resetToolState();
        return;
    }
    if (!passesBarGuard(true, true)) {
        return;
    }
    playEffect("dh_sax_worse");
    const BoosterKind& parrot = kBoosterKinds[kParrot];
    // A free unlock skips the purchase even at zero stock.
    if (parrot.stock() <= 0 && !isUnlockFree(kParrot)) {
        if (UserData::getInstance()->getGoldCount() < parrot.price) {
            listener->showStoreCoinsLayer();
            return;
        }
        sendStatistics(parrot.buyEvents[0]);
        sendStatistics(parrot.buyEvents[1]);
        // The bought parrot goes into the stock first, so the request below is the same as for one
        // already owned: stock 0 becomes 1, then the parrot is requested.
        parrot.setStock(parrot.stock() + 1);
        listener->updateToolStateAfterBuy(ShowBuyToolType::Parrot, parrot.price);
        setBoolSetting("bUseTool", true);
    }
    toolRequest[kParrot] = true;
    updateToolUseState(3);
    playToolUseSound();
    LevelNodes::show(b.highlight, true);
    removeFirstUsePointer();
}

// --- the board boosters -----------------------------------------------------------------------

void PropLayer::onBtnColorBubbleTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressColourBubble();
}
void PropLayer::onBtnSuperSightTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The sight has no place in the bar; it comes only as a choice made before the level.
    (void)sender;
    (void)type;
}
void PropLayer::onBtnBadBoonTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressOncePerLevel(kBadBoon);
}
void PropLayer::onBtnDeathTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressOncePerLevel(kDeath);
}
void PropLayer::onBtnDarkPowersTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressOncePerLevel(kDarkPowers);
}
void PropLayer::onBtnDeleteFiveTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressAimedBooster(kDeleteFive);
}
void PropLayer::onBtnSparklingBlastTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressAimedBooster(kSparklingBlast);
}
void PropLayer::onBtnFireballTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    if (type == eng::Widget::TouchEventType::ENDED) pressAimedBooster(kFireball);
}
// Bought and used in one step; the board need not be taking shots, but the level must go on.
void PropLayer::onBtnAddTenBubblesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    tintBooster(sender, type, nullptr);
    // The guard runs only once the touch has ended; calling it on BEGAN would already close the
    // hint panel.
    if (type != eng::Widget::TouchEventType::ENDED || !passesBarGuard(false, false)) {
        return;
    }
    playEffect("dh_sax_worse");
    if (listener->isShotSaleClosed()) {
        return;
    }
    if (UserData::getInstance()->getGoldCount() < kAddTenPrice) {
        listener->showStoreCoinsLayer();
        return;
    }
    for (const char* event : {"booster_add_10_buy", "booster_add_10_used", "buy_booster_20"}) {
        sendStatistics(event);
    }
    listener->updateToolStateAfterBuy(ShowBuyToolType::AddTenBubbles, kAddTenPrice);
    listener->onAddBubblesBought(0);
    // The buttons are hidden only after a completed sale; each earlier return leaves them up for
    // another try.
    for (eng::Widget* button : addBubbleButtons) {
        LevelNodes::show(button, false);
    }
}

// --- what the board reports back ---------------------------------------------------------------

void PropLayer::setTagColorUsed(bool used) { toolRequest[kColourBubble] = used; }
void PropLayer::setToolParrotFlag(bool on) { toolRequest[kParrot] = on; }
// These setters consume without looking at toolArmed, whereas onBoardBoosterFired checks it first
// so that a colour bubble the bar did not arm costs nothing.
void PropLayer::setToolColorBubbleUsed() { consumeArmed(kColourBubble); }
void PropLayer::setToolParrotUsed() { consumeArmed(kParrot); }
void PropLayer::setToolDeleteFiveUsed() { consumeArmed(kDeleteFive); }
void PropLayer::setToolSparklingBlastUsed() { consumeArmed(kSparklingBlast); }
void PropLayer::setToolFireballUsed() { consumeArmed(kFireball); }
void PropLayer::hideBoosterHintPanel() { LevelNodes::show(boosterHintPanel, false); }
bool PropLayer::isBoosterPanelBlocking() const { return false; }
bool PropLayer::isAddBubblesAnimating() const { return false; }
// The parrot and the colour bubble are left out, so neither makes the guard refuse a press or
// keeps canOpenMenu from allowing the menu; pressAimedBooster tests for an armed parrot itself.
// Delete five has a second flag, set when the board enters its mode, and either one counts.
bool PropLayer::isBoosterModeArmed() const {
    return deleteFiveArmed || toolArmed[kDeleteFive] || toolArmed[kSparklingBlast] || toolArmed[kFireball];
}
