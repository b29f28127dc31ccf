#include "engine/ui/TimelineFrameChange.h"

#include "engine/core/Node.h"
#include "engine/ui/TimelineData.h"

namespace eng {

void TimelineFrameChange::apply(Node* node, const TimelineKey& key) {
    (void)node;
    (void)key;
}

}  // namespace eng
