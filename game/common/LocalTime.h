#pragma once
#include <cstdint>

// Local calendar readings, each from one reading of the engine's clock.
int getSecond();      // 0-59 (60 on a leap second)
int getMinute();      // 0-59
int getHour();        // 0-23
int getDayOfMonth();  // 1-31
int getMonth();       // 1-12
int getYear();        // full year, e.g. 2026
int getDayOfYear();   // 0-365, 1 January is 0
int getWeekday();     // 0-6, Sunday is 0
// 08:00 to 18:59.
bool isDaytimeHour();

bool isLeapYear(int year);
// out[0..11] = the month lengths of the year.
void getDaysOfMonths(int year, int out[12]);

// Milliseconds since the epoch; also logged.
double getCurrentMilliseconds();
std::int64_t getCurrentTimeMillis();
