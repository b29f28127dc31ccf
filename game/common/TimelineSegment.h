#pragma once

namespace eng {
class Node;
class Timeline;
}  // namespace eng

// After (from - lead) / 60 s, loops the layout timeline over frames from..to. The wait runs
// as an action on the node, so stopping the node's actions first cancels it.
void playTimelineSegment(eng::Node* node, eng::Timeline* timeline, int from, int to, int lead);
