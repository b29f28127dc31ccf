// The HUD's creation and the order of its set-up.
#include "game/level/PropLayer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EventListener.h"
#include "engine/core/LayerColor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Timeline.h"
#include "game/common/Settings.h"
#include "game/level/LevelNodes.h"

namespace {
// A file's place here is its index in particleDefs, so the order and the count of five must match
// that array's users.
constexpr const char* kParticleFiles[5] = {"eh_min_stir.plist", "eh_eff_value.plist", "eh_tod_boring.plist",
                                           "eh_mac_hard_coded.plist", "eh_par_refuse.plist"};
}

PropLayer* PropLayer::create() { return eng::makeRef<PropLayer>(); }

// Defined here, where the touch listener's full type is included; the header only forward-declares
// it, and a RefPtr member holds one.
PropLayer::~PropLayer() = default;

// The order matters: the widget pointers start out null, so the layout is built before the steps
// that fill in prices, panels and texts. A failed base init stops before any of this.
bool PropLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    LevelNodes::loadLevelSheet();
    readSettings();
    buildLayout();
    writePrices();
    setUpOutOfMovesPanel();
    setUpStatusBanner();
    setUpGiftBox();
    loadParticleDefs();
    updateLanguageTexts();
    initData();
    updateToolState();
    updateToolFreeState();
    return true;
}

// These are copies taken at set-up; a later change to a stored key does not reach the fields by
// itself.
void PropLayer::readSettings() {
    versions = getIntSetting("versions", 1);
    dailyChallenge = getBoolSetting("bDailychallenge", 0);
    newBubble = getBoolSetting("bNewBubble", 0);
    doubleSeedsVideo = getBoolSetting("watch_double_seeds", 0);
}

// A missing definition reads as an empty dictionary; whatever uses it then makes nothing.
void PropLayer::loadParticleDefs() {
    for (int i = 0; i < 5; ++i) {
        particleDefs[static_cast<size_t>(i)] = eng::FileUtils::getInstance()->getValueMapFromFile(kParticleFiles[i]);
    }
}
