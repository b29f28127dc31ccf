// Lantern shots and their combinations; the landing dispatch calls them, and each is filled in
// with its effect by the lantern work. Until then a lantern landing does nothing of its own.
#include "game/board/BubbleLayer.h"

// Type 6 board lanterns come here from both setOffBoardLantern and runSpecialReaction with
// identical arguments (step 0.2, 7 frames, delay 0.05), so a signature change has to reach both
// callers.
void BubbleLayer::bubbleBlast(int row, int column, bool parity, float step, const std::string& frames,
                              int frameCount, float frameDelay, bool fireStyle) {
    (void)row, (void)column, (void)parity, (void)step, (void)frames, (void)frameCount, (void)frameDelay,
        (void)fireStyle;
}

// Reached for type 8 board lanterns, with the bubble's own flag passed as parity.
void BubbleLayer::bubbleGreenLantern(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

// Reached for type 7 board lanterns by the same two routes as type 8. setOffBoardLantern counts
// the effect in lanternEffectCount itself, after this returns; runSpecialReaction does not count
// it.
void BubbleLayer::bubbleBlueLantern(int row, int column, bool parity) { (void)row, (void)column, (void)parity; }

void BubbleLayer::runYellowLantern() {}

void BubbleLayer::bubbleRedAndGreenAndYellowAndBlueLanternTeam(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleGreenAndYellowAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleRedAndYellowAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleRedAndGreenAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleRedAndGreenAndYellowLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleYellowAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleGreenAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleGreenAndYellowLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleRedAndBlueLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

void BubbleLayer::bubbleRedAndYellowLanternMerge(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
}

// Neither argument is read, so null is accepted for both.
void BubbleLayer::runTwoMergeBlast(eng::Node* node, CellActionData* record) {
    (void)node, (void)record;
    // This flag is shared layer state: once this callback has run, code that tests it sees the
    // combo sequence as over.
    comboSequenceRunning = false;
}

// Unlike runTwoMergeBlast, this leaves comboSequenceRunning untouched, so it cannot serve to end
// the sequence.
void BubbleLayer::runTwoMergeGreenLantern(eng::Node* node, CellActionData* record) { (void)node, (void)record; }
