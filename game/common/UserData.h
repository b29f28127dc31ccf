/*
 * Keeps a player's progress, stocks, purchases and timers in memory and mirrors them to the
 * key-value store, so screens can share one object instead of handling keys themselves. Callers
 * reach it through getInstance, read a value and pass the new total back to its setter. Two saving
 * rules live side by side: the beginner group is written as a group, while the other fields are
 * written one by one. The per-level results and daily rewards have no member here, so their
 * methods go to the store on each call.
 */
#pragma once

// Whole days from 00:00 local time on 1 March 2015 to now.
int getDayNumber();

// The player's persistent state over the key-value store. Every field is loaded once, when
// the singleton is made; every setter stores its field and writes the key at once. Only the
// getters marked "re-reads" see writes made to their keys through the plain wrappers.
class UserData {
public:
    // Inclusive bound on what getBoxOpenTimes reports, so code that sizes a table or computes a
    // reward from that count can rely on 149 as the largest input.
    static constexpr int kMaxBoxOpenTimes = 149;

    // Fetch the pointer again rather than keeping it: one taken before destroyInstance refers to
    // the forgotten object, not to the one that later calls return, and the two would hold
    // different values.
    static UserData* getInstance();
    // Saves the beginner group and forgets the instance; the next getInstance loads afresh.
    static void destroyInstance();

    // Virtual because the class has other virtual methods, so a delete through a UserData pointer
    // runs the right destructor.
    virtual ~UserData();

    // --- beginner group: the plain get/set touch memory only; add* save the group ---
    virtual bool getIsBeginner();
    // A value set here is lost if the process ends before the group is saved. Follow it with
    // saveData, or with one of the calls that save the group, when it has to last.
    virtual void setIsBeginner(bool value);
    virtual int getBomb();
    virtual void setBomb(int value);
    // Saving covers the group as a whole, so this also writes values that earlier plain setters,
    // such as setHourglass or setRaffle, had left in memory only.
    virtual void addBomb(int n);
    virtual int getHourglass();
    virtual void setHourglass(int value);
    virtual void addHourglass(int n);
    virtual int getRebirth();
    virtual void setRebirth(int value);
    virtual void addRebirth(int n);
    virtual int getBestScore();
    virtual void setBestScore(int value);
    virtual void addBestScore(int n);
    virtual bool getRaffle();
    virtual void setRaffle(bool value);
    virtual bool getHaveRaffle();
    virtual void setHaveRaffle(bool value);

    // --- levels and score ---
    int getLevelId();  // re-reads
    void setLevelId(int value);
    // The inline const getters return the cached field. A write to the same key through the plain
    // wrappers stays invisible to them until the instance is made anew, so change such a value
    // through its setter.
    int getMaxLevelId() const { return maxLevelId_; }
    void setMaxLevelId(int value);
    int getScore() const { return score_; }
    // Stores the given score as it is. Raising the best score belongs to addScore, so use that for
    // points won in play.
    void setScore(int value);
    // Adds to the score, raises the best score past it, saves the beginner group.
    void addScore(int n);

    // --- boosters ---
    int getSuperSwapCount() const { return superSwapCount_; }
    // Booster setters take the new total, not a difference: to give one, pass getSuperSwapCount()
    // + 1. Passing 1 to a player who holds 4 would leave 1.
    void setSuperSwapCount(int value);
    int getColorBubble() const { return colorBubble_; }
    // The purchase popup credits a sold colour bubble through this setter itself, before the host
    // books the price.
    void setColorBubble(int value);
    int getSuperSightCount() const { return superSightCount_; }
    // The booster row of the level-start dialog keeps pointers to this setter and its getter, and
    // to those of super swap, bad boon, death, dark powers, lightning and play-add-bubble. These
    // getters must stay const and return int, and the setters must take one int, or that table no
    // longer compiles.
    void setSuperSightCount(int value);
    int getBadBoonCount() const { return badBoonCount_; }
    void setBadBoonCount(int value);
    int getDeathCount() const { return deathCount_; }
    void setDeathCount(int value);
    int getDarkPowersCount() const { return darkPowersCount_; }
    void setDarkPowersCount(int value);
    int getParrotCount() const { return parrotCount_; }
    // Credited by the purchase popup in the same way as the colour bubble, one per sale.
    void setParrotCount(int value);
    int getLinearFiveBubbleCount() const { return linearFiveBubbleCount_; }
    void setLinearFiveBubbleCount(int value);
    int getWoodBlastBubbleCount() const { return woodBlastBubbleCount_; }
    void setWoodBlastBubbleCount(int value);
    int getFireballBubbleCount() const { return fireballBubbleCount_; }
    void setFireballBubbleCount(int value);
    int getPlayAddBubbleCount() const { return playAddBubbleCount_; }
    void setPlayAddBubbleCount(int value);
    int getLightningCount() const { return lightningCount_; }
    void setLightningCount(int value);

