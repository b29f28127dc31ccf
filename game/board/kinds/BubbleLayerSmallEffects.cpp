// Small board effects: the cloud's pop, the sky lanterns' glow once the board is in place, the
// colour bubble's glow particles, and the atlas of a skeleton bubble.
#include <cstdio>

#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/ShotConstants.h"
#include "game/common/AnimationFactory.h"

namespace {
constexpr int kSkyLanternGlowTag = 919;
}  // namespace

// The cell is freed at once while the cloud stays on screen until the delay is over, so board
// logic sees an empty cell before the pop is seen. The cloud node is only hidden here, not removed
// from its parent.
void BubbleLayer::runCloudBubbleAni(int row, int column, float delay) {
    Bubble* cloud = bubbleAt(row, column);
    if (!cloud) return;
    cloud->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
    board[row][column] = nullptr;
    eng::Sprite* puff = addPicture(this, emptyBubbleFrame, getPointByRowCol(row, column), 10, eng::Node::kInvalidTag);
    // This name marks nodes of the current attempt, so a rebuild can clear the puff even if its
    // actions have not finished.
    puff->setName(kAttemptNodeName);
    puff->setVisible(false);
    // The wait equals the cloud's, so the puff appears as the cloud vanishes; 7 frames of 0.1 s
    // then take about 0.7 s.
    puff->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::Show::create(),
        framesOrWait("StationaryPopEffect_Atlas", 7, 0.1f),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
}

void BubbleLayer::showSkyLanternParticles() {
    // Lowering the flag makes this one-shot: later calls return here until it is raised again.
    if (!skyLanternParticlesPending) return;
    skyLanternParticlesPending = false;
    for (int row = getLastGridRow(); row >= 0; --row) {
        for (Bubble* bubble : board[row]) {
            if (!bubble || bubble->getSubType() != BubbleKinds::kSkyLantern) continue;
            bubble->setLocalZOrder(1);
            if (eng::Node* glow = bubble->getChildByTag(kSkyLanternGlowTag)) glow->setVisible(true);
        }
    }
}

void BubbleLayer::initColorBubbleParticles() {
    // A filled first slot means the emitters are already on the board, so repeated calls add no
    // second pair.
    if (colourBubbleParticles[0]) return;
    const char* plists[2] = {"alone/eh_ele_generic.plist", "alone/eh_mec_retrieve.plist"};
    const int orders[2] = {1, 105};
    for (size_t i = 0; i < 2; ++i) {
        eng::ParticleSystem* glow = BoardNodes::particle(BoardNodes::readDictionary(plists[i]));
        if (!glow) continue;
        // They stay for the level: the board keeps them and shows them when the mode is on.
        glow->setAutoRemoveOnFinish(false);
        glow->setPosition(ShotConstants::kCannon);
        glow->setVisible(false);
        addChild(glow, orders[i]);
        colourBubbleParticles[i] = glow;
    }
}

void BubbleLayer::hideColorBubbleParticles() {
    // Hiding also creates the emitters on first use, ready for a later show; a slot stays null if
    // its particle could not be made.
    initColorBubbleParticles();
    for (eng::ParticleSystem* glow : colourBubbleParticles) {
        if (glow) glow->setVisible(false);
    }
}

std::string BubbleLayer::getSkeletonBubbleAtlasName(BubbleType type) const {
    char name[96];
    // Type 12 with newBubbleArt off gives thi_hardly/thi_bake/skeletonBubble_12.atlas; snprintf
    // keeps at most 95 characters plus the terminator.
    std::snprintf(name, sizeof name,
                  newBubbleArt ? "thi_hardly/thi_bake_new/skeletonBubble_%d.atlas"
                               : "thi_hardly/thi_bake/skeletonBubble_%d.atlas",
                  type);
    return name;
}
