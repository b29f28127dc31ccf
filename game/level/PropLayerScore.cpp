// Score, stars and seeds: the score label, the star bar and its three stars, the level's
// seeds with the fever multipliers, and the floating score popups with their sounds.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/LocalizedText.h"
#include "game/common/NumberFormat.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/level/StarShare.h"

namespace {

// Adds points to the user's score and turns them into stars, seeds, popups and sounds.
// showScorePopup starts a popup flight and a separate sound node; when the flight lands,
// UpdateScoreNum adds the points and sets starTargetPercent. stepStarBar moves the drawn bar
// towards that target and lights stars through awardStar, while updateStarLevel reads the drawn
// bar and not the score. Score updates also earn seeds through addExperience, multiplied according
// to the seed flags.
constexpr float kBarStep = 0.3f;
constexpr int kStarParticle = 4;  // "eh_par_refuse.plist"
// First of the eight consecutive combo texts, and also the text set on the bonus popup.
constexpr int kPopupTextId = 201;

// Value 1 picks the first table entry; a value outside 1 to 4 gives null, which the caller takes
// as no sound.
const char* counterSound(int value) {
    static const char* const kSounds[] = {"dh_com_grandma", "dh_see_chant", "dh_hel_jealous", "dh_con_sure"};
    return value >= 1 && value <= 4 ? kSounds[value - 1] : nullptr;
}

// Works like counterSound for levels 1 to 8. A longer table needs the upper bound raised with it.
const char* comboSound(int value) {
    static const char* const kSounds[] = {"dh_man_allocate", "dh_eig_happy",     "dh_sha_planarity",  "dh_com_ordinary",
                                          "dh_sch_debugger", "dh_ove_crosstab", "dh_ref_delegation", "dh_dyn_equal"};
    return value >= 1 && value <= 8 ? kSounds[value - 1] : nullptr;
}

// Takes 0.2 seconds, as long as the two scale steps in flyPopup, so a sound queued behind it comes
// when the popup has settled at normal size.
eng::FiniteTimeAction* pulse() {
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.3f), eng::ScaleTo::create(0.1f, 1.0f));
}

}  // namespace

void PropLayer::UpdateScoreNum(int delta, bool levelWon) {
    UserData* user = UserData::getInstance();
    int total = user->getScore() + delta;
    user->setScore(total);
    setLabelText(scoreLabel, formatZeroFilled(total, 5));
    StarShare share{star1Score, star2Score, star3Score};
    float p = share.scorePercent(total);
    // The bar's target stops at 100 while p keeps its surplus: a p of 130 gives a target of 100
    // and, on a won level, three stars.
    starTargetPercent = std::min(p, 100.0f);
    // An update during play ends here with 3 seeds before the multiplier; grading and saving the
    // stars is left to the call for a won level.
    if (!levelWon) {
        addExperience(3);
        return;
    }
    if (p >= 100) {
        stars = 3;
    } else if (starTargetPercent >= share.thresholdPercent(1)) {
        stars = 2;
    } else if (starTargetPercent >= share.thresholdPercent(0)) {
        stars = 1;
    }
    // A stored count gives way only to a higher one, so a replay with 2 stars leaves a stored 3
    // alone. A daily challenge does not write it.
    if (!dailyChallenge && stars > user->getLevelStarCount(levelIndex)) {
        user->setLevelStarCount(stars, levelIndex);
    }
    addExperience(5);
}

// The bar as drawn decides, each star once.
int PropLayer::updateStarLevel() {
    // A missing bar counts as 0 percent.
    float p = starProgress ? starProgress->getPercent() : 0;
    StarShare share{star1Score, star2Score, star3Score};
    if (p >= 100 && !starAwarded3) {
        stars = 3;
        starAwarded3 = true;
    } else if (p >= share.thresholdPercent(1) && !starAwarded2) {
        stars = 2;
        starAwarded2 = true;
    } else if (p >= share.thresholdPercent(0) && !starAwarded1) {
        stars = 1;
        starAwarded1 = true;
    }
    return stars;
}

