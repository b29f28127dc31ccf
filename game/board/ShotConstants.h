#pragma once
#include "engine/core/Vec2.h"

// Places of the cannon queue and the numbers of a shot's flight, shared by the queue, the aim
// line and the flight so that the aim line predicts exactly where a shot lands.
namespace ShotConstants {

inline const eng::Vec2 kCannon{363, 332};
inline const eng::Vec2 kFirstWaiting{400, 212};
inline const eng::Vec2 kSecondWaiting{296, 244};
inline constexpr float kFirstWaitingScale = 0.85f;
inline constexpr float kSecondWaitingScale = 0.75f;

inline constexpr float kStep = 24;            // points per flight tick
inline constexpr float kTick = 0.014f;        // seconds per flight tick
inline constexpr float kWallMargin = 24;      // a centre this close to a side wall turns back
inline constexpr float kContactSquared = 2304;  // 48 points between centres
inline constexpr float kTopContact = 596;     // board top + this: the centre line of row 0
inline constexpr float kSnapSeconds = 0.2f;

}  // namespace ShotConstants
