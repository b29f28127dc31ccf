/*
 * Checks what the game sends to the host: which message codes pass the filter, how often a level
 * statistic goes out, and which class, method and signature a call names. The recording host of
 * GameTestStore collects the calls, and the tests read them back in order. The filter depends on
 * the "no_ad" setting and the highest level, and may raise the big-ad request instead of sending.
 */
#include "game/common/HostMessages.h"

#include <gtest/gtest.h>

#include "game/common/GameTestStore.h"
#include "game/common/Settings.h"

namespace {

using HostMessagesTest = GameTestStore;

TEST_F(HostMessagesTest, MessageFilter) {
    struct Case {
        int noAd;
        int maxLevel;
        int code;
        bool sent;
        bool bigAdRequested;
    };
    // With "no_ad" at 100 and level 5, codes 9, 20, 22 and 31 are held back while 21, 32, 40, 0
    // and -1 go out. The row with 99 shows that it takes the full 100 to block 31, not just a
    // nonzero value.
    const Case cases[] = {
        {100, 5, 20, false, false}, {100, 5, 21, true, false}, {0, 5, 20, true, false},
        {100, 5, 9, false, false},  {100, 5, 22, false, false}, {100, 5, 31, false, false},
        {100, 5, 32, true, false},  {100, 5, 40, true, false},  {100, 5, -1, true, false},
        {100, 5, 0, true, false},   {99, 5, 31, true, false},
        // the full-screen ad below level 3 becomes our own promotion, whatever "no_ad" says
        {100, 2, 3, false, true},   {0, 2, 3, false, true},
        {100, 3, 3, false, false},  {0, 3, 3, true, false},
    };
    for (const Case& c : cases) {
        // Recorded calls and the request flag carry over between cases, so both are cleared for
        // the result to belong to this code alone.
        host->clear();
        clearBigAdRequest();
        setIntSetting("no_ad", c.noAd);
        UserData::getInstance()->setMaxLevelId(c.maxLevel);
        sendJavaMessage(c.code);
        std::vector<eng::HostArgs> sent = callsOf("vexilSendMessage");
        SCOPED_TRACE(testing::Message() << "no_ad " << c.noAd << ", max level " << c.maxLevel
                                        << ", code " << c.code);
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], eng::HostArgs{c.code});
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(isBigAdRequested(), c.bigAdRequested);
    }
}

TEST_F(HostMessagesTest, LevelStatisticGoesOutOncePerLevel) {
    sendLevelStatisticOnce(5);
    sendLevelStatisticOnce(5);
    sendLevelStatisticOnce(6);
    EXPECT_EQ(callsOf("sendStatistics"),
              (std::vector<eng::HostArgs>{{std::string("p5")}, {std::string("p6")}}));
    // The statistic's name doubles as the store key that marks it as sent.
    EXPECT_EQ(store().getIntegerForKey("p5"), 1);
}

TEST_F(HostMessagesTest, CanShowAdsFromLevel3WhateverItIsAsked) {
    UserData::getInstance()->setMaxLevelId(2);
    EXPECT_FALSE(canShowAds(7));
    EXPECT_FALSE(canShowAds(0));
    UserData::getInstance()->setMaxLevelId(3);
    EXPECT_TRUE(canShowAds(7));
    EXPECT_TRUE(canShowAds(0));
}

TEST_F(HostMessagesTest, CallsReachTheBridgeClassWithTheirSignatures) {
    onEvent("t_b1", "2");
    onReward("coins", 50);
    openURL("https://example.org/game");
    setCurrentLevel(12);
    sendGameMessage(1, 2, 3, 4);
    // JNI looks a method up by name and signature together, so both are compared:
    // (Ljava/lang/String;I)V takes a string and an int and returns nothing.
    std::vector<eng::HostCall> expected = {
        {{"quillon/CJni", "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {std::string("t_b1"), std::string("2")}},
        {{"quillon/CJni", "onReward", "(Ljava/lang/String;I)V"}, {std::string("coins"), 50}},
        {{"quillon/CJni", "openUrl", "(Ljava/lang/String;)V"}, {std::string("https://example.org/game")}},
        {{"quillon/CJni", "setCurrentLevel", "(I)V"}, {12}},
        {{"quillon/CJni", "sendGameMessage", "(IIII)V"}, {1, 2, 3, 4}},
    };
    EXPECT_EQ(host->calls(), expected);
}

TEST_F(HostMessagesTest, SiblingValueIsMinusOneWhenItCannotBeAsked) {
    EXPECT_EQ(getJavaValue(4), -1);
    // The query goes to another class than the calls above, and the answer is set for the argument
    // 4.
    host->setIntAnswer({"brimvale/CJni", "vexilGetValue", "(I)I"}, {4}, 17);
    EXPECT_EQ(getJavaValue(4), 17);
    eng::HostBridge::install(nullptr);  // a host without the bridge class
    sendJavaMessage(40);
    // The fallback is the same as for a missing answer, so a caller cannot tell the two apart.
    EXPECT_EQ(getJavaValue(4), -1);
}

}  // namespace