void PropLayer::addExperience(int n, BubbleType unused) {
    (void)unused;
    // Triple outranks double, and the two double flags do not stack: 3 seeds become 9 with
    // seedsTriple, or 6 with one or both of the others.
    int factor = seedsTriple ? 3 : (doubleSeedsVideo || seedsDouble) ? 2 : 1;
    seeds += factor * n;
    setLabelText(seedsText, formatDecimal(seeds));
}

// A kind other than 2 or 3 clears both flags. doubleSeedsVideo is left alone, so seeds may still
// count double afterwards.
void PropLayer::setSeedsState(int kind) {
    seedsDouble = kind == 2;
    seedsTriple = kind == 3;
}

// The bar creeps towards its target 0.3 percent per loop step, one star at most per step.
void PropLayer::stepStarBar() {
    if (!starProgress) {
        return;
    }
    float p = starProgress->getPercent();
    float w = static_cast<float>(starBarWidth);
    if (starTargetPercent > 0.1f) {
        LevelNodes::show(starBarGlow, true);
        LevelNodes::show(starBarParticle, true);
    }
    // A bar exactly on its target still takes a step, so it can stop up to 0.3 above: with a
    // target of 10 it goes from 9.9 to 10.2 and rests there.
    if (p > starTargetPercent) {
        return;
    }
    starProgress->setPercent(p + kBarStep);
    if (starBarGlow) {
        // p is the value before this step, so the glow trails the fill slightly. At p = 50 and a
        // width of 400 the glow sits at 203 and the particle at 201.
        starBarGlow->setPositionX(p * w / 100 + 3);
    }
    if (starBarParticle) {
        starBarParticle->setPositionX(p * w / 100 + 1);
    }
    if (p >= 0.6f) {
        starProgress->setVisible(true);
    }
    // Has to follow the show calls near the top, which run again on each step with a target above
    // 0.1 and would leave the glow on at a full bar.
    if (p >= 100) {
        LevelNodes::show(starBarGlow, false);
        LevelNodes::show(starBarParticle, false);
    }
    StarShare share{star1Score, star2Score, star3Score};
    for (int i = 0; i < 3; ++i) {
        eng::Node* icon = starIcons[static_cast<size_t>(i)];
        // A hidden icon is the record that its star is still to come. awardStar shows it, so the
        // next step passes on to the following index.
        if (icon && !icon->isVisible() && p >= share.thresholdPercent(i)) {
            awardStar(i);
            break;
        }
    }
}

// The icon must not be null; stepStarBar checks it before calling.
void PropLayer::awardStar(int index) {
    playEffect("dh_act_graduate", 1);
    eng::Node* icon = starIcons[static_cast<size_t>(index)];
    icon->setVisible(true);
    if (eng::Node* burst = starBursts[static_cast<size_t>(index)]) {
        burst->setScale(0.1f);
        burst->setVisible(true);
        // The burst grows to 3 over 1.5 seconds and shrinks back in 1.0, with a full turn each
        // way, then hides for the next use.
        burst->runAction(eng::Sequence::create(
            eng::Show::create(),
            eng::Spawn::create(eng::ScaleTo::create(1.5f, 3), eng::RotateBy::create(1.5f, 360)),
            eng::Spawn::create(eng::ScaleTo::create(1.0f, 0.1f), eng::RotateBy::create(1.0f, 360)),
            eng::Hide::create()));
    }
    if (eng::ParticleSystem* sparkle = LevelNodes::particleFrom(particleDefs[kStarParticle])) {
        sparkle->setPosition(icon->getPosition());
        starBar->addChild(sparkle, 100);
    }
}

