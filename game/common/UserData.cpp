/*
 * Holds the player's progress, stock, purchases and timers in one object backed by the key-value
 * settings. The first getInstance loads the fields, and the ordinary setters then write field and
 * setting together. The beginner group (bombs, hourglasses, rebirths, best score, raffle) works
 * differently: its plain setters change memory only, and saveBeginnerGroup writes the group,
 * called by the add methods, saveData and the destructor. Per-level results, daily rewards and
 * language have no field here and go straight to the settings. Daily rewards are timed by server
 * seconds of the year, not by the device clock.
 */
#include "game/common/UserData.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/platform/Clock.h"
#include "game/common/LocalTime.h"
#include "game/common/Settings.h"
#include "game/promo/NetTimeData.h"

namespace {

// Set by getInstance and cleared by the destructor, so the next getInstance after a destroy builds
// a new object from the settings.
UserData* instancePointer = nullptr;

// The format must hold exactly one %d: "level_%d_starCount_" with level 12 gives
// "level_12_starCount_". A key longer than 63 characters would be cut, and levels could then share
// one; the formats used below stay well under that for any int.
std::string levelKey(const char* format, int level) {
    char key[64];
    std::snprintf(key, sizeof key, format, level);
    return key;
}

std::int64_t dayNumberEpoch() {
    std::tm start{};
    // The tm fields count years from 1900 and months from 0, so this is 1 March 2015, at local
    // midnight.
    start.tm_year = 2015 - 1900;
    start.tm_mon = 2;
    start.tm_mday = 1;
    // Lets mktime work out whether daylight saving time applies on that date.
    start.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&start));
}

// Server seconds of the year restart every 1 January; a claim made late last year must not
// look like one made in the future.
std::int64_t serverSecondsSince(int last, int now) {
    constexpr std::int64_t kHalfYear = 183LL * 86400;
    std::int64_t waited = static_cast<std::int64_t>(now) - last;
    // Only a large step back is taken for a new year. With last = 31500000 and now = 100000 the
    // difference is -31400000; adding 365 days (31536000) gives 136000 s. A small negative
    // difference is left as it is, and getNextDailyCount refuses it.
    if (waited < -kHalfYear) {
        // The length that counts is that of the year the claim was made in, hence the year before
        // the server's current one.
        waited += (isLeapYear(NetTimeData::getNetYear() - 1) ? 366LL : 365LL) * 86400;
    }
    return waited;
}

}  // namespace

// Counts whole blocks of 86400 s since the epoch day, using the device clock. The beginner group
// compares this number with a saved one to tell whether a new day has begun, so moving the epoch
// would change what saved numbers mean.
int getDayNumber() {
    std::int64_t now = eng::Clock::now().tv_sec;
    return static_cast<int>((now - dayNumberEpoch()) / 86400);
}

UserData* UserData::getInstance() {
    if (!instancePointer) {
        auto* data = new UserData();
        // Runs before the pointer is published, so nothing called from load may ask for
        // getInstance: it would find null and build a second object.
        data->load();
        instancePointer = data;
        data->setUpBeginnerGroup();
    }
    return instancePointer;
}

// The destructor does the saving and clears the pointer. Without an instance this does nothing, as
// deleting null has no effect.
void UserData::destroyInstance() { delete instancePointer; }

UserData::UserData() = default;

UserData::~UserData() {
    // Writes what the memory-only setters of the beginner group changed since the last save. The
    // settings must therefore still be usable when the object is destroyed.
    saveBeginnerGroup();
    if (instancePointer == this) {
        instancePointer = nullptr;
    }
}

// The field is passed by reference and must be the one that load fills from the same key; a
// mismatched pair would show the right value now and a wrong one after the next start.
void UserData::storeInt(int& field, const char* key, int value) {
    field = value;
    storeIntSetting(key, value);
}

void UserData::storeBool(bool& field, const char* key, bool value) {
    field = value;
    setBoolSetting(key, value);
}

