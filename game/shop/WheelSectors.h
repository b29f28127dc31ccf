#pragma once

// The prize wheel's eight sectors: where each stops, what it gives, which prize picture shows.
enum class WheelPrize { None, ColourBubble, SparklingBlast, Fireball, DeleteFive };

struct WheelSector {
    int sector;   // 1 to 8
    int from;     // first stop angle, degrees
    int to;       // last stop angle; below `from` when the sector wraps past 0
    WheelPrize prize;
    int image;    // n of the prize picture "success_<n>"
};

namespace wheel {

constexpr int kSectors = 8;
constexpr int kSpinPrice = 70;

// The sector (1 to 8) a wheel turned to `degrees` stops on; any angle, negative ones too.
int sectorAt(int degrees);
const WheelSector& sector(int number);
// How many eighths of a turn a draw in 0 .. 2^31 - 1 adds: 1 to 8, and 9 for the top few
// draws, which single-precision rounding lifts to 1 (a ninth eighth stops like the first).
int eighthsFromDraw(int draw);

}  // namespace wheel
