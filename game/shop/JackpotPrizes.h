#pragma once

// The jackpot board's prize slots and what each gives, as data.
namespace jackpot {

constexpr int kSlots = 9;
constexpr int kHoleSlot = 4;
constexpr int kBoosterKinds = 10;
constexpr int kCoinSlotCoins = 28;
constexpr int kDropPrice = 35;
constexpr int kFreeDropsAtFirst = 2;

enum class SlotPrize { FreeDrop, Life, Coins, Booster, ColourBubble };

struct SlotRect {
    float x, y, width, height;  // canvas points, bounds included
    bool contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

// The slot (0 to 8, never the hole) whose rectangle holds the point, tried in slot order;
// -1 outside them all.
int slotAt(float x, float y);
// Every slot's rectangle; the hole (4) has none: an empty one.
SlotRect slotRect(int slot);
SlotPrize slotPrize(int slot);
// The prize picture n of "success_<n>" a slot shows (the booster slots show the roll's).
int slotImage(int slot);

// What a booster roll (0 to 9) adds one to (its stored key), its picture, and the grant.
const char* boosterKey(int roll);
int boosterImage(int roll);
void addBooster(int roll);

// The hole catches the ball between these x (exclusive) at or below this y, in the board.
constexpr float kHoleLeft = 53, kHoleRight = 78, kHoleTop = -395;
// Where the ball goes through the hole, and how long it takes.
constexpr float kHoleX = 65, kHoleBottom = -595;
float holeFallSeconds(float cupX, float lastCupX);

}  // namespace jackpot