// The beginner group is left to its own set-up.
void UserData::load() {
    // The keys are the names under which existing saves hold their values, in mixed spelling, so
    // they must stay exactly as they are: a renamed key reads as its default. Each key and its
    // type must also match the setter further down that writes it.
    levelId_ = getIntSetting("levelId", 0);
    maxLevelId_ = getIntSetting("maxLevelId", 0);
    score_ = getIntSetting("score", 0);
    superSwapCount_ = getIntSetting("superSwapCount", 0);
    colorBubble_ = getIntSetting("colorBubble", 0);
    superSightCount_ = getIntSetting("superSightCount", 0);
    // A new player starts with 5 lives. getLivesNum repeats this default, so the two must be
    // changed together.
    livesNum_ = getIntSetting("livesNum", 5);
    maxLivesNum_ = getIntSetting("maxLivesNum", 5);
    goldCount_ = getIntSetting("goldCount", 0);
    badBoonCount_ = getIntSetting("badBoonCount", 0);
    deathCount_ = getIntSetting("deathCount", 0);
    darkPowersCount_ = getIntSetting("darkPowersCount", 0);
    parrotCount_ = getIntSetting("parrotCount", 0);
    oldTime_ = getIntSetting("oldTime", 0);
    starterPackTime_ = getIntSetting("starterPackTime", 0);
    featherNum_ = getIntSetting("featherNum", 0);
    biggyBankGoldNum_ = getIntSetting("biggyBankGoldNum", 0);
    specialLimitedOfferOldTime_ = getIntSetting("specialLimitedOfferOldTime", 0);
    buyLivesBundle_ = getBoolSetting("buy_lives_bundle", 0);
    buyCoinsBoosters_ = getBoolSetting("buy_coins_boosters", 0);
    buyBirdBundle_ = getBoolSetting("buy_bird_bundle", 0);
    buySpecialLimitedOffer_ = getBoolSetting("buy_special_limited_offer", 0);
    buyPlanetGift_ = getBoolSetting("buy_planet_gift", 0);
    buyColorBubble_ = getIntSetting("buy_color_bubble", 0);
    showExtraCoins_ = getBoolSetting("show_extra_coins", 0);
    buyExtraCoins_ = getIntSetting("buy_extra_coins", 0);
    experienceCount_ = getIntSetting("experienceCount", 0);
    buildCount_ = getIntSetting("buildCount", 0);
    buildCount2_ = getIntSetting("buildCount2", 0);
    buildCount3_ = getIntSetting("buildCount3", 0);
    buildCount3_2_ = getIntSetting("buildCount3_2", 0);
    buildCount3_4_ = getIntSetting("buildCount3_4", 0);
    curExperienceCount_ = getIntSetting("curExperienceCount", 0);
    // Unlike the counters above, this one starts at 1 when nothing is saved, as do the wood blast,
    // fireball, add-bubble and lightning counts.
    linearFiveBubbleCount_ = getIntSetting("LinearFiveBubbleCount", 1);
    woodBlastBubbleCount_ = getIntSetting("WoodBlastBubbleCount", 1);
    buyGiftDelectFiveBubble_ = getBoolSetting("buy_gift_delect_five_bubble", 0);
    lifeWatchVideo_ = getBoolSetting("life_watch_video", 0);
    boxStarNum_ = getIntSetting("box_star_num", 0);
    // Loaded as saved, even above the maximum; getBoxOpenTimes brings it into range when it is
    // read.
    boxOpenTimes_ = getIntSetting("box_open_times", 0);
    bOpenBox_ = getBoolSetting("bOpenBox", 0);
    openBoxTime_ = getIntSetting("openBoxTime", 0);
    buyDailyDelivery_ = getBoolSetting("buy_daily_delivery", 0);
    buyPremiumDelivery_ = getBoolSetting("buy_premium_delivery", 0);
    dailyDeliveryStartDay_ = getIntSetting("daily_delivery_start_day", 0);
    premiumDeliveryStartDay_ = getIntSetting("premium_delivery_start_day", 0);
    // A save without this key starts from 1650, and from 5000 for the premium one. The value is
    // not written back here, so the key stays absent until its setter is called.
    dailyDeliveryTotalCount_ = getIntSetting("daily_delivery_total_count", 1650);
    premiumDeliveryTotalCount_ = getIntSetting("premium_delivery_total_count", 5000);
    buyRemoveAds_ = getBoolSetting("buy_remove_ads", 0);
    fireballBubbleCount_ = getIntSetting("fireballBubbleCount", 1);
    playAddBubbleCount_ = getIntSetting("playAddBubbleCount", 1);
    lightningCount_ = getIntSetting("lightningCount", 1);
    buyCoinsGift_ = getIntSetting("buy_coins_gift", 0);
    usedToolFreeTimeType_ = getIntSetting("used_tool_free_time_type", 0);
    usedToolFreeOldTime_ = getIntSetting("used_tool_free_old_time", 0);
    buyStarterPack_ = getBoolSetting("buy_starter_pack", 0);
    buySmallStarterPack_ = getBoolSetting("buy_small_starter_pack", 0);
    rankedNum_ = getIntSetting("ranked_num", 1);
    currentExp_ = getIntSetting("current_exp", 0);
    challengeLevel_ = getIntSetting("challenge_level", 1);
    challengeTimes_ = getIntSetting("challenge_times", 0);
    dailyLevelId_ = getIntSetting("dailyLevelId", 0);
    cowCount_ = getIntSetting("cow_count", 0);
    flowerCount_ = getIntSetting("flower_count", 0);
    chickenCount_ = getIntSetting("chicken_count", 0);
    sheepCount_ = getIntSetting("sheep_count", 0);
    remainExperienceCount_ = getIntSetting("remainExperienceCount", 0);
}

