// The per-level state of the HUD: reset, read from the level's data, and shown in its
// starting state.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/LevelHelpFile.h"
#include "game/board/LevelTable.h"
#include "game/common/NumberFormat.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/dialogs/BoosterRow.h"
#include "game/level/LevelCountdown.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/StarShare.h"
#include "game/promo/SmallAdNode.h"

namespace {

// One past the 100 of a full bar. giveFirstRedLantern uses it as the red lantern's target.
constexpr float kLanternTutorialMark = 101;
constexpr float kSmallAdHiddenY = -150;

// Hours are dropped because the minutes are taken from what remains after whole hours: 3725
// seconds leaves 125, so the text is "02:05", and 3600 shows "00:00".
std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds % 3600) / 60, seconds % 60);
    return text;
}

}  // namespace

// The order of the calls matters. levelIndex is set before the table lookups, and held-back free
// keys are settled before readPreLevelChoices asks freeKeySet. readXMLData supplies the shots,
// star scores and lantern charges that writeStartTexts, placeStarBar and giveFirstRedLantern use.
// resetLanterns must come before giveFirstRedLantern, or it would wipe the charge just given, and
// chooseUnlockFree must come before showUnlockMarks.
void PropLayer::initData() {
    targetsReached = 0;
    stars = 0;
    starAwarded1 = starAwarded2 = starAwarded3 = false;
    starTargetPercent = 0;
    seeds = 0;
    seedsDouble = seedsTriple = false;
    popupSoundCounter = 0;
    superSwapVideoRequested = videoPlayOnRequested = false;
    outOfMovesOpen = outOfMovesClosing = closeWarned = declined = lossFlowStarted = false;
    deleteFiveArmed = boosterTouchOn = false;
    lanternInUse = false;
    giftKind = 0;
    giftOpened = giftShowing = false;
    addBubblesAfterSight = lightningAfterOther = lightningPending = effectRunning = false;
    pendingLanternTutorial.fill(false);
    levelIndex = LevelNodes::clampLevelIndex(UserData::getInstance()->getLevelId());
    holdBackUnofferedFreeKeys();
    readPreLevelChoices();
    adoptSmallAd();
    sparklingBlastOpen = getBoolSetting("bOpenSparklingBlast", 0);
    // The remainder is 0 or 1, so a level starts with one or two video continues.
    videoPlayOnsLeft = std::rand() % 2 + 1;
    resetGuideSteps();
    chooseUnlockFree();
    LevelNodes::show(boosterHintPanel, false);
    advanceReadySkeleton();
    updateToolFreeState();
    allLanternsActive = levelIndex >= 20 || dailyChallenge;
    startLevelTimer();
    setIntSetting("add_step_times", 0);
    readXMLData(levelIndex);
    markLanternTutorials();
    writeStartTexts();
    placeStarBar();
    resetLanterns();
    hideBoosterBar();
    updateGoldNum();
    giveFirstRedLantern();
    updateToolState();
    showUnlockMarks();
}

// A free key this level's start row does not offer was meant for another level: it stays stored
// for the next level that offers that booster.
void PropLayer::holdBackUnofferedFreeKeys() {
    BoosterRow row = computeBoosterRow(LevelTable::current().record(levelIndex));
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        // A booster with an empty key string has no free key to look up. Its held-back entry is
        // left alone, and freeKeySet tests the string first, so it never reads that entry.
        if (!*kPreLevelFreeKeys[i]) {
            continue;
        }
        heldBackFreeKeys[static_cast<size_t>(i)] =
            getBoolSetting(kPreLevelFreeKeys[i], 0) && !row.isOffered(static_cast<PreLevelBooster>(i));
    }
}

// A stored key that is held back counts as unset for this level, although the setting itself stays
// true. The answer is valid only after holdBackUnofferedFreeKeys has run for the current level.
bool PropLayer::freeKeySet(PreLevelBooster booster) const {
    int i = static_cast<int>(booster);
    return *kPreLevelFreeKeys[i] && !heldBackFreeKeys[static_cast<size_t>(i)] && getBoolSetting(kPreLevelFreeKeys[i], 0);
}

// A free period's choice wins over a bought one.
void PropLayer::readPreLevelChoices() {
    // The free key is tested first and the bought setting is read only when that fails. Both
    // settings are merely read here, so the flag records that the booster was chosen but not which
    // of the two chose it.
    deathChosen = freeKeySet(PreLevelBooster::Death) || getBoolSetting("bUseDeath", 0);
    badBoonChosen = freeKeySet(PreLevelBooster::BadBoon) || getBoolSetting("bUseBadBoon", 0);
    darkPowersChosen = freeKeySet(PreLevelBooster::DarkPowers) || getBoolSetting("bUseDarkPowers", 0);
}