    // --- lives and coins ---
    int getLivesNum();  // re-reads
    void setLivesNum(int value);
    int getMaxLivesNum() const { return maxLivesNum_; }
    void setMaxLivesNum(int value);
    int getGoldCount();  // re-reads
    // Takes the new balance. Compute it from a fresh getGoldCount, which re-reads the key, and not
    // from a number kept since an earlier screen, or coins booked in between are overwritten.
    void setGoldCount(int value);
    int getBiggyBankGoldNum();  // re-reads
    void setBiggyBankGoldNum(int value);
    int getFeatherNum() const { return featherNum_; }
    void setFeatherNum(int value);

    // --- time stamps (getTimeStampSeconds) ---
    int getOldTime() const { return oldTime_; }
    void setOldTime(int value);
    int getStarterPackTime() const { return starterPackTime_; }
    void setStarterPackTime(int value);
    int getSpecialLimitedOfferOldTime() const { return specialLimitedOfferOldTime_; }
    void setSpecialLimitedOfferOldTime(int value);
    int getOpenBoxTime() const { return openBoxTime_; }
    void setOpenBoxTime(int value);
    int getUsedToolFreeTimeType() const { return usedToolFreeTimeType_; }
    void setUsedToolFreeTimeType(int value);
    int getUsedToolFreeOldTime() const { return usedToolFreeOldTime_; }
    void setUsedToolFreeOldTime(int value);

    // --- purchases ---
    bool getBuyLivesBundle() const { return buyLivesBundle_; }
    void setBuyLivesBundle(bool value);
    bool getBuyCoinsBoosters() const { return buyCoinsBoosters_; }
    void setBuyCoinsBoosters(bool value);
    bool getBuyBirdBundle() const { return buyBirdBundle_; }
    void setBuyBirdBundle(bool value);
    bool getBuySpecialLimitedOffer() const { return buySpecialLimitedOffer_; }
    void setBuySpecialLimitedOffer(bool value);
    bool getBuyPlanetGift() const { return buyPlanetGift_; }
    void setBuyPlanetGift(bool value);
    int getBuyColorBubble() const { return buyColorBubble_; }
    // An int among bool flags, as are the extra-coins and coins-gift values below, so it can hold
    // more than yes or no. Don't narrow it to bool.
    void setBuyColorBubble(int value);
    bool getShowExtraCoins() const { return showExtraCoins_; }
    void setShowExtraCoins(bool value);
    int getBuyExtraCoins() const { return buyExtraCoins_; }
    void setBuyExtraCoins(int value);
    bool getBuyGiftDelectFiveBubble() const { return buyGiftDelectFiveBubble_; }
    void setBuyGiftDelectFiveBubble(bool value);
    bool getBuyDailyDelivery() const { return buyDailyDelivery_; }
    void setBuyDailyDelivery(bool value);
    bool getBuyPremiumDelivery() const { return buyPremiumDelivery_; }
    void setBuyPremiumDelivery(bool value);
    bool getBuyRemoveAds() const { return buyRemoveAds_; }
    void setBuyRemoveAds(bool value);
    int getBuyCoinsGift() const { return buyCoinsGift_; }
    void setBuyCoinsGift(int value);
    bool getBuyStarterPack() const { return buyStarterPack_; }
    void setBuyStarterPack(bool value);
    bool getBuySmallStarterPack() const { return buySmallStarterPack_; }
    void setBuySmallStarterPack(bool value);