// --- beginner group ---------------------------------------------------------------

void UserData::setUpBeginnerGroup() {
    // The default of 1 makes an empty save count as a first start: the group begins from zero and
    // the saved values are not read.
    if (getBoolSetting("Beginner", 1)) {
        bomb_ = hourglass_ = bestScore_ = rebirth_ = 0;
        raffle_ = true;
        haveRaffle_ = false;
        // The next saveBeginnerGroup writes this as false, and from then on a start takes the path
        // below and reads the saved values.
        isBeginner_ = false;
        return;
    }
    // The raffle flag holds for one day. With 4000 saved and today 4001, the flag is dropped and
    // 4001 is stored, so that later starts on the same day restore whatever was saved since.
    if (getIntSetting("Time", 0) == getDayNumber()) {
        haveRaffle_ = getBoolSetting("HaveRaffle", 0);
    } else {
        haveRaffle_ = false;
        storeIntSetting("Time", getDayNumber());
    }
    bomb_ = getIntSetting("Bomb", 0);
    hourglass_ = getIntSetting("Hourglass", 0);
    bestScore_ = getIntSetting("BestScore", 0);
    rebirth_ = getIntSetting("Rebirth", 0);
}

// Writes the whole group at once, so calling it after changing one value also saves pending
// changes to the others. The raffle_ flag is not among the values written.
void UserData::saveBeginnerGroup() {
    setBoolSetting("Beginner", isBeginner_);
    storeIntSetting("Bomb", bomb_);
    storeIntSetting("Hourglass", hourglass_);
    storeIntSetting("BestScore", bestScore_);
    setBoolSetting("HaveRaffle", haveRaffle_);
    storeIntSetting("Rebirth", rebirth_);
}

bool UserData::getIsBeginner() { return isBeginner_; }
// Changes memory only, like the other plain setters of this group. The value reaches the settings
// with the next add call, addScore, saveData or the destruction of the object.
void UserData::setIsBeginner(bool value) { isBeginner_ = value; }
int UserData::getBomb() { return bomb_; }
void UserData::setBomb(int value) { bomb_ = value; }
// Adds and saves in one step; a negative n takes away, and no lower bound is applied.
void UserData::addBomb(int n) { bomb_ += n; saveBeginnerGroup(); }
int UserData::getHourglass() { return hourglass_; }
void UserData::setHourglass(int value) { hourglass_ = value; }
void UserData::addHourglass(int n) { hourglass_ += n; saveBeginnerGroup(); }
int UserData::getRebirth() { return rebirth_; }
void UserData::setRebirth(int value) { rebirth_ = value; }
void UserData::addRebirth(int n) { rebirth_ += n; saveBeginnerGroup(); }
int UserData::getBestScore() { return bestScore_; }
void UserData::setBestScore(int value) { bestScore_ = value; }
void UserData::addBestScore(int n) { bestScore_ += n; saveBeginnerGroup(); }
bool UserData::getRaffle() { return raffle_; }
void UserData::setRaffle(bool value) { raffle_ = value; }
bool UserData::getHaveRaffle() { return haveRaffle_; }
void UserData::setHaveRaffle(bool value) { haveRaffle_ = value; }

void UserData::saveData() { saveBeginnerGroup(); }

// Takes effect in memory at once. When the group is next saved, Beginner is written as true, so
// the following start goes through the first-start branch of setUpBeginnerGroup. Levels, gold and
// the other ordinary fields are not touched.
void UserData::reset() {
    bomb_ = hourglass_ = bestScore_ = 0;
    isBeginner_ = true;
    raffle_ = true;
    haveRaffle_ = false;
}

// --- levels and score --------------------------------------------------------------

