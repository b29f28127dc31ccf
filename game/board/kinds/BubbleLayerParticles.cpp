// Pop bursts, the particle dictionaries they are built from, and three small effects.
#include <cstdio>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Sound.h"

namespace {
// Lets showStoneAni find and stop the loop it started earlier on the same node.
constexpr int kStoneIdleTag = 107;

const char* const kCountdownPops[6] = {"alone/eh_cas_unboxing.plist", "alone/eh_con_assignment.plist",
                                       "alone/eh_mat_part.plist",     "alone/eh_ref_blank.plist",
                                       "alone/eh_win_nobody.plist",   "alone/eh_pla_multi_thread.plist"};
const char* const kSkyLanterns[8] = {"alone/eh_arr_mechanism.plist", "alone/eh_fin_transitive.plist",
                                     "alone/eh_adv_linear.plist",    "alone/eh_arg_wood.plist",
                                     "alone/eh_hyp_poll.plist",      "alone/eh_you_hi.plist",
                                     "alone/eh_get_robust.plist",    "alone/eh_net_museum.plist"};
const char* const kRocks[5] = {"alone/eh_shy_machine.plist", "alone/eh_har_efficient.plist",
                               "alone/eh_val_minus.plist", "alone/eh_sti_today.plist", "alone/eh_bor_as.plist"};

// N is deduced from both arrays, so a list of files and a field of a different length do not
// compile together.
template <size_t N>
void loadAll(bool& loaded, std::array<eng::ValueMap, N>& fields, const char* const (&plists)[N]) {
    // The files are read on the first call only. The flag is set whatever the reads returned, so a
    // dictionary that came back empty is not read again.
    if (loaded) return;
    for (size_t i = 0; i < N; ++i) fields[i] = BoardNodes::readDictionary(plists[i]);
    loaded = true;
}
}  // namespace

// Adds one burst above the board at order 100. If no particle node can be made the burst is simply
// left out, so callers need no check.
void BubbleLayer::addParticleBurst(const eng::ValueMap& dictionary, const eng::Vec2& position) {
    eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(dictionary));
    if (!burst) return;
    burst->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    burst->setPosition(position);
    addChild(burst, 100);
}

// Picks the bursts by type and subtype. Mask, countdown and sky lantern are tested independently
// and can add up; the ordinary burst comes last and only for bubbles that are neither mask nor
// countdown.
void BubbleLayer::showPopParticle(eng::Node* node, bool dropped) {
    (void)dropped;
    if (!node) return;
    // Limits the sound when many bubbles pop together: the first call past 4 plays it and resets
    // the counter, and the others stay silent until the counter has passed 4 again.
    if (tickCount > 4) {
        tickCount = 0;
        playEffect("dh_poo_construct", 0);
    }
    auto* bubble = dynamic_cast<Bubble*>(node);
    // A node that is not a Bubble is accepted and handled as type 0, subtype 0.
    BubbleType type = bubble ? bubble->getType() : 0, sub = bubble ? bubble->getSubType() : 0;
    eng::Vec2 at = node->getPosition();
    bool masked = BubbleKinds::isMask(sub), countdown = BubbleKinds::isCountdown(type);
    if (masked) {
        addParticleBurst(getMaskPlist(), at);
        addParticleBurst(getMaskSmokePlist(), at);
    }
    if (countdown) {
        // Called for its loading, not its result: it fills the array that the next line indexes.
        getCountdownPopPlists();
        for (int i : {1, 2, 3, 4, 5, 0}) addParticleBurst(particleData.countdownPop[i], at);
    }
    if (sub == BubbleKinds::kSkyLantern) {
        getSkyLanternPlists();
        getMaskSmokePlist();
        // Five bursts start now and entry 6 follows 0.6 seconds later. Entries 0 and 1 are not
        // used here.
        for (int i : {2, 3, 4, 5, 7}) addParticleBurst(particleData.skyLantern[i], at);
        // The delayed callback reads the node's position, so this reference keeps the node alive
        // even if it leaves the board in the meantime.
        eng::RefPtr<eng::Node> keep(node);
        // A separate, hidden sprite carries the wait, so the delay does not depend on the popped
        // node still running actions. It removes itself afterwards.
        eng::Sprite* carrier = eng::Sprite::create();
        addChild(carrier);
        carrier->runAction(eng::Sequence::create({
            eng::Hide::create(),
            eng::DelayTime::create(0.6f),
            eng::CallFunc::create([this, keep] { addParticleBurst(particleData.skyLantern[6], keep->getPosition()); }),
            eng::RemoveSelf::create(),
        }));
    }
    // A sky lantern does not return here, so it gets the burst chosen below as well.
    if (masked || countdown) return;
    if (BubbleKinds::isSpikes(type)) addParticleBurst(getSpikesPlist(), at);
    else if (sub == BubbleKinds::kLeafCover || sub == 891 || type == BubbleKinds::kLeafBubble) showLeafCoverRemoval(node);
    else addParticleBurst(getPopPlist(), at);
}

