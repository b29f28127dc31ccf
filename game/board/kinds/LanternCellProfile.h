#pragma once
#include "game/board/BoardGeometry.h"

class BubbleLayer;

// How one lantern effect treats a cell it reaches: when each kind of bubble reacts (offsets
// from the cell's own time) and what the effect writes down. Every lantern effect hands its
// cells to one dispatch with one of these.
struct LanternCellProfile {
    // How leaf bubbles and leaf covers are met.
    enum class Leaves {
        Blast,   // sparkling blast clears leaves; a leaf bubble stays; a cover comes off
        Yellow,  // a leaf bubble is only recorded; a cover comes off
        Clear,   // the leaf entry point decides
    };

    float rescue = 0;         // the rescue target flies off
    float lantern = 0;        // a board lantern goes off
    float attachment = 0;     // attachments and chain links react
    float attachmentEnd = 0;  // the start time their end time is measured from
    float special = 0;        // special kinds and gift bags react
    float specialMark = 0;    // the time written down for them
    float rock = 0;           // a rock cover breaks
    float leaf = 0;           // the leaf entry point runs
    float removal = 0;        // an ordinary bubble is removed
    Leaves leaves = Leaves::Clear;
    bool placeholderStays = false;    // a placeholder the effect reaches is left as it is
    bool hidesYellowLanterns = false;  // a yellow lantern bubble (108) on the board just goes
    bool marksChainLine = false;       // a chain link marks its line from the landing cell first
    bool breaksRockCovers = true;      // false: a rock-covered bubble is removed like any other
    bool triggersLanternFlag = false;  // a board lantern also raises `boardLanternTriggered`
    bool grantsExperience = false;     // an ordinary bubble earns team experience
    bool BubbleLayer::*chainPending = nullptr;  // raised when a board lantern is reached
};

// What an effect met on its cells.
struct LanternCellTally {
    bool lanternReached = false;
    float attachmentEnd = 0;  // the latest attachment end time
    float specialTime = 0;    // the latest special reaction mark
    bool specialMet = false;
    GridCell origin{-1, -1};  // the landing cell, for chain lines
    bool originParity = false;
};