// Each flight carries its own score, so a popup that restarts before an earlier one lands
// still credits both.
void PropLayer::flyPopup(eng::Node* popup, const eng::Vec2& at, int score, float delay) {
    // Without a popup node the points are credited at once and the delay is ignored, so they are
    // not lost.
    if (!popup) {
        UpdateScoreNum(score, false);
        return;
    }
    popup->setPosition(at);
    popup->setScale(0);
    popup->setUserInt(score);
    // The points land 1.2 seconds after the delay, so a delay of 0.5 credits them at 1.7; stopping
    // the popup's actions earlier drops them. The last FadeIn runs while the popup is hidden and
    // undoes the FadeOut, or the next flight would stay transparent.
    popup->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(), eng::ScaleTo::create(0.1f, 1.3f),
        eng::ScaleTo::create(0.1f, 1.0f),
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(0, 70)), eng::FadeOut::create(1.0f)),
        eng::CallFunc::create([this, score] { UpdateScoreNum(score, false); }), eng::Hide::create(),
        eng::FadeIn::create(0.01f)));
}

void PropLayer::showScorePopup(int score, float delay, const eng::Vec2& position, bool bonus, bool praise,
                               int comboLevel, bool milestone) {
    // A bonus ignores praise, comboLevel and milestone, and its popup keeps the given x.
    if (bonus) {
        setLocalizedText(bonusPopupText, kPopupTextId);
        LevelNodes::show(bonusPopupText, false);
        flyPopup(bonusPopup, eng::Vec2(position.x, position.y - 100), score, delay);
        setLabelText(bonusPopupNumber, formatDecimal(score));
        addPopupSoundNode(delay, false, false, 0);
        return;
    }
    // An x of 20 becomes 50 and 700 becomes 670, which holds the popup away from the sides.
    float x = std::clamp(position.x, 50.0f, 670.0f);
    if (praise) {
        // Picks one of four praise texts, ids 177 to 180.
        setLocalizedText(scorePopupText, 177 + std::rand() % 4);
    } else if (comboLevel >= 1 && comboLevel <= 8) {
        // text ids 201 to 208
        setLocalizedText(scorePopupText, kPopupTextId + comboLevel - 1);
    }
    flyPopup(scorePopup, eng::Vec2(x, position.y - 100), score, delay);
    LevelNodes::show(scorePopupText, true);
    // Praise outranks a milestone: with both set, the praise text stays but a counter sound plays.
    // With neither, the text is hidden and the number flies alone.
    if (!milestone || praise) {
        addPopupSoundNode(delay, true, false, 0);
        if (!praise) {
            LevelNodes::show(scorePopupText, false);
        }
    } else {
        addPopupSoundNode(delay, true, true, comboLevel);
    }
    setLabelText(scorePopupNumber, formatDecimal(score));
}

// An empty sprite that waits with the popup, then plays its sound and goes. Counter sounds
// take turns; a milestone plays its combo sound with the drop effect.
void PropLayer::addPopupSoundNode(float delay, bool grow, bool milestone, int value) {
    if (!milestone) {
        popupSoundCounter += 1;
        // Replaces the value passed in, and is copied before the wrap, so successive calls use 1,
        // 2, 3, 4 and then 1 again.
        value = popupSoundCounter;
        if (popupSoundCounter == 4) {
            popupSoundCounter = 0;
        }
    }
    eng::Sprite* node = eng::Sprite::create();
    node->setVisible(false);
    node->setUserInt(value);
    addChild(node);
    // The steps run in the order they are added. With a delay of 0.5 the sound plays at 0.7 when
    // grow adds the pulse, and at 0.5 without it.
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::Show::create());
    if (milestone) {
        // The parent is looked up when the step runs, not when it is queued; a parent that is not
        // a GameScene skips the particles.
        steps.push_back(eng::CallFunc::create([this] {
            if (auto* scene = dynamic_cast<GameScene*>(getParent())) {
                scene->showDropParticles();
            }
        }));
    }
    if (grow) {
        steps.push_back(pulse());
    }
    // value is captured by copy, because popupSoundCounter may have moved on before the delay
    // ends.
    steps.push_back(eng::CallFunc::create([value, milestone] {
        const char* sound = milestone ? comboSound(value) : counterSound(value);
        if (sound) {
            playEffect(sound, milestone ? 1 : 0);
        }
    }));
    // Without this step each popup would leave one more empty sprite on the layer.
    steps.push_back(eng::RemoveSelf::create());
    node->runAction(eng::Sequence::create(steps));
}
