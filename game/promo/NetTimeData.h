#pragma once
#include <string>

#include "engine/core/Node.h"

// The server clock. Until the server's time arrives it holds the local time read when the
// program was loaded, frozen, and reports not ready. A node only so that it can own its
// notification registration; it is never added to a scene.
class NetTimeData : public eng::Node {
public:
    static NetTimeData* getInstance();
    bool init() override;

    static bool netDataIsReady() { return isReady; }
    // (days of the months before + day of the month) * 86400 + time of day + counted seconds;
    // 1 January 00:00:00 gives 86400. Clamps the month to 1..12 first and keeps it clamped.
    static int getNetSecondsOfYear();
    static int getNetDay() { return m_day; }
    static int getNetHour() { return m_hour; }
    static int getNetMinute() { return m_minute; }
    static int getNetSecond() { return m_second; }
    static int getNetYear() { return m_year; }
    static int getNetMonth();
    static int getCount();
    static void startRefresh() {}
    static void stopRefresh() {}

    // The one-second tick of the map and the level scene: counts the seconds once the server
    // has answered, and asks again every 60th tick until it has.
    void updateIcon(float dt) {
        (void)dt;
        tickSecond();
    }
    // The tick itself, on the static clock: the hosts' ticks call it without making the
    // instance (whose set-up would take the local time again).
    static void tickSecond();
    // Reads the server's "year-month-day hour:minute:second" into the clock fields. Each field
    // is the leading decimal number of its piece, held within int; day, hour, minute and
    // second are kept to 1..31, 0..23, 0..59, 0..59 and the month to 1..12.
    static void parseTimeText(const std::string& text);
    static constexpr int kPackage = 162;

    // The clock fields: local time at load, then the server's answer.
    static int m_year;
    static int m_month;
    static int m_day;
    static int m_hour;
    static int m_minute;
    static int m_second;
    // Seconds counted since the last answer.
    static int m_time;
    static bool isReady;
    // Calls of the one-second tick.
    static int tickCount;

private:
    void onNetTimeDataInfoRefresh(void* object);
};
