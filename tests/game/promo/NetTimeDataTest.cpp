#include "game/promo/NetTimeData.h"

#include <gtest/gtest.h>

#include "engine/core/RefPtr.h"
#include "engine/net/NotificationCenter.h"
#include "game/common/GameTestStore.h"

namespace {

class NetTimeDataTest : public GameTestStore {
protected:
    void SetUp() override {
        GameTestStore::SetUp();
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
    eng::Clock::setLocal(2027, 3, 4, 5, 6, 7);
    eng::RefPtr<NetTimeData> clock(eng::makeRef<NetTimeData>());
    EXPECT_EQ(NetTimeData::m_year, 2027);
    EXPECT_EQ(NetTimeData::m_month, 3);
    EXPECT_EQ(NetTimeData::m_day, 4);
    EXPECT_EQ(NetTimeData::m_hour, 5);
    EXPECT_EQ(NetTimeData::m_minute, 6);
    EXPECT_EQ(NetTimeData::m_second, 7);
    eng::NotificationCenter::getInstance().removeAllObservers(clock.get());
}
