// Layout files: the node tree with every widget type, and the timeline.
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    eng::Director::getInstance();
    std::string file = fuzzing::asFile("layout.json", data, size);
    // The file path is the same for each input, so results cached for the previous one are dropped
    // before reading.
    eng::LayoutReader::purgeCache();
    eng::Node* root = eng::LayoutReader::createNode(file);
    eng::Timeline* timeline = eng::LayoutReader::createTimeline(file);
    // Either may be null for a rejected input; playing needs both.
    if (root && timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
        // Four steps of a sixtieth of a second play about 0.067 seconds.
        for (int frame = 0; frame < 4; ++frame) timeline->step(1.0f / 60);
        root->stopAllActions();
    }
    eng::LayoutReader::purgeCache();
    eng::AutoreleasePool::current().drain();
    return 0;
}