int UserData::getLevelId() { return levelId_ = getIntSetting("levelId", 0); }
// Goes through storeInt, so the new value is in the settings when the call returns. The getter
// reads the setting again rather than trusting the field.
void UserData::setLevelId(int value) { storeInt(levelId_, "levelId", value); }
void UserData::setMaxLevelId(int value) { storeInt(maxLevelId_, "maxLevelId", value); }
void UserData::setScore(int value) { storeInt(score_, "score", value); }

void UserData::addScore(int n) {
    storeInt(score_, "score", score_ + n);
    // Follows the running score upwards only. With a best of 1000 and a score of 900, adding 150
    // makes both 1050; adding 50 gives 950 and leaves the best alone.
    if (score_ > getBestScore()) {
        setBestScore(score_);
    }
    // setBestScore changes only memory, so a new best is saved here.
    saveBeginnerGroup();
}

// --- plain fields -------------------------------------------------------------------

void UserData::setSuperSwapCount(int v) { storeInt(superSwapCount_, "superSwapCount", v); }
void UserData::setColorBubble(int v) { storeInt(colorBubble_, "colorBubble", v); }
void UserData::setSuperSightCount(int v) { storeInt(superSightCount_, "superSightCount", v); }
void UserData::setBadBoonCount(int v) { storeInt(badBoonCount_, "badBoonCount", v); }
void UserData::setDeathCount(int v) { storeInt(deathCount_, "deathCount", v); }
void UserData::setDarkPowersCount(int v) { storeInt(darkPowersCount_, "darkPowersCount", v); }
void UserData::setParrotCount(int v) { storeInt(parrotCount_, "parrotCount", v); }
void UserData::setLinearFiveBubbleCount(int v) { storeInt(linearFiveBubbleCount_, "LinearFiveBubbleCount", v); }
void UserData::setWoodBlastBubbleCount(int v) { storeInt(woodBlastBubbleCount_, "WoodBlastBubbleCount", v); }
void UserData::setFireballBubbleCount(int v) { storeInt(fireballBubbleCount_, "fireballBubbleCount", v); }
void UserData::setPlayAddBubbleCount(int v) { storeInt(playAddBubbleCount_, "playAddBubbleCount", v); }
void UserData::setLightningCount(int v) { storeInt(lightningCount_, "lightningCount", v); }

// Reads the setting again and refreshes the field, so a value written to the settings by other
// means is seen. Level, gold, biggy bank and daily level getters do the same.
int UserData::getLivesNum() { return livesNum_ = getIntSetting("livesNum", 5); }
void UserData::setLivesNum(int v) { storeInt(livesNum_, "livesNum", v); }
void UserData::setMaxLivesNum(int v) { storeInt(maxLivesNum_, "maxLivesNum", v); }
int UserData::getGoldCount() { return goldCount_ = getIntSetting("goldCount", 0); }
void UserData::setGoldCount(int v) { storeInt(goldCount_, "goldCount", v); }
int UserData::getBiggyBankGoldNum() { return biggyBankGoldNum_ = getIntSetting("biggyBankGoldNum", 0); }
void UserData::setBiggyBankGoldNum(int v) { storeInt(biggyBankGoldNum_, "biggyBankGoldNum", v); }
void UserData::setFeatherNum(int v) { storeInt(featherNum_, "featherNum", v); }

void UserData::setOldTime(int v) { storeInt(oldTime_, "oldTime", v); }
void UserData::setStarterPackTime(int v) { storeInt(starterPackTime_, "starterPackTime", v); }
void UserData::setSpecialLimitedOfferOldTime(int v) { storeInt(specialLimitedOfferOldTime_, "specialLimitedOfferOldTime", v); }
void UserData::setOpenBoxTime(int v) { storeInt(openBoxTime_, "openBoxTime", v); }
void UserData::setUsedToolFreeTimeType(int v) { storeInt(usedToolFreeTimeType_, "used_tool_free_time_type", v); }
void UserData::setUsedToolFreeOldTime(int v) { storeInt(usedToolFreeOldTime_, "used_tool_free_old_time", v); }