    // --- deliveries ---
    int getDailyDeliveryStartDay() const { return dailyDeliveryStartDay_; }
    void setDailyDeliveryStartDay(int value);
    int getPremiumDeliveryStartDay() const { return premiumDeliveryStartDay_; }
    void setPremiumDeliveryStartDay(int value);
    int getDailyDeliveryTotalCount() const { return dailyDeliveryTotalCount_; }
    void setDailyDeliveryTotalCount(int value);
    int getPremiumDeliveryTotalCount() const { return premiumDeliveryTotalCount_; }
    void setPremiumDeliveryTotalCount(int value);

    // --- building meta-game ---
    int getExperienceCount() const { return experienceCount_; }
    void setExperienceCount(int value);
    int getBuildCount() const { return buildCount_; }
    void setBuildCount(int value);
    int getBuildCount2() const { return buildCount2_; }
    void setBuildCount2(int value);
    int getBuildCount3() const { return buildCount3_; }
    void setBuildCount3(int value);
    int getBuildCount3_2() const { return buildCount3_2_; }
    void setBuildCount3_2(int value);
    int getBuildCount3_4() const { return buildCount3_4_; }
    void setBuildCount3_4(int value);
    int getCurExperienceCount() const { return curExperienceCount_; }
    void setCurExperienceCount(int value);
    int getRemainExperienceCount() const { return remainExperienceCount_; }
    void setRemainExperienceCount(int value);

    // --- boxes and videos ---
    bool getLifeWatchVideo() const { return lifeWatchVideo_; }
    void setLifeWatchVideo(bool value);
    int getBoxStarNum() const { return boxStarNum_; }
    void setBoxStarNum(int value);
    int getBoxOpenTimes();  // never above kMaxBoxOpenTimes
    void setBoxOpenTimes(int value);
    bool getBOpenBox() const { return bOpenBox_; }
    void setBOpenBox(bool value);

    // --- ranking, challenge, farm ---
    int getRankedNum() const { return rankedNum_; }
    void setRankedNum(int value);
    int getCurrentExp() const { return currentExp_; }
    void setCurrentExp(int value);
    int getChallengeLevel() const { return challengeLevel_; }
    void setChallengeLevel(int value);
    int getChallengeTimes() const { return challengeTimes_; }
    void setChallengeTimes(int value);
    int getDailyLevelId();  // re-reads
    void setDailyLevelId(int value);
    int getCowCount() const { return cowCount_; }
    void setCowCount(int value);
    int getFlowerCount() const { return flowerCount_; }
    void setFlowerCount(int value);
    int getChickenCount() const { return chickenCount_; }
    void setChickenCount(int value);
    int getSheepCount() const { return sheepCount_; }
    void setSheepCount(int value);

    // --- per-level results (never cached); the setters keep the larger value ---
    int getLevelStarCount(int level);
    // The value comes first and the level second. Both are ints, so swapped arguments compile:
    // three stars on level 12 is setLevelStarCount(3, 12), and a later call with 1 star leaves the
    // 3 in place.
    void setLevelStarCount(int stars, int level);
    int getLevelBabiesCount(int level);
    void setLevelBabiesCount(int count, int level);
    bool getGoldLevel(int level);
    // Here the level comes first, the reverse of the two setters above. A swapped call still
    // compiles through the implicit conversions: setGoldLevel(true, 12) would mark level 1.
    void setGoldLevel(int level, bool flag);

    // --- daily rewards (never cached) ---
    int getDailyCount();
    // Stores the count as given. To learn whether a reward can be claimed, ask getNextDailyCount
    // and test for -1 before using its result as an index.
    void setDailyCount(int count);
    int getDailyTime();
    // Stores the server's second of the year; the argument is not used.
    void setDailyTime(int unused);
    int getDailyWaitTime();
    void resetDailyWaitTime();
    // The daily reward that may be claimed now, or -1.
    int getNextDailyCount();

    // --- language ---
    int getLanguageType();
    void setLanguageType(int index);
    int getLanguageItemPos();
    void setLanguageItemPos(int position);

