/*
 * Checks that the static date fields of NetTimeData start from the local clock, take over a server
 * answer and then move on with each updateIcon tick. Those fields outlive a test, so both fixtures
 * copy them in SetUp and write them back in TearDown. An answer arrives in one of two ways: over
 * HTTP, with answerWith() and pumpAll(), or directly through answer(), which fills the list in
 * HttpHelper and posts the notification. The clock object has to exist before answer() posts,
 * since it is the one that listens.
 */
#include "game/promo/NetTimeData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

#include "engine/core/RefPtr.h"
#include "engine/net/NotificationCenter.h"
#include "game/common/GameTestStore.h"
#include "game/common/ServerSeconds.h"
#include "game/promo/PromoTestSupport.h"

namespace {

class NetTimeDataTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
        // TearDown writes these back by position, so the order here and the indices there must
        // change together.
        saved = {NetTimeData::m_year, NetTimeData::m_month, NetTimeData::m_day,
                 NetTimeData::m_hour, NetTimeData::m_minute, NetTimeData::m_second};
    }
    void TearDown() override {
        NetTimeData::m_year = saved[0];
        NetTimeData::m_month = saved[1];
        NetTimeData::m_day = saved[2];
        NetTimeData::m_hour = saved[3];
        NetTimeData::m_minute = saved[4];
        NetTimeData::m_second = saved[5];
        GameTestStore::TearDown();
    }
    std::array<int, 6> saved{};
};

}  // namespace

// A seeded or scripted run sets its clock after the program is loaded; the server clock's
// stand-in must start from that clock, or two runs of one seed differ.
TEST_F(NetTimeDataTest, TheLoadTimeIsTheClocksWhenTheNetClockIsMade) {
    // The local time has to be set before the object is made, because construction copies it into
    // the static fields.
    eng::Clock::setLocal(2027, 3, 4, 5, 6, 7);
    eng::RefPtr<NetTimeData> clock(eng::makeRef<NetTimeData>());
    EXPECT_EQ(NetTimeData::m_year, 2027);
    EXPECT_EQ(NetTimeData::m_month, 3);
    EXPECT_EQ(NetTimeData::m_day, 4);
    EXPECT_EQ(NetTimeData::m_hour, 5);
    EXPECT_EQ(NetTimeData::m_minute, 6);
    EXPECT_EQ(NetTimeData::m_second, 7);
    // The observers are registered under the object's address, so they go while the object still
    // exists.
    eng::NotificationCenter::getInstance().removeAllObservers(clock.get());
}

namespace {

class NetTimeDataClockTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        saved = {NetTimeData::m_year, NetTimeData::m_month, NetTimeData::m_day, NetTimeData::m_hour,
                 NetTimeData::m_minute, NetTimeData::m_second, NetTimeData::tickCount};
        // The repeat requests depend on this count, so a test that numbers its ticks needs it to
        // start at 0.
        NetTimeData::tickCount = 0;
    }
    void TearDown() override {
        NetTimeData::m_year = saved[0];
        NetTimeData::m_month = saved[1];
        NetTimeData::m_day = saved[2];
        NetTimeData::m_hour = saved[3];
        NetTimeData::m_minute = saved[4];
        NetTimeData::m_second = saved[5];
        NetTimeData::tickCount = saved[6];
        // Put to false rather than restored, so the next test starts without an answer even if
        // this one received one.
        NetTimeData::isReady = false;
        if (clock) eng::NotificationCenter::getInstance().removeAllObservers(clock.get());
        PromoFixture::TearDown();
    }
    // The server answers the time request with `answer` and counts the requests.
    void answerWith(const std::string& answer) {
        // httplib tries handlers in the order they were added, so this one must be registered
        // before serve() installs the standard routes.
        server.server.Get("/game_config/get_config.php", [this, answer](const httplib::Request& req, httplib::Response& res) {
            ++asked;
            EXPECT_EQ(req.get_param_value("package"), "162");
            res.set_content(answer, "text/plain");
        });
        serve();
    }
    // Delivers an answer without a server: the text goes into the list entry's fourth field, and
    // the post makes the clock read it before this call returns.
    void answer(const std::string& text) {
        HttpHelper::NetTimeDataInfo = {GameInfo{"", "", "", text, ""}};
        eng::NotificationCenter::getInstance().postNotification("NetTimeDataInfoRefresh");
    }
    std::array<int, 7> saved{};
    // Atomic because the route handlers raise it on the server's thread while the test reads it on
    // its own.
    std::atomic<int> asked{0};
    eng::RefPtr<NetTimeData> clock;
};

TEST_F(NetTimeDataClockTest, TheServersAnswerSetsTheClockWhichThenCountsTicks) {
    answerWith("2024-05-17 13:45:09\n");
    // Making the clock already sends the first request, but the reply is handled only in
    // pumpAll(), so the checks before that still see an unready clock.
    clock = eng::makeRef<NetTimeData>();
    EXPECT_FALSE(NetTimeData::netDataIsReady());
    const int before = NetTimeData::getNetSecondsOfYear();
    EXPECT_EQ(NetTimeData::getNetSecondsOfYear(), before) << "frozen before an answer";
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(NetTimeData::netDataIsReady());
    EXPECT_EQ((std::array<int, 6>{NetTimeData::getNetYear(), NetTimeData::getNetMonth(), NetTimeData::getNetDay(),
                                   NetTimeData::getNetHour(), NetTimeData::getNetMinute(), NetTimeData::getNetSecond()}),
              (std::array<int, 6>{2024, 5, 17, 13, 45, 9}));
    // The current day counts in full: January to April 2024 have 121 days, plus 17 makes 138 days,
    // and with 49509 seconds for 13:45:09 the sum is 11972709.
    const int expected = (31 + 29 + 31 + 30 + 17) * 86400 + 13 * 3600 + 45 * 60 + 9;
    EXPECT_EQ(NetTimeData::getNetSecondsOfYear(), expected);
    for (int i = 0; i < 3; ++i) clock->updateIcon(1);
    EXPECT_EQ(NetTimeData::getNetSecondsOfYear(), expected + 3);
    // With the three ticks above, these reach tick 123 and so pass 59 and 119, where a clock
    // without an answer would ask again.
    for (int i = 0; i < 120; ++i) clock->updateIcon(1);
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(asked, 1) << "once ready, it never asks again";
}

