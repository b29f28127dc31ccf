// The ready-go intro and the pre-level boosters it applies. The banner, its cats and the guides
// it leads to are filled by the intro work; the intro's clock runs already, so the boosters
// chosen before the level take effect when the banner would leave, and the gift box a video
// earned opens once their effects have played.
#include "engine/core/actions/Actions.h"
#include "game/common/Settings.h"
#include "game/level/PropLayer.h"

namespace {
constexpr float kBannerSeconds = 2.3f;  // in, two seconds up, and out
constexpr int kIntroTag = 0x1a7e0;
}  // namespace

float PropLayer::introBoosterDelayFor(bool lightning, bool sight, bool extraBubbles) {
    return ((lightning ? 2.3f : 0) + (sight ? 1 : 0) + (extraBubbles ? 1 : 0)) * 2.1f;
}

void PropLayer::showReadyGo() {
    introBoosterDelay = introBoosterDelayFor(getBoolSetting("bUseLightning", 0) || getBoolSetting("btn_lightning_free", 0),
                                             getBoolSetting("bUseSight", 0),
                                             getBoolSetting("bUsePlayAddBubble", 0) ||
                                                 getBoolSetting("btn_add_bubble_free", 0));
    stopActionByTag(kIntroTag);
    PropLayer* self = this;
    eng::Action* intro = eng::Sequence::create({eng::DelayTime::create(kBannerSeconds),
                                                eng::CallFunc::create([self] { self->finishReadyGo(); }),
                                                eng::DelayTime::create(introBoosterDelay),
                                                eng::CallFunc::create([self] { self->CallOpenGift(); })});
    intro->setTag(kIntroTag);
    runAction(intro);
}

void PropLayer::finishReadyGo() { updateToolUseState(3); }

bool PropLayer::checkPanelShowing() { return giftShowing; }
bool PropLayer::isReadyGoRunning() const { return false; }
