// The map's side of the building game: the experience a won level brings, and the build tab's
// bar with its red dot.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/map/BuildRules.h"
#include "game/map/MapLevelLayer.h"

namespace {

// Turns the experience waiting in UserData into progress on the build tab. collectBuildExperience
// starts the star's flight, folds the waiting experience into the stored counters at once and
// schedules updateBuildProgress for a moment later. That method reads the counters afresh and sets
// the red dot, the bar and the percent label from that one reading.
constexpr const char* kFlyingStar = "praise/declaration/airp_thank.png";
const eng::Vec2 kExperienceFrom(360, 275);
const eng::Vec2 kExperienceTo(194.5f, 63);
const eng::Vec2 kRedDotPlace(92, 92);
// The star waits 0.5 s and flies for 1.0 s, so it lands at 1.5 s; at 1.4 s the bar moves just
// before it arrives. Change this together with the star's sequence.
constexpr float kProgressDelay = 1.4f;

// The values fill BuildExperience by position, so their order must match its fields.
BuildExperience storedExperience() {
    UserData* user = UserData::getInstance();
    return {user->getExperienceCount(), user->getCurExperienceCount(), user->getRemainExperienceCount(),
            user->getBuildCount3()};
}

}  // namespace

void MapLevelLayer::collectBuildExperience() {
    eng::Sprite* star = eng::Sprite::create(kFlyingStar);
    star->setScale(0.2f);
    star->setVisible(false);
    star->setPosition(kExperienceFrom);
    addChild(star, 1000);
    star->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::Show::create(),
        eng::Spawn::create(eng::JumpTo::create(1.0f, kExperienceTo, 100, 2), eng::ScaleTo::create(1.0f, 1.2f)),
        eng::Hide::create(), eng::RemoveSelf::create()));

    const BuildExperience folded = foldBuildExperience(storedExperience());
    UserData* user = UserData::getInstance();
    user->setCurExperienceCount(folded.current);
    user->setRemainExperienceCount(folded.pool);
    // Zeroed once folded, so the next collect does not fold the same experience again.
    user->setExperienceCount(0);

    eng::Node* carrier = widgets_.buildProgress ? static_cast<eng::Node*>(widgets_.buildProgress) : this;
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kProgressDelay),
                                             eng::CallFunc::create([this] { updateBuildProgress(); })));
}

void MapLevelLayer::updateBuildProgress() {
    const BuildExperience e = storedExperience();
    // Made on the first call that finds the button and kept in buildRedDot_, so later calls only
    // switch its visibility.
    if (!buildRedDot_ && widgets_.buildButton) {
        eng::SkeletonAnimation* dot =
            makeDialogSkeleton("thi_hardly/thi_illinois/red_dot2.skel", "thi_hardly/thi_illinois/red_dot2.atlas");
        playSkeletonAnimation(dot, 0, "animation", true);
        dot->setPosition(kRedDotPlace);
        dot->setName("build_red_dot");
        widgets_.buildButton->addChild(dot, 5);
        buildRedDot_ = dot;
    }
    if (buildRedDot_) {
        buildRedDot_->setVisible(false);
        buildRedDot_->setVisible(buildReady(e));
    }
    const double percent = buildBarPercent(e);
    if (widgets_.buildBar) {
        widgets_.buildBar->setPercent(static_cast<float>(percent));
    }
    if (widgets_.buildProgress) {
        // The cast drops the fraction: 57.9 shows as 57%, while the bar gets 57.9.
        widgets_.buildProgress->setString(std::to_string(static_cast<int>(percent)) + "%");
    }
}