TEST_F(NetTimeDataClockTest, WithoutAnAnswerItAsksAgainOnTicks59And119) {
    server.server.Get("/game_config/get_config.php", [this](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.status = 500;
    });
    serve();
    clock = eng::makeRef<NetTimeData>();
    std::vector<int> askedAt;
    // Lets the request sent by construction finish first, so that it is part of the starting count
    // and not put down to tick 1.
    ASSERT_TRUE(pumpAll());
    int seen = asked;
    for (int tick = 1; tick <= 180; ++tick) {
        clock->updateIcon(1);
        // Waiting after each tick ties a new request to the tick that sent it; the three found are
        // 60 ticks apart.
        ASSERT_TRUE(pumpAll());
        if (asked != seen) askedAt.push_back(tick);
        seen = asked;
    }
    EXPECT_EQ(askedAt, (std::vector<int>{59, 119, 179}));
    EXPECT_FALSE(NetTimeData::netDataIsReady());
}

TEST_F(NetTimeDataClockTest, FieldsOutOfRangeAreClampedAndHugeNumbersDoNotOverflow) {
    clock = eng::makeRef<NetTimeData>();
    // Each field is limited by itself: month 13 becomes 12, day 77 becomes 31 and hour -4 becomes
    // 0. The day is not checked against the month, so 31 February stays. Text without digits gives
    // the lowest value of each field.
    const std::vector<std::pair<std::string, std::array<int, 6>>> cases = {
        {"2024-13-17 13:45:09", {2024, 12, 17, 13, 45, 9}},
        {"2024-0-17 13:45:09", {2024, 1, 17, 13, 45, 9}},
        {"2023-05-77 -4:99:99", {2023, 5, 31, 0, 59, 59}},
        {"99999999999999999999-5-0 99999999999:1:2", {INT32_MAX, 5, 1, 23, 1, 2}},
        {"2024-02-31 00:00:-99999999999999", {2024, 2, 31, 0, 0, 0}},
        {"-99999999999999999999", {0, 12, 31, 23, 59, 59}},  // the year ends at the first '-'
        {"-1-1-1 1:1:1", {0, 1, 1, 1, 1, 1}},
        {"not a date", {0, 1, 1, 0, 0, 0}},
    };
    for (const auto& [text, want] : cases) {
        answer(text);
        EXPECT_TRUE(NetTimeData::netDataIsReady()) << text;
        EXPECT_EQ((std::array<int, 6>{NetTimeData::getNetYear(), NetTimeData::getNetMonth(), NetTimeData::getNetDay(),
                                       NetTimeData::getNetHour(), NetTimeData::getNetMinute(), NetTimeData::getNetSecond()}),
                  want)
            << text;
        (void)NetTimeData::getNetSecondsOfYear();  // within int for every clamped answer
    }
}

TEST_F(NetTimeDataClockTest, LeapDaysFollowTheGregorianRule) {
    clock = eng::makeRef<NetTimeData>();
    // 2000 divides by 400 and keeps its leap day, while 1900 divides by 100 only and has none.
    for (const auto& [year, feb] : std::vector<std::pair<int, int>>{{2000, 29}, {2024, 29}, {1900, 28}, {2023, 28}}) {
        // 1 March is day 31 + feb + 1, so a leap day shows as one more day: 61 days in 2024, 60 in
        // 2023.
        answer(std::to_string(year) + "-03-01 00:00:00");
        EXPECT_EQ(NetTimeData::getNetSecondsOfYear(), (31 + feb + 1) * 86400) << year;
    }
}

// A daily reward or a free drop stamped on 31 December is due the same number of seconds
// later on 1 January, though the seconds of the year start again.
TEST_F(NetTimeDataClockTest, PeriodsRunOnAcrossNewYear) {
    clock = eng::makeRef<NetTimeData>();
    answer("2024-12-31 23:59:00");
    const int stamp = NetTimeData::getNetSecondsOfYear();
    for (int i = 0; i < 30; ++i) clock->updateIcon(1);
    EXPECT_EQ(serverSecondsBetween(stamp, NetTimeData::getNetSecondsOfYear(), NetTimeData::getNetYear()), 30);
    answer("2025-01-01 00:01:00");
    // The stamp is 31708740 and the new value 86460. The function gets the year of the later time,
    // so the 366 days to add back are those of the year before it: 86460 - 31708740 + 31622400 =
    // 120.
    EXPECT_EQ(serverSecondsBetween(stamp, NetTimeData::getNetSecondsOfYear(), NetTimeData::getNetYear()), 120);
    // This is 86460 seconds after the stamp, just past the 86400 of a full day.
    answer("2025-01-02 00:00:00");
    EXPECT_GE(serverSecondsBetween(stamp, NetTimeData::getNetSecondsOfYear(), NetTimeData::getNetYear()), 86400)
        << "a day has passed: the daily reward is due";
}

}  // namespace
