// The drop effect of a milestone score popup: a layout animation and two side bursts.
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Timeline.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/common/ParticleFactory.h"
#include "game/level/GameScene.h"

namespace {
// Builds the layout animation on first use and replays it on later calls, while the two bursts are
// requested afresh each time.
constexpr int kDropEffectLayout = 6;
constexpr int kBurstOrder = 1000;
}

void GameScene::showDropParticles() {
    // A failed layout leaves the pointer null, so the next call tries again.
    if (!dropEffectNode) {
        dropEffectNode = createLayoutNode(getUiName(kDropEffectLayout));
        if (dropEffectNode) {
            dropEffectNode->setPosition(0, 0);
            dropEffectNode->setScale(1);
            addChild(dropEffectNode, 1);
            dropEffectTimeline = createLayoutTimeline(getUiName(kDropEffectLayout));
            if (dropEffectTimeline) {
                // The timeline must run on the node before it can advance it; it waits at frame 0
                // until the play call below.
                dropEffectNode->runAction(dropEffectTimeline);
                dropEffectTimeline->gotoFrameAndPause(0);
            }
        }
    }
    if (dropEffectTimeline) {
        dropEffectTimeline->gotoFrameAndPlay(0, 101, false);
    }
    for (auto [plist, x] : {std::pair{"alone/eh_fat_climb.plist", -15.0f}, std::pair{"alone/eh_wor_context.plist", 735.0f}}) {
        // A burst that could not be made is skipped; the others are drawn above the layout, which
        // has order 1.
        if (eng::ParticleSystem* burst = addParticle(nullptr, plist, eng::Vec2(x, 450), eng::Vec2(0.5f, 0.5f), 1)) {
            addChild(burst, kBurstOrder);
        }
    }
}
