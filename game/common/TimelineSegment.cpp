/*
 * Delays a looping stretch of a timeline by means of an action sequence on a node.
 */
#include "game/common/TimelineSegment.h"

#include <algorithm>

#include "engine/core/RefPtr.h"
#include "engine/core/actions/Actions.h"
#include "engine/ui/Timeline.h"

void playTimelineSegment(eng::Node* node, eng::Timeline* timeline, int from, int to, int lead) {
    if (!node || !timeline) {
        return;
    }
    // From 90 with lead 30 waits 1 s; a lead beyond the start frame waits 0.
    float wait = std::max(0.0f, static_cast<float>(from - lead) / eng::Timeline::kFramesPerSecond);
    // The callback's copy holds a reference, keeping the timeline alive through the wait.
    eng::RefPtr<eng::Timeline> keep(timeline);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([keep, from, to] {
        keep->gotoFrameAndPlay(from, to, true);
    })));
}