// The map is returned by value, here and in the getters below, so a caller may change its copy
// without touching the cache.
eng::ValueMap BubbleLayer::getPopPlist() { return cached(particleData.popLoaded, particleData.pop, "eh_nob_placeholder.plist"); }

eng::ValueMap BubbleLayer::getSpikesPlist() {
    return cached(particleData.spikesLoaded, particleData.spikes, "eh_arb_barn.plist");
}

eng::ValueMap BubbleLayer::getMaskPlist() { return cached(particleData.maskLoaded, particleData.mask, "eh_hi_gettogether.plist"); }

eng::ValueMap BubbleLayer::getMaskSmokePlist() {
    return cached(particleData.maskSmokeLoaded, particleData.maskSmoke, "eh_rob_network.plist");
}

// Loads all six dictionaries but returns only the first; for the others, read
// particleData.countdownPop after this call.
eng::ValueMap BubbleLayer::getCountdownPopPlists() {
    loadAll(particleData.countdownPopLoaded, particleData.countdownPop, kCountdownPops);
    return particleData.countdownPop[0];
}

// Returns entry 1, where the countdown and rock getters return entry 0.
eng::ValueMap BubbleLayer::getSkyLanternPlists() {
    loadAll(particleData.skyLanternLoaded, particleData.skyLantern, kSkyLanterns);
    return particleData.skyLantern[1];
}

eng::ValueMap BubbleLayer::getRockPlists() {
    loadAll(particleData.rockLoaded, particleData.rock, kRocks);
    return particleData.rock[0];
}

eng::ValueMap BubbleLayer::getJewelPlist() { return cached(particleData.jewelLoaded, particleData.jewel, "eh_bit_grey.plist"); }

// The art set changes the folder only: kind 7 with newBubbleArt gives
// "thi_hardly/thi_bake_new/skeletonBubble_7.skel", well within the 96 characters.
std::string BubbleLayer::getBubbleSkeletonFile(BubbleType kind) const {
    char name[96];
    std::snprintf(name, sizeof name,
                  newBubbleArt ? "thi_hardly/thi_bake_new/skeletonBubble_%d.skel" : "thi_hardly/thi_bake/skeletonBubble_%d.skel",
                  kind);
    return name;
}

std::string BubbleLayer::getBirdBubbleSkeletonFile() { return "thi_hardly/game_bird_bubble.skel"; }

// Built on first use and then kept. A failed load leaves the pointer null, so the next call tries
// again.
eng::Node* BubbleLayer::getWonderfulAni() {
    if (wonderfulAni) return wonderfulAni;
    std::string name = BoardNodes::uiName(6);
    wonderfulAni = BoardNodes::layout(name);
    if (!wonderfulAni) return nullptr;
    addChild(wonderfulAni, 1000);
    wonderfulAni->setPosition(0, 0);
    wonderfulAni->setScale(1);
    wonderfulAniTimeline = BoardNodes::timeline(name);
    BoardNodes::playTimeline(wonderfulAni, wonderfulAniTimeline, 0, -1, false);
    return wonderfulAni;
}

void BubbleLayer::showWonderfulAni() {
    eng::Node* wonderful = getWonderfulAni();
    if (!wonderful) return;
    BoardNodes::playTimeline(wonderful, wonderfulAniTimeline, 0, 101, false);
    // One burst at each side; if one cannot be made, the other still shows. The first pair is
    // spelled out so that the list's element type can be deduced, and the second converts to it.
    for (auto [plist, x] : {std::pair{"alone/eh_fat_climb.plist", -15.0f}, {"alone/eh_wor_context.plist", 735.0f}}) {
        if (eng::Node* side = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary(plist)))) {
            side->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
            side->setPosition(x, 450);
            side->setScale(1);
            addChild(side, 1000);
        }
    }
    playEffect("wonderful", 1);
}

// Can be called again on the same skeleton: the earlier loop is stopped first, so loops do not
// pile up.
void BubbleLayer::showStoneAni(eng::SkeletonAnimation* skeleton) {
    eng::Node* node = BoardNodes::asNode(skeleton);
    if (!node) return;
    BoardNodes::setToSetupPose(skeleton);
    node->stopActionByTag(kStoneIdleTag);
    // Each round plays "idle" once and waits 8 seconds from its start, so it begins at 0, 8, 16
    // seconds and so on.
    eng::Action* idle = BoardNodes::endless(eng::Sequence::create({
        eng::CallFunc::create([skeleton] { BoardNodes::setAnimation(skeleton, "idle", false); }),
        eng::DelayTime::create(8),
    }));
    if (!idle) return;
    idle->setTag(kStoneIdleTag);
    node->runAction(idle);
}