// Records the flag and nothing else: goods that belong to a purchase have to be credited by the
// caller.
void UserData::setBuyLivesBundle(bool v) { storeBool(buyLivesBundle_, "buy_lives_bundle", v); }
void UserData::setBuyCoinsBoosters(bool v) { storeBool(buyCoinsBoosters_, "buy_coins_boosters", v); }
void UserData::setBuyBirdBundle(bool v) { storeBool(buyBirdBundle_, "buy_bird_bundle", v); }
void UserData::setBuySpecialLimitedOffer(bool v) { storeBool(buySpecialLimitedOffer_, "buy_special_limited_offer", v); }
void UserData::setBuyPlanetGift(bool v) { storeBool(buyPlanetGift_, "buy_planet_gift", v); }
// A number, unlike the flags around it, as are the extra coins and coins gift values; load reads
// these with getIntSetting.
void UserData::setBuyColorBubble(int v) { storeInt(buyColorBubble_, "buy_color_bubble", v); }
void UserData::setShowExtraCoins(bool v) { storeBool(showExtraCoins_, "show_extra_coins", v); }
void UserData::setBuyExtraCoins(int v) { storeInt(buyExtraCoins_, "buy_extra_coins", v); }
void UserData::setBuyGiftDelectFiveBubble(bool v) { storeBool(buyGiftDelectFiveBubble_, "buy_gift_delect_five_bubble", v); }
void UserData::setBuyDailyDelivery(bool v) { storeBool(buyDailyDelivery_, "buy_daily_delivery", v); }
void UserData::setBuyPremiumDelivery(bool v) { storeBool(buyPremiumDelivery_, "buy_premium_delivery", v); }
void UserData::setBuyRemoveAds(bool v) { storeBool(buyRemoveAds_, "buy_remove_ads", v); }
void UserData::setBuyCoinsGift(int v) { storeInt(buyCoinsGift_, "buy_coins_gift", v); }
void UserData::setBuyStarterPack(bool v) { storeBool(buyStarterPack_, "buy_starter_pack", v); }
void UserData::setBuySmallStarterPack(bool v) { storeBool(buySmallStarterPack_, "buy_small_starter_pack", v); }

void UserData::setDailyDeliveryStartDay(int v) { storeInt(dailyDeliveryStartDay_, "daily_delivery_start_day", v); }
void UserData::setPremiumDeliveryStartDay(int v) { storeInt(premiumDeliveryStartDay_, "premium_delivery_start_day", v); }
void UserData::setDailyDeliveryTotalCount(int v) { storeInt(dailyDeliveryTotalCount_, "daily_delivery_total_count", v); }
void UserData::setPremiumDeliveryTotalCount(int v) { storeInt(premiumDeliveryTotalCount_, "premium_delivery_total_count", v); }

void UserData::setExperienceCount(int v) { storeInt(experienceCount_, "experienceCount", v); }
void UserData::setBuildCount(int v) { storeInt(buildCount_, "buildCount", v); }
void UserData::setBuildCount2(int v) { storeInt(buildCount2_, "buildCount2", v); }
void UserData::setBuildCount3(int v) { storeInt(buildCount3_, "buildCount3", v); }
void UserData::setBuildCount3_2(int v) { storeInt(buildCount3_2_, "buildCount3_2", v); }
void UserData::setBuildCount3_4(int v) { storeInt(buildCount3_4_, "buildCount3_4", v); }
void UserData::setCurExperienceCount(int v) { storeInt(curExperienceCount_, "curExperienceCount", v); }
void UserData::setRemainExperienceCount(int v) { storeInt(remainExperienceCount_, "remainExperienceCount", v); }

void UserData::setLifeWatchVideo(bool v) { storeBool(lifeWatchVideo_, "life_watch_video", v); }
void UserData::setBoxStarNum(int v) { storeInt(boxStarNum_, "box_star_num", v); }
void UserData::setBOpenBox(bool v) { storeBool(bOpenBox_, "bOpenBox", v); }

int UserData::getBoxOpenTimes() {
    // Corrects the field only. An oversized saved value stays in the settings until
    // setBoxOpenTimes next writes a limited one.
    boxOpenTimes_ = std::min(boxOpenTimes_, kMaxBoxOpenTimes);
    return boxOpenTimes_;
}

void UserData::setBoxOpenTimes(int v) {
    storeInt(boxOpenTimes_, "box_open_times", std::min(v, kMaxBoxOpenTimes));
}

void UserData::setRankedNum(int v) { storeInt(rankedNum_, "ranked_num", v); }
void UserData::setCurrentExp(int v) { storeInt(currentExp_, "current_exp", v); }
void UserData::setChallengeLevel(int v) { storeInt(challengeLevel_, "challenge_level", v); }
void UserData::setChallengeTimes(int v) { storeInt(challengeTimes_, "challenge_times", v); }
int UserData::getDailyLevelId() { return dailyLevelId_ = getIntSetting("dailyLevelId", 0); }
void UserData::setDailyLevelId(int v) { storeInt(dailyLevelId_, "dailyLevelId", v); }
void UserData::setCowCount(int v) { storeInt(cowCount_, "cow_count", v); }
void UserData::setFlowerCount(int v) { storeInt(flowerCount_, "flower_count", v); }
void UserData::setChickenCount(int v) { storeInt(chickenCount_, "chicken_count", v); }
void UserData::setSheepCount(int v) { storeInt(sheepCount_, "sheep_count", v); }

