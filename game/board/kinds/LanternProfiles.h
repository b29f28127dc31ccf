#pragma once
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/LanternCellProfile.h"

// The profile of each lantern effect: when the kinds it reaches react, relative to the time
// the effect reaches their cell, and what it writes down.
namespace LanternProfiles {

using Leaves = LanternCellProfile::Leaves;

// The red blast and its frames-style twins.
inline LanternCellProfile blast() {
    LanternCellProfile p;
    p.rescue = 0.5f;
    p.lantern = p.attachment = p.attachmentEnd = p.special = p.specialMark = 0.3f;
    p.removal = 0.5f;
    p.leaves = Leaves::Blast;
    p.triggersLanternFlag = true;
    p.chainPending = &BubbleLayer::blastChainPending;
    return p;
}

// The six neighbours of a yellow burst.
inline LanternCellProfile yellow() {
    LanternCellProfile p;
    p.rescue = 0.25f;
    p.lantern = p.attachment = p.rock = p.removal = 0.2f;
    p.leaves = Leaves::Yellow;
    p.triggersLanternFlag = true;
    p.chainPending = &BubbleLayer::yellowChainPending;
    return p;
}

// The green column, and the three-column green of the combinations (`rescue` 0.2).
inline LanternCellProfile green(float rescue, bool triggersLanternFlag) {
    LanternCellProfile p;
    p.rescue = rescue;
    p.marksChainLine = true;
    p.triggersLanternFlag = triggersLanternFlag;
    return p;
}

// The blue row.
inline LanternCellProfile blue() {
    LanternCellProfile p;
    p.attachment = p.attachmentEnd = p.special = 0.2f;
    p.rock = p.removal = 0.6f;
    p.hidesYellowLanterns = true;
    return p;
}

// The lava band of red and blue.
inline LanternCellProfile lava() {
    LanternCellProfile p;
    p.rescue = p.attachment = p.attachmentEnd = p.special = p.specialMark = 0.2f;
    p.rock = p.removal = 0.18f;
    p.hidesYellowLanterns = true;
    return p;
}

// The blue band of yellow and blue; green and blue's band records nothing and has no rock case.
inline LanternCellProfile band(bool greenBlue) {
    LanternCellProfile p;
    p.attachment = p.attachmentEnd = p.special = p.specialMark = 0.2f;
    p.rock = p.removal = 0.6f;
    p.hidesYellowLanterns = true;
    if (greenBlue) p.breaksRockCovers = false;
    else p.chainPending = &BubbleLayer::bandChainPending;
    return p;
}

// The destroying water wave and the fire sweep of the three-lantern shots.
inline LanternCellProfile water() {
    LanternCellProfile p;
    p.lantern = p.attachment = p.attachmentEnd = p.special = 0.5f;
    p.rock = p.removal = 0.6f;
    p.marksChainLine = true;
    return p;
}

inline LanternCellProfile fire() {
    LanternCellProfile p;
    p.lantern = p.attachment = p.attachmentEnd = p.special = 0.3f;
    p.rock = 0.2f;
    p.removal = 0.4f;
    p.marksChainLine = true;
    return p;
}

// The water sweep of the four-lantern shot.
inline LanternCellProfile team() {
    LanternCellProfile p;
    p.rescue = 0.4f;
    p.lantern = p.attachment = p.attachmentEnd = p.special = p.rock = p.removal = 0.7f;
    p.leaf = 0.2f;
    p.marksChainLine = true;
    p.grantsExperience = true;
    return p;
}

}  // namespace LanternProfiles
