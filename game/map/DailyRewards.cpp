/*
 * Adds rewards to the player's stored counters and reports whether the kind had one, so that a
 * caller can give something else on false. addDailyItem tries the boosters through
 * addBoosterReward first and then handles six further kinds itself.
 */
#include "game/map/DailyRewards.h"

#include "game/common/Settings.h"
#include "game/common/UserData.h"

// The amount is added as given, with no check of its sign or size. An unknown kind changes
// nothing.
bool addBoosterReward(int type, int amount) {
    UserData* u = UserData::getInstance();
    switch (type) {
        case kRewardSuperSight: u->setSuperSightCount(u->getSuperSightCount() + amount); return true;
        case kRewardSuperSwap: u->setSuperSwapCount(u->getSuperSwapCount() + amount); return true;
        case kRewardColourBubble: u->setColorBubble(u->getColorBubble() + amount); return true;
        case kRewardBadBoon: u->setBadBoonCount(u->getBadBoonCount() + amount); return true;
        case kRewardDeath: u->setDeathCount(u->getDeathCount() + amount); return true;
        case kRewardParrot: u->setParrotCount(u->getParrotCount() + amount); return true;
        case kRewardDarkPowers: u->setDarkPowersCount(u->getDarkPowersCount() + amount); return true;
        default: return false;
    }
}

bool addDailyItem(int type) {
    // Kinds 2 to 8 are done here. Kind 1, coins, matches neither switch and ends in false.
    if (addBoosterReward(type, 1)) {
        return true;
    }
    UserData* u = UserData::getInstance();
    switch (type) {
        // A life goes into a setting instead of UserData; a missing setting counts as 0, so the
        // first one stores 1.
        case kRewardLife: setIntSetting("jackpotLives", getIntSetting("jackpotLives", 0) + 1); return true;
        case kRewardDeleteFive: u->setLinearFiveBubbleCount(u->getLinearFiveBubbleCount() + 1); return true;
        case kRewardSparklingBlast: u->setWoodBlastBubbleCount(u->getWoodBlastBubbleCount() + 1); return true;
        case kRewardFireball: u->setFireballBubbleCount(u->getFireballBubbleCount() + 1); return true;
        case kRewardLightning: u->setLightningCount(u->getLightningCount() + 1); return true;
        case kRewardAddBubbles: u->setPlayAddBubbleCount(u->getPlayAddBubbleCount() + 1); return true;
        default: return false;
    }
}
