#include "game/promo/NetTimeData.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "engine/net/NotificationCenter.h"
#include "game/common/LocalTime.h"
#include "game/promo/HttpHelper.h"

int NetTimeData::m_year = getYear();
int NetTimeData::m_month = getMonth();
int NetTimeData::m_day = getDayOfMonth();
int NetTimeData::m_hour = getHour();
int NetTimeData::m_minute = getMinute();
int NetTimeData::m_second = getSecond();
int NetTimeData::m_time = 0;
bool NetTimeData::isReady = false;
int NetTimeData::tickCount = 0;

namespace {
// The standard leading-number reading (blanks, a sign, digits; 0 without digits), but held
// within int where the C conversion would overflow.
int leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t(INT32_MAX) + 1);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The text after the first `mark`; the whole text when there is none.
std::string after(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? text : text.substr(at + 1);
}

std::string upTo(const std::string& text, char mark) { return text.substr(0, text.find(mark)); }
}  // namespace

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
    HttpHelper::sendNetTimeDataInfoRequest(kPackage);
    return true;
}

void NetTimeData::tickSecond() {
    ++tickCount;
    if (tickCount % 60 == 59 && !isReady) {
        HttpHelper::sendNetTimeDataInfoRequest(kPackage);
    }
    if (isReady) {
        ++m_time;
    }
}

void NetTimeData::onNetTimeDataInfoRefresh(void* object) {
    (void)object;
    if (HttpHelper::NetTimeDataInfo.empty()) {
        return;
    }
    parseTimeText(HttpHelper::NetTimeDataInfo[0].value);
    m_time = 0;
    isReady = true;
}

void NetTimeData::parseTimeText(const std::string& text) {
    std::string rest = text;
    m_year = leadingInt(upTo(rest, '-'));
    rest = after(rest, '-');
    m_month = std::clamp(leadingInt(upTo(rest, '-')), 1, 12);
    rest = after(rest, '-');
    m_day = std::clamp(leadingInt(upTo(rest, ' ')), 1, 31);
    rest = after(rest, ' ');
    m_hour = std::clamp(leadingInt(upTo(rest, ':')), 0, 23);
    rest = after(rest, ':');
    m_minute = std::clamp(leadingInt(upTo(rest, ':')), 0, 59);
    m_second = std::clamp(leadingInt(after(rest, ':')), 0, 59);
}

int NetTimeData::getCount() { return static_cast<int>(HttpHelper::NetTimeDataInfo.size()); }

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
