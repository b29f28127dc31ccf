// The server clock's answer: any text is read into fields within their ranges, and the second
// of the year is computed without overflow.
#include "FuzzInput.h"
#include "game/promo/NetTimeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    NetTimeData::parseTimeText(fuzzing::text(data, size));
    const bool inRange = NetTimeData::m_month >= 1 && NetTimeData::m_month <= 12 && NetTimeData::m_day >= 1 &&
                         NetTimeData::m_day <= 31 && NetTimeData::m_hour >= 0 && NetTimeData::m_hour <= 23 &&
                         NetTimeData::m_minute >= 0 && NetTimeData::m_minute <= 59 && NetTimeData::m_second >= 0 &&
                         NetTimeData::m_second <= 59;
    if (!inRange) __builtin_trap();
    NetTimeData::m_time = int(size);
    (void)NetTimeData::getNetSecondsOfYear();
    return 0;
}
