/*
 * Decides after each lost level which purchase offers become due, using counters kept in the
 * settings store. Each offer has its own rule over the level index, a loss count or the number of
 * times it was shown. A due offer is recorded as flags, in most cases with a start time, and its
 * counter moves on, so the outcome of one loss depends on all earlier ones. Nothing is displayed
 * here.
 */
#include "game/level/LossOffers.h"

#include <array>

#include "game/common/Settings.h"
#include "game/common/TimeStamp.h"
#include "game/common/UserData.h"

namespace {

constexpr std::array<int, 9> kSpecialOfferLevels = {20, 35, 52, 67, 90, 110, 140, 165, 200};
constexpr std::array<int, 4> kColourBubbleLosses = {5, 15, 35, 65};

// Null keys are skipped; the layer key is required. Flags already set are not checked, so calling
// this again for an offer restarts its stored time.
void setOffer(const char* layerKey, const char* offerKey, const char* timeKey, int now) {
    if (timeKey) {
        setIntSetting(timeKey, now);
    }
    setBoolSetting(layerKey, true);
    if (offerKey) {
        setBoolSetting(offerKey, true);
    }
}

}  // namespace

int LossOffers::specialOfferLevel(int position) {
    if (position >= 0 && position < static_cast<int>(kSpecialOfferLevels.size())) {
        return kSpecialOfferLevels[std::size_t(position)];
    }
    // Continues past the table in steps of 30: position 9 gives 230, position 10 gives 260.
    return position * 30 - 40;
}

int LossOffers::colourBubbleLosses(int index) {
    if (index >= 0 && index < static_cast<int>(kColourBubbleLosses.size())) {
        return kColourBubbleLosses[std::size_t(index)];
    }
    // Index 4 gives 105 losses and index 5 gives 145, steps of 40 after the table's last 65.
    return index * 40 - 55;
}

// Must run once per lost level, because each call advances the counters. The time is read once, so
// offers decided together share the same start.
void LossOffers::decide(int levelIndex, bool unlimited) {
    const int now = getTimeStampSeconds();
    specialLimitedOffer(levelIndex, now);
    coinsAndBooster(levelIndex, now);
    if (!unlimited) {
        livesBundle(levelIndex, now);
    }
    if (levelIndex >= 21) {
        birdBundle(now);
    }
    // The count starts at 1 and is raised only after use, so both offers below see the number of
    // the current loss: 1 on the first.
    const int losses = getIntSetting("failedTimes", 1);
    colourBubble(losses, now);
    starterPacks(losses, levelIndex, now);
    setIntSetting("failedTimes", losses + 1);
}

void LossOffers::specialLimitedOffer(int levelIndex, int now) {
    const int position = getIntSetting("levelIdLimitPos_", 0);
    // The position moves only when the offer is set. A loss at level index 60 from position 0 uses
    // up threshold 20; later losses there use 35 and 52, each once the flag has been cleared, and
    // then 67 stops it.
    if (levelIndex >= specialOfferLevel(position) && !getBoolSetting("bShowSpecialLimitedOffer", 0)) {
        setIntSetting("levelIdLimitPos_", position + 1);
        UserData::getInstance()->setSpecialLimitedOfferOldTime(now);
        setOffer("bShowSpecialLimitedOfferLayer", "bShowSpecialLimitedOffer", nullptr, now);
    }
}

// Every second qualifying loss shows it; the bar rises by 20 levels each time it shows.
void LossOffers::coinsAndBooster(int levelIndex, int now) {
    const int shown = getIntSetting("showCoinsAndBoosterTimes", 0);
    // The bar is 25 at first and 45 after one showing; losses below it do not touch the
    // alternating counter.
    if (levelIndex < shown * 20 + 25) {
        return;
    }
    if (getIntSetting("showCoinsAndBoosterFailedTimes", 0) != 0) {
        setOffer("bShowCoinsAndBoosterLayer", "bShowCoinsAndBooster", "coins_and_booster_old_time", now);
        setIntSetting("showCoinsAndBoosterTimes", shown + 1);
        setIntSetting("showCoinsAndBoosterFailedTimes", 0);
    } else {
        setIntSetting("showCoinsAndBoosterFailedTimes", 1);
    }
}

void LossOffers::livesBundle(int levelIndex, int now) {
    const int shown = getIntSetting("showLivesBundleTimes", 0);
    // The comparison is strict: the first offer needs level index 28, the second 48. The lives are
    // read as they stand at the call.
    if (UserData::getInstance()->getLivesNum() <= 0 && levelIndex > shown * 20 + 27) {
        setOffer("bShowLivesBundleLayer", "bShowLivesBundle", "lives_bundle_old_time", now);
        setIntSetting("showLivesBundleTimes", shown + 1);
    }
}

void LossOffers::birdBundle(int now) {
    const int losses = getIntSetting("showBirdBundleFailedTimes", 1);
    // The counter starts at 1, so the second counted loss brings the first offer. The reset to 0
    // and the stored flag then rule out another at 2, and the next comes when the counter reads
    // 50, which is 51 counted losses later. Only losses from level index 21 on are counted.
    const bool first = losses == 2 && !getBoolSetting("bFirstshowBirdBundle", 0);
    if (losses == 50 || first) {
        setOffer("bShowBirdBundleLayer", "bShowBirdBundle", "bird_bundle_old_time", now);
        setIntSetting("showBirdBundleFailedTimes", 0);
        if (first) {
            setBoolSetting("bFirstshowBirdBundle", true);
        }
    } else {
        setIntSetting("showBirdBundleFailedTimes", losses + 1);
    }
}

void LossOffers::colourBubble(int losses, int now) {
    const int index = getIntSetting("failedTimesIndex", 0);
    // One threshold is used up per offer, so the first four come at losses 5, 15, 35 and 65.
    if (losses >= colourBubbleLosses(index)) {
        setIntSetting("failedTimesIndex", index + 1);
        setOffer("bShowColorBubbleLayer", "bShowColorBubble", "color_bubble_old_time", now);
    }
}

void LossOffers::starterPacks(int losses, int levelIndex, int now) {
    // Due at losses 1, 11, 21 and so on, at most six times in all, and not while the visible flag
    // is still set.
    if ((losses == 1 || losses % 10 == 1) && getIntSetting("showStarterPackTimes", 0) <= 5 &&
        !getBoolSetting("bStarterPackVisible", 0)) {
        setBoolSetting("bStarterPackVisible", true);
        setBoolSetting("bShowStarterPackLayer", true);
        UserData::getInstance()->setStarterPackTime(0);
        setIntSetting("showStarterPackTimes", getIntSetting("showStarterPackTimes", 0) + 1);
    }
    // Due at losses 10, 21, 32 and so on, up to level index 49. Loss 21 meets both rules, so both
    // packs can be set by one call.
    if (losses % 11 == 10 && levelIndex <= 49 && !getBoolSetting("bShowSmallStarterPack", 0)) {
        setOffer("bShowSmallStarterPackLayer", "bShowSmallStarterPack", "small_starter_pack_old_time", now);
    }
}