    // Saves the beginner group.
    void saveData();
    // Memory only: a fresh beginner.
    void reset();

private:
    // Private, so that outside code has to go through getInstance and there are no two caches of
    // the same keys drifting apart.
    UserData();
    void load();
    void setUpBeginnerGroup();
    void saveBeginnerGroup();
    // Takes the member by reference together with its key, so that memory and store change in one
    // call. The key has to be the one the member is loaded from, or the value is gone at the next
    // start.
    static void storeInt(int& field, const char* key, int value);
    static void storeBool(bool& field, const char* key, bool value);

    // beginner group
    bool isBeginner_ = false;
    // The initial values in this class are what a member holds until loading replaces it. A new
    // member needs one too, so that it is never read uninitialised.
    int bomb_ = 0;
    int hourglass_ = 0;
    int rebirth_ = 0;
    int bestScore_ = 0;
    bool raffle_ = false;
    bool haveRaffle_ = false;

    int levelId_ = 0;
    int maxLevelId_ = 0;
    int score_ = 0;
    int superSwapCount_ = 0;
    int colorBubble_ = 0;
    int superSightCount_ = 0;
    // Starts equal to maxLivesNum_, 5 of 5, so a player begins with full lives. Change the two
    // together.
    int livesNum_ = 5;
    int maxLivesNum_ = 5;
    int goldCount_ = 0;
    int badBoonCount_ = 0;
    int deathCount_ = 0;
    int darkPowersCount_ = 0;
    int parrotCount_ = 0;
    int oldTime_ = 0;
    int starterPackTime_ = 0;
    int featherNum_ = 0;
    int biggyBankGoldNum_ = 0;
    int specialLimitedOfferOldTime_ = 0;
    bool buyLivesBundle_ = false;
    bool buyCoinsBoosters_ = false;
    bool buyBirdBundle_ = false;
    bool buySpecialLimitedOffer_ = false;
    bool buyPlanetGift_ = false;
    int buyColorBubble_ = 0;
    bool showExtraCoins_ = false;
    int buyExtraCoins_ = 0;
    int experienceCount_ = 0;
    int buildCount_ = 0;
    int buildCount2_ = 0;
    int buildCount3_ = 0;
    int buildCount3_2_ = 0;
    int buildCount3_4_ = 0;
    int curExperienceCount_ = 0;
    // This stock, like those of the wood blast, fireball, play-add-bubble and lightning boosters
    // below, begins at 1 where the older-style counters above begin at 0.
    int linearFiveBubbleCount_ = 1;
    int woodBlastBubbleCount_ = 1;
    bool buyGiftDelectFiveBubble_ = false;
    bool lifeWatchVideo_ = false;
    int boxStarNum_ = 0;
    int boxOpenTimes_ = 0;
    bool bOpenBox_ = false;
    int openBoxTime_ = 0;
    bool buyDailyDelivery_ = false;
    bool buyPremiumDelivery_ = false;
    int dailyDeliveryStartDay_ = 0;
    int premiumDeliveryStartDay_ = 0;
    // The two delivery totals begin at non-zero amounts, 1650 here and 5000 for the premium one,
    // so zero does not mean "not started" for them.
    int dailyDeliveryTotalCount_ = 1650;
    int premiumDeliveryTotalCount_ = 5000;
    bool buyRemoveAds_ = false;
    int fireballBubbleCount_ = 1;
    int playAddBubbleCount_ = 1;
    int lightningCount_ = 1;
    int buyCoinsGift_ = 0;
    int usedToolFreeTimeType_ = 0;
    int usedToolFreeOldTime_ = 0;
    bool buyStarterPack_ = false;
    bool buySmallStarterPack_ = false;
    // The ranked number and the challenge level count from 1, while the experience and the
    // challenge times next to them count from 0.
    int rankedNum_ = 1;
    int currentExp_ = 0;
    int challengeLevel_ = 1;
    int challengeTimes_ = 0;
    int dailyLevelId_ = 0;
    int cowCount_ = 0;
    int flowerCount_ = 0;
    int chickenCount_ = 0;
    int sheepCount_ = 0;
    int remainExperienceCount_ = 0;
};
