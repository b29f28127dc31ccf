/*
 * Checks when rewarded videos and the offer wall count as ready, and what taking a watched video
 * does: it clears the watched flag and, if a feature is pending, sends one statistic with that
 * feature's number.
 */
#include "game/shop/PurchaseMailbox.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"

namespace {

class RewardedVideoTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        resetMailbox();
        // The pending feature is reset apart from the mailbox, before and after each test.
        setPendingVideoReward(0);
    }
    void TearDown() override {
        resetMailbox();
        setPendingVideoReward(0);
        GameTestStore::TearDown();
    }
};

TEST_F(RewardedVideoTest, VideosAndTheOfferWallNeedAdsAllowedAndTheHostsReport) {
    notifyVideoStatus(1);
    notifyOfferwallStatus(1);
    EXPECT_FALSE(isVideoReady());  // below level 3 no ads show
    EXPECT_FALSE(isOfferwallReady());
    UserData::getInstance()->setMaxLevelId(3);
    EXPECT_TRUE(isVideoReady());
    EXPECT_TRUE(isOfferwallReady());
    notifyVideoStatus(0);
    EXPECT_FALSE(isVideoReady());
}

TEST_F(RewardedVideoTest, TakingAWatchedVideoNamesTheFeatureThatAskedForIt) {
    notifyVideoWatched();
    EXPECT_TRUE(isVideoWatched());
    consumeVideoWatched();  // no feature pending: no statistic
    EXPECT_FALSE(isVideoWatched());
    EXPECT_TRUE(callsOf("sendStatistics").empty());

    // The 13 ends up in the statistic's name and the pending value goes back to 0, so the next
    // video is not counted for it.
    setPendingVideoReward(13);
    notifyVideoWatched();
    consumeVideoWatched();
    EXPECT_EQ(callsOf("sendStatistics"), (std::vector<eng::HostArgs>{{std::string("video_rewarded_13")}}));
    EXPECT_EQ(getPendingVideoReward(), 0);
}

}  // namespace