void PropLayer::adoptSmallAd() {
    SmallAdNode::showPlace = -1;
    smallAd = SmallAdNode::getInstance();
    // The ad is one shared node that may still hang under an earlier parent, and a node can have
    // only one, so it is detached before being added here. Passing false leaves its running
    // actions in place instead of cleaning them up.
    smallAd->removeFromParentAndCleanup(false);
    smallAd->setVisible(false);
    smallAd->setScale(1);
    if (boosterBar) {
        boosterBar->addChild(smallAd, 1);
    } else {
        addChild(smallAd, 1);
    }
}

// Each unlock belongs to a different level index, so at most one entry of unlockFree ends up true.
// Clearing the array first drops the entry of the level played before.
void PropLayer::chooseUnlockFree() {
    LevelRecord record = LevelTable::current().record(levelIndex);
    parrotInLevel = record.rawHeader(15) != 0;
    unlockFree.fill(false);
    unlockFree[kUnlockColour] = levelIndex == 11;
    unlockFree[kUnlockParrot] = levelIndex == 21 && parrotInLevel;
    // These three also need their booster's own setting to be on. At index 18, for example, the
    // fireball is free only if bOpenFireball is stored as true; otherwise the whole array stays
    // false.
    if (!unlockFree[kUnlockColour] && !unlockFree[kUnlockParrot]) {
        unlockFree[kUnlockFireball] = levelIndex == 18 && getBoolSetting("bOpenFireball", 0);
        unlockFree[kUnlockSparkling] = levelIndex == 25 && getBoolSetting("bOpenSparklingBlast", 0);
        unlockFree[kUnlockDeleteFive] = levelIndex == 28 && getBoolSetting("bOpenDeleteFiveBubble", 0);
    }
}

// The intro's three variants take turns from one level to the next.
void PropLayer::advanceReadySkeleton() {
    // With nothing stored the default 1 gives variant 2, then 3, then 1 again. A stored value
    // above 3 also returns to 1, so the index stays in step with the three variants.
    int stored = getIntSetting("showReadySkeletonindex", 1);
    readySkeletonIndex = stored >= 3 ? 1 : stored + 1;
    setIntSetting("showReadySkeletonindex", readySkeletonIndex);
}

// Fills the clock but leaves it stopped, with countdownRunning false. A daily challenge uses entry
// 0 of the countdown table, and so does a level whose own entry is below one second.
void PropLayer::startLevelTimer() {
    countdownRunning = false;
    countdownElapsed = 0;
    countdownSeconds = LevelCountdown::secondsFor(dailyChallenge ? 0 : levelIndex);
    if (countdownSeconds < 1) {
        countdownSeconds = LevelCountdown::secondsFor(0);
    }
    setLabelText(levelTimeText, clockText(countdownSeconds));
    setLabelText(seedsText, formatDecimal(0));
}

void PropLayer::readXMLData(int level) {
    LevelHelpData data = LevelHelpFile::load(level);
    // A level file without a shot count passes 0 here, and shotsForLevel decides the number that
    // is used. Star scores missing from a short list become 0 in the same way.
    shotsAtStart = LevelHelpFile::shotsForLevel(level, data.remainCount.value_or(0));
    int* starScores[3] = {&star1Score, &star2Score, &star3Score};
    for (size_t i = 0; i < 3; ++i) {
        *starScores[i] = i < data.star.size() ? data.star[i] : 0;
    }
    // The file lists the charges red, blue, green, yellow.
    const int order[kLanterns] = {kRed, kBlue, kGreen, kYellow};
    // Clearing first means that lanterns the file does not list keep a charge of 0, which
    // giveFirstRedLantern reads as having no red lantern. With charges 5, 0, 7 the red gets 5,
    // blue 0, green 7 and yellow stays 0; entries beyond the fourth are ignored.
    bombFill.fill(0);
    for (size_t i = 0; i < data.bombFill.size() && i < kLanterns; ++i) {
        bombFill[static_cast<size_t>(order[i])] = data.bombFill[i];
    }
}

void PropLayer::markLanternTutorials() {
    if (dailyChallenge) {
        return;
    }
    auto mark = [this](std::initializer_list<int> which) {
        for (int lantern : which) {
            pendingLanternTutorial[static_cast<size_t>(lantern)] = true;
        }
    };
    switch (levelIndex) {
        case 4:
            // This level's flag works the other way round from those below: it starts off and is
            // set here at once, so the tutorial is marked a single time. The other levels' flags
            // start on and are only read here; showLevelTipsGuide clears them when it shows the
            // tip.
            if (!getBoolSetting("bShowTipsGuide_4", 0)) {
                setBoolSetting("bShowTipsGuide_4", true);
                mark({kRed});
            }
            break;
        case 7: if (getBoolSetting("bShowTipsGuide_7", 1)) mark({kGreen}); break;
        case 9: if (getBoolSetting("bShowTipsGuide_9", 1)) mark({kRed, kGreen}); break;
        case 14: if (getBoolSetting("bShowTipsGuide_14", 1)) mark({kBlue}); break;
        case 16: if (getBoolSetting("bShowTipsGuide_16", 1)) mark({kRed, kGreen, kBlue}); break;
        case 17: if (getBoolSetting("bShowTipsGuide_17", 1)) mark({kYellow}); break;
        default: break;
    }
    targetTotal = LevelTable::current().record(levelIndex).header(4);
}

