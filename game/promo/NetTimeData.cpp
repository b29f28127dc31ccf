#include "game/promo/NetTimeData.h"

#include <algorithm>
#include <cstdint>

#include "engine/net/NotificationCenter.h"
#include "game/common/LocalTime.h"

int NetTimeData::m_year = getYear();
int NetTimeData::m_month = getMonth();
int NetTimeData::m_day = getDayOfMonth();
int NetTimeData::m_hour = getHour();
int NetTimeData::m_minute = getMinute();
int NetTimeData::m_second = getSecond();
int NetTimeData::m_time = 0;
bool NetTimeData::isReady = false;

// Kept for the whole run and never released: its observer must outlive any notification.
NetTimeData* NetTimeData::getInstance() {
    static NetTimeData* instance = nullptr;
    if (!instance) {
        instance = eng::makeRef<NetTimeData>();
        instance->retain();
    }
    return instance;
}

bool NetTimeData::init() {
    if (!Node::init()) {
        return false;
    }
    // The load time is taken here, not when the program is loaded: by now a scripted or seeded
    // run has set the clock it plays on.
    m_year = getYear();
    m_month = getMonth();
    m_day = getDayOfMonth();
    m_hour = getHour();
    m_minute = getMinute();
    m_second = getSecond();
    m_time = 0;
    eng::NotificationCenter::getInstance().addObserver(
        this, "NetTimeDataInfoRefresh", [this](void* object) { onNetTimeDataInfoRefresh(object); });
    return true;
}

// The server's answer is read from the promotion lists, which are not fetched yet: until
// then the clock keeps the local load time and stays not ready.
void NetTimeData::onNetTimeDataInfoRefresh(void* object) { (void)object; }

int NetTimeData::getNetMonth() {
    m_month = std::clamp(m_month, 1, 12);
    return m_month;
}

// 32-bit wrapping arithmetic: a far-out answer wraps rather than overflowing.
int NetTimeData::getNetSecondsOfYear() {
    int month = getNetMonth();
    int lengths[12];
    getDaysOfMonths(m_year, lengths);
    std::uint32_t days = static_cast<std::uint32_t>(m_day);
    for (int i = 0; i < month - 1; ++i) {
        days += static_cast<std::uint32_t>(lengths[i]);
    }
    std::uint32_t seconds = days * 86400u + static_cast<std::uint32_t>(m_hour) * 3600u +
                            static_cast<std::uint32_t>(m_minute) * 60u +
                            static_cast<std::uint32_t>(m_second) + static_cast<std::uint32_t>(m_time);
    return static_cast<int>(seconds);
}