// --- per-level results --------------------------------------------------------------

int UserData::getLevelStarCount(int level) {
    return getIntSetting(levelKey("level_%d_starCount_", level), 0);
}

// The value comes first and the level second, the reverse of setGoldLevel. Both are ints, so
// swapped arguments compile without complaint.
void UserData::setLevelStarCount(int stars, int level) {
    std::string key = levelKey("level_%d_starCount_", level);
    // Keeps the best result: after 3 stars, a replay with 2 leaves 3 stored. A lower number
    // therefore cannot be set through this method.
    storeIntSetting(key, std::max(getIntSetting(key, 0), stars));
}

int UserData::getLevelBabiesCount(int level) {
    return getIntSetting(levelKey("level_%d_babiesCount_", level), 0);
}

void UserData::setLevelBabiesCount(int count, int level) {
    std::string key = levelKey("level_%d_babiesCount_", level);
    // The larger count wins here too, so replaying a level cannot lower its record.
    storeIntSetting(key, std::max(getIntSetting(key, 0), count));
}

bool UserData::getGoldLevel(int level) { return getBoolSetting(levelKey("goldLevel_%d", level), 0); }

// Overwrites, unlike the star and babies counts: passing false takes the mark away again.
void UserData::setGoldLevel(int level, bool flag) { setBoolSetting(levelKey("goldLevel_%d", level), flag); }

// --- daily rewards --------------------------------------------------------------------

int UserData::getDailyCount() { return getIntSetting("daily_count", 0); }
void UserData::setDailyCount(int count) { storeIntSetting("daily_count", count); }

int UserData::getDailyTime() {
    // The flag is true until the first call, which sets the time to 0, the value for "no claim
    // yet". That call discards any time stored earlier, so this getter has to run once before the
    // first setDailyTime.
    if (getBoolSetting("b_first_daily_time", 1)) {
        setBoolSetting("b_first_daily_time", false);
        storeIntSetting("daily_time", 0);
    }
    return getIntSetting("daily_time", 0);
}

void UserData::setDailyTime(int unused) {
    (void)unused;
    // The argument plays no part; the server's second of the year is stored, the same unit that
    // getNextDailyCount reads as now.
    storeIntSetting("daily_time", NetTimeData::getNetSecondsOfYear());
}

int UserData::getDailyWaitTime() { return getIntSetting("daily_wait_time", 0); }
// Sets 24 hours. Until this has been called the wait is 0, and any positive time since the last
// claim is enough.
void UserData::resetDailyWaitTime() { storeIntSetting("daily_wait_time", 86400); }

// Gives the number of the reward that can be claimed now, or -1 when none can. It does not record
// the claim: the caller stores the new count and time.
int UserData::getNextDailyCount() {
    int count = getIntSetting("daily_count", 0);
    int last = getDailyTime();
    int now = NetTimeData::getNetSecondsOfYear();
    // Without server time the value of now means nothing, so no reward is offered, not even the
    // first.
    if (!NetTimeData::netDataIsReady()) {
        return -1;
    }
    // No claim yet: the first reward is due at once, whatever the saved count and wait are.
    if (last == 0) {
        return 1;
    }
    std::int64_t waited = serverSecondsSince(last, now);
    // The server time is level with or behind the last claim even after the new-year correction,
    // so nothing is due.
    if (waited <= 0) {
        return -1;
    }
    // The wait must be exceeded, not just reached. With count 3 and a wait of 86400, 86401 s gives
    // 4 and 86400 s gives -1.
    return waited > getIntSetting("daily_wait_time", 0) ? count + 1 : -1;
}

// --- language -------------------------------------------------------------------------

int UserData::getLanguageType() { return getIntSetting("languageType", 0); }
// Stores the index only; nothing here reloads texts. The list position below is kept under its own
// key, so the two have to be set separately.
void UserData::setLanguageType(int index) { storeIntSetting("languageType", index); }
int UserData::getLanguageItemPos() { return getIntSetting("languageItemPos", 0); }
void UserData::setLanguageItemPos(int position) { storeIntSetting("languageItemPos", position); }