void PropLayer::writeStartTexts() {
    setLabelText(targetTotalText, formatDecimal(targetTotal));
    setLabelText(scoreLabel, formatZeroFilled(0, 5));
    setLabelText(shotsLabel, formatDecimal(shotsAtStart));
    setLabelText(targetCountText, formatDecimal(0));
    // The running count starts from the same number the label shows.
    remainingShots = shotsAtStart;
}

void PropLayer::placeStarBar() {
    LevelNodes::show(starBarGlow, false);
    LevelNodes::show(starBarParticle, false);
    if (starProgress) {
        starProgress->setPercent(0);
        starProgress->setVisible(false);
    }
    starTargetPercent = 0;
    StarShare share{star1Score, star2Score, star3Score};
    // The third star is always at the right end of the bar, and the first two are placed by their
    // share. A threshold of 40 percent on a bar 300 wide puts the tick, icon and burst at x = 120.
    const float marks[3] = {share.thresholdPercent(0), share.thresholdPercent(1), 100};
    for (size_t i = 0; i < 3; ++i) {
        float x = marks[i] / 100 * static_cast<float>(starBarWidth);
        for (eng::Node* node : {starTicks[i], starIcons[i], starBursts[i]}) {
            if (node) {
                node->setPositionX(x);
            }
        }
        LevelNodes::show(starIcons[i], false);
        LevelNodes::show(starBursts[i], false);
    }
}

void PropLayer::resetLanterns() {
    for (Lantern& lantern : lanterns) {
        if (lantern.chargeBar) {
            lantern.chargeBar->setPercent(0);
        }
        lantern.resetCharge();
        LevelNodes::show(lantern.slot, false);
        if (lantern.button) {
            lantern.button->setVisible(false);
            // The button's rotation and running actions are cleared as well as its visibility, so
            // a movement begun in an earlier level does not carry on when it is shown again.
            lantern.button->setRotation(0);
            lantern.button->stopAllActions();
        }
    }
    for (eng::Widget* button : addBubbleButtons) {
        LevelNodes::show(button, false);
    }
}

void PropLayer::hideBoosterBar() {
    LevelNodes::show(settingButton, false);
    for (BoosterButton& booster : boosters) {
        LevelNodes::show(booster.button, false);
    }
    for (int i : {kColourBubble, kFireball, kSparklingBlast, kDeleteFive, kParrot}) {
        LevelNodes::show(boosters[static_cast<size_t>(i)].highlight, false);
    }
    LevelNodes::show(shotsPanel, false);
    if (smallAd) {
        smallAd->setPositionY(kSmallAdHiddenY);
    }
    if (statusButton) {
        statusButton->setEnabled(false);
    }
}

// The first red lantern of the early levels comes charged.
void PropLayer::giveFirstRedLantern() {
    // The gift is for indexes 0 to 3 and 5 to 8, as long as the level has a red charge and the
    // first use is still open. Index 4 is left out because markLanternTutorials handles its red
    // lantern.
    if (dailyChallenge || !getBoolSetting("bFirstUseRed", 1) || levelIndex == 4 || levelIndex > 8 ||
        bombFill[kRed] == 0) {
        return;
    }
    Lantern& red = lanterns[kRed];
    LevelNodes::show(red.coinBadge, false);
    LevelNodes::show(red.priceText, false);
    LevelNodes::show(red.fullMark, true);
    red.lanternTarget = kLanternTutorialMark;
    red.lanternRising = true;
}

void PropLayer::showUnlockMarks() {
    // The order must match the kUnlock constants, because the same i picks the button here and the
    // entry in unlockFree.
    const int buttons[kUnlockCount] = {kColourBubble, kParrot, kFireball, kSparklingBlast, kDeleteFive};
    for (int i = 0; i < kUnlockCount; ++i) {
        BoosterButton& b = boosters[static_cast<size_t>(buttons[i])];
        // Both marks are hidden before the test, so marks from the previous level vanish when this
        // level unlocks nothing.
        LevelNodes::show(b.unlimitedMarks[0], false);
        LevelNodes::show(b.unlimitedMarks[1], false);
        if (!unlockFree[static_cast<size_t>(i)]) {
            continue;
        }
        LevelNodes::show(b.unlimitedMarks[0], true);
        LevelNodes::show(b.unlimitedMarks[1], true);
        for (eng::Node* node : {b.countBadge, b.plusBadge, b.badge, b.priceBadge}) {
            LevelNodes::show(node, false);
        }
    }
}
