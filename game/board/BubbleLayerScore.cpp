// Every bubble leaving the board: its points and floating label, the removal animation of its
// kind, the shots signs, the pop and drop bonus panels and the combo effect.
#include <algorithm>
#include <string>

#include "engine/anim/Animate.h"
#include "engine/anim/Animation.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/AnimationFactory.h"
#include "game/common/Sound.h"

namespace {
// Where shots signs fly to; sendShotsSign also derives its flight time from the distance to this
// point.
const eng::Vec2 kShotCounter{330, 255};

using BubbleKinds::isChainLink;

// Does nothing when the child is absent, so callers can ask for an attachment without checking
// that the bubble carries one.
void hideChildLater(eng::Node* parent, int tag, float delay) {
    if (eng::Node* child = parent->getChildByTag(tag))
        child->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
}

void hideChildNow(eng::Node* parent, int tag) {
    if (eng::Node* child = parent->getChildByTag(tag)) child->setVisible(false);
}
// A floating score rises this far from where it starts.
constexpr float kScoreRise = 80;
// The level's top bar begins here; a score label stays below it.
constexpr float kTopBarBottom = 1163;
constexpr float kCanvasWidth = 720;

// Where a score label starts so that its whole flight stays on the canvas and under the top
// bar: a bubble that falls at the wall or pops in the top row still shows its points whole.
eng::Vec2 keptOnBoard(eng::Vec2 position, const eng::Node* label) {
    // The size depends on the text, so the label must already hold its new points. For a label 60
    // wide and 40 high, x is held between 34 and 686 and y goes no higher than 1063. A label wider
    // than 712 would put the lower clamp bound above the upper one, which std::clamp does not
    // allow.
    const eng::Size& size = label->getContentSize();
    float halfWidth = size.width / 2 + 4, halfHeight = size.height / 2;
    position.x = std::clamp(position.x, halfWidth, kCanvasWidth - halfWidth);
    position.y = std::min(position.y, kTopBarBottom - kScoreRise - halfHeight);
    return position;
}
}  // namespace

// Works out the points of one bubble, adds them to the running sums that the pop and drop panels
// multiply later, and starts the floating label. It leaves the bubble itself alone; bubbleAction
// animates it. An empty cell scores nothing.
void BubbleLayer::runBoardEachAni(int row, int column, float delay, bool dropped, const eng::Vec2& landing,
                                  bool experience) {
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    BubbleType t = bubble->getType(), sub = bubble->getSubType();
    int points = 0;
    float scale = 2;
    // Firm kinds show 50 points but stay out of popScoreSum, so the pop panel does not multiply
    // them.
    bool firm = t == 13 || t == 11 || t == 12 || t == 85 || t == 86 || t == 10 || sub == 15 || sub == 16 ||
                (sub >= 66 && sub <= 69) || sub == 87 || sub == 88 || sub == 134 || BubbleKinds::isSmoke(t) ||
                BubbleKinds::isBlastProof(t) || BubbleKinds::isCannonObstacle(t);
    if (sub == BubbleKinds::kRescueTarget) {
        points = 510;
    } else if (firm) {
        points = 50;
        scale = 3;
    } else {
        points = experience ? 50 : (dropped ? 30 : 20);
        // Added before the two overrides below: a popped countdown bubble shows 250 but counts 20
        // here, or 50 with experience.
        popScoreSum += points;
    }
    // This override comes after the sum above, so it changes the label and the drop sum but not
    // popScoreSum.
    if (dropped && ((t >= 6 && t <= 10) || sub == 87 || sub == 88)) {
        points = 50;
        scale = 3;
    }
    if (BubbleKinds::isCountdown(t)) points = 250;

    eng::Vec2 centre = getPointByRowCol(row, column);
    eng::Vec2 position = centre;
    float wait = 0;
    if (dropped) {
        position = landing;
        // The label waits while the bubble falls: a fall of 400 units takes 1.2 seconds, or 0.4
        // for a stone.
        wait = centre.distance(landing) * (t == BubbleKinds::kStone ? 0.001f : 0.003f);
        // Dropped bubbles count double towards the drop panel, so a plain one adds 60. The sum
        // grows until showDropScore uses and clears it.
        dropScoreSum += 2 * points;
    } else if (sub == 15 || sub == 16) {
        // Only a popped bubble sends the sign; a dropped one with the same subtype just scores.
        sendShotsSign(bubble, delay);
    }
    startScoreLabel(points, scale, position, wait + delay, experience);
}

// Labels are taken from the pool in turn; one still flying when its turn comes again pays its
// own points at once, so none are lost and none are paid twice.
void BubbleLayer::startScoreLabel(int points, float scale, const eng::Vec2& position, float wait, bool experience) {
    // The index is taken and moved on before anything else, so the callback below keeps this
    // label's own index while later calls use the next ones.
    int index = scoreLabelIndex;
    scoreLabelIndex = (scoreLabelIndex + 1) % kScoreLabels;
    // Has to run before the new points are stored, or they would overwrite what the label still
    // owes.
    creditScoreLabel(index);
    eng::Node* label = scoreLabelPool[static_cast<size_t>(index)];
    scoreLabelPoints[static_cast<size_t>(index)] = points;
    // A pool slot without a node still pays: the points go to the listener at once, with no flight
    // and no experience.
    if (!label) {
        creditScoreLabel(index);
        return;
    }
    // Cancels the previous flight together with its paying callback. That callback would otherwise
    // fire in the middle of the new flight and pay the new points early.
    label->stopAllActions();
    BoardNodes::setLabelText(label, std::to_string(points));
    label->setUserInt(points);
    label->setPosition(keptOnBoard(position, label));
    label->setScale(scale);
    label->setVisible(false);
    label->setOpacity(0);
    // The label stays hidden for the wait, shrinks to normal size in 0.3 seconds, then rises and
    // fades for 0.8. The points therefore reach the listener about 1.1 seconds after the wait
    // ends.
    label->runAction(eng::Sequence::create({
        eng::DelayTime::create(std::max(0.0f, wait)),
        eng::FadeIn::create(0.0001f),
        eng::Show::create(),
        eng::ScaleTo::create(0.3f, 1.0f),
        eng::Spawn::create({eng::MoveBy::create(0.8f, {0, 80}), eng::FadeOut::create(0.8f)}),
        eng::CallFunc::create([this, index, experience] {
            creditScoreLabel(index);
            if (experience) {
                if (BoardSceneHost* host = sceneHost()) host->addExperience(3, 0);
            }
        }),
        eng::Hide::create(),
    }));
}

// Pays what a label owes and clears the entry first, so a second call for the same index finds
// zero and reports nothing. The entry is cleared even when there is no listener.
void BubbleLayer::creditScoreLabel(int index) {
    int32_t& pending = scoreLabelPoints[static_cast<size_t>(index)];
    int points = pending;
    pending = 0;
    if (points != 0 && listener) listener->onScoreChanged(points, levelWon);
}

// Reports the number stored on the label without touching scoreLabelPoints. It does not settle a
// pending entry, so that entry would still be paid separately.
void BubbleLayer::notifyUpdateScore(eng::Node* label) {
    if (label && listener) listener->onScoreChanged(label->getUserInt(), levelWon);
}

// Flies a plus or minus sign from the bubble to the shot counter. The count changes only when the
// sign has arrived and shrunk away. The flight takes one second per 1000 units, so 500 units take
// 0.5 seconds.
void BubbleLayer::sendShotsSign(Bubble* bubble, float delay) {
    eng::Vec2 from = bubble->getPosition();
    float t = from.distance(kShotCounter) * 0.001f;
    if (BoardSceneHost* host = sceneHost()) host->showRemainingCountChange(addShotsSign, delay + 0.5f, from, kShotCounter, t);
    eng::Sprite* sign = addPicture(this, addShotsSign ? "remainingCountAdd.png" : "remainingCountSub.png", from, 20,
                                   eng::Node::kInvalidTag);
    sign->setName(kAttemptNodeName);
    sign->setVisible(false);
    sign->setScale(0.5f);
    // The direction is stored on the sign itself, so a later change of addShotsSign does not alter
    // one already flying.
    sign->setUserInt(addShotsSign ? 1 : 0);
    sign->runAction(eng::Sequence::create({
        eng::Show::create(),
        eng::ScaleTo::create(0.2f, 1.0f),
        eng::DelayTime::create(delay + 0.5f),
        eng::MoveTo::create(t, kShotCounter),
        eng::ScaleTo::create(0.3f, 0.0f),
        eng::Hide::create(),
        eng::CallFuncN::create([this](eng::Node* node) { applyRemainingCountChange(node); }),
        eng::RemoveSelf::create(),
    }));
    // Taking the maximum lets several signs in one shot overlap; their waits are not added up.
    postShotWait = std::max(postShotWait, delay + 0.5f + t + 0.4f);
}

// Adds or takes two shots and never goes below zero, so taking from one shot leaves none. A null
// sign counts as taking.
void BubbleLayer::applyRemainingCountChange(eng::Node* sign) {
    bool add = sign && sign->getUserInt() != 0;
    remainingBubbleCount = std::max(remainingBubbleCount + (add ? 2 : -2), 0);
    int shots = remainingBubbleCount;
    // The queue shows no more bubbles than there are shots: one for the cannon, a second from two
    // shots, and a third from three while the super swap is on.
    if (readyBubble) readyBubble->setVisible(shots >= 1);
    if (waitBubbles[0]) waitBubbles[0]->setVisible(shots >= 2);
    if (waitBubbles[1]) waitBubbles[1]->setVisible(superSwapOn && shots > 2);
    if (listener) listener->onRemainingBubblesChanged(shots, levelWon);
    // A sign from a bubble that fell late in the shot can land after the shot's result check:
    // taking the last shots then decides the level here, or it would wait for a shot never fired.
    bool checkAlreadyRan = endOfShotScheduled && !passCheckPending;
    // The test for Playing keeps a level that is already decided from being decided again.
    if (!add && shots < 1 && checkAlreadyRan && levelResult == LevelResult::Playing) checkGameResult();
}

// Plays the removal of one bubble and hides its attachments by child tag. Scoring is separate, in
// runBoardEachAni.
void BubbleLayer::bubbleAction(Bubble* bubble, float delay, bool dropped, bool force) {
    if (!bubble) return;
    BubbleType t = bubble->getType(), sub = bubble->getSubType();
    // The flag lets the first lantern alone add the extra 0.3 seconds, however many leave
    // together.
    if (sub == BubbleKinds::kSkyLantern && !skyLanternParticlesPending) {
        skyLanternParticlesPending = true;
        postShotWait += 0.3f;
    }
    // With the sunburst the bubble stays visible past the delay until the frames end. Attachments
    // therefore need their own Hide at the delay, or they would show through the burst.
    auto popAndHide = [this, bubble, dropped, delay](bool sunBurst) {
        std::vector<eng::FiniteTimeAction*> steps{
            eng::DelayTime::create(delay),
            eng::CallFunc::create([this, bubble, dropped] { showPopParticle(bubble, dropped); }),
        };
        if (sunBurst) steps.push_back(framesOrWait("SuperBubble_SunBurst", 12, 0.02f));
        steps.push_back(eng::Hide::create());
        bubble->runAction(eng::Sequence::create(steps));
    };
    // These kinds stay on screen unless the caller forces removal. The return also skips all the
    // attachment handling below.
    if (t == BubbleKinds::kStone || t == BubbleKinds::kSpikeRock || BubbleKinds::isBlastProof(t) || isChainJoint(sub)) {
        if (force) popAndHide(true);
        return;
    }
    if (sub == 15 && dropped) hideChildNow(bubble, 15);
    if (sub == 63 && dropped) hideChildNow(bubble, 63);
    if (sub == 16 && dropped) hideChildNow(bubble, 16);
    if (BubbleKinds::isCannonObstacle(t)) {
        // The barrel's children go at once, while the barrel itself stays until the delay has
        // passed.
        if (eng::Node* barrel = bubble->getChildByTag(99)) {
            barrel->removeAllChildrenWithCleanup(true);
            barrel->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
        }
    }
    if (sub == BubbleKinds::kRescueTarget) hideChildLater(bubble, BubbleKinds::kRescueTarget, delay);
    if (isChainLink(sub)) hideChildLater(bubble, sub, delay);
    if (bubble->getQuestionMark()) {
        // The flag is cleared immediately although the mark stays visible until the delay ends, so
        // a second call does not handle it again.
        bubble->setQuestionMark(false);
        hideChildLater(bubble, 102, delay);
    }
    if (sub == 87 || sub == 88) hideChildLater(bubble, 90, delay);
    if (sub == BubbleKinds::kDice) hideChildLater(bubble, 133, delay);
    if (sub == BubbleKinds::kLeafCover || sub == 891) {
        hideChildLater(bubble, 190, delay);
        hideChildLater(bubble, 191, delay);
    }
    if (fairiesEnabled && BubbleKinds::isFairyMarker(sub)) {
        hideChildLater(bubble, 42, delay);
        // Only a popped marker sends the fairies off; a dropped one just loses its marker picture.
        if (!dropped) showElvesMove(bubble->getPosition(), delay);
    }
    if (t == 85 || t == 86 || t == BubbleKinds::kLeafBubble || sub == 87 || sub == 88 || sub == 89 || sub == 891) {
        popAndHide(false);
    } else if (BubbleKinds::isCountdown(t)) {
        // A countdown bubble has a child tagged with its own type besides 131 and 132, and all
        // three are hidden.
        for (int tag : {static_cast<int>(t), 131, 132}) hideChildLater(bubble, tag, delay);
        popAndHide(false);
    } else {
        popAndHide(true);
    }
}

// Shows the bonus for a pop. A normal panel pays (streak - 1) times the pop sum plus 500 per
// target, with the streak capped at 7: streak 3, sum 120 and one target give 2 * 620 = 1240. A
// streak of 1 gives zero and no panel.
void BubbleLayer::notifyShowScorePanel(int row, int column, bool lanternShotPanel) {
    if (!listener) return;
    int n = scoreStreak;
    if (n >= 49) scoreStreak = 49;
    int c = std::min(n, 7);
    int comboLevel = n / 7;
    int score = 0;
    bool comboStep = false;
    if (lanternShotPanel) {
        // The cap is written back to the field, so showDropScore multiplies by the capped count
        // too. Streak 2, sum 100 and three lanterns give 2 * (100 + 1680) = 3560.
        if (lanternEffectCount > 6) lanternEffectCount = 6;
        score = std::max(c, 1) * (popScoreSum + 560 * lanternEffectCount);
    } else {
        if (BoardSceneHost* host = sceneHost()) host->updateLoadingBarOrder(false);
        score = (c - 1) * (popScoreSum + 500 * poppedTargetCount);
        // True at each full seven of the streak, such as 7 or 14, while comboLevel counts how many
        // sevens are complete.
        comboStep = n % 7 == 0;
    }
    if (score == 0) return;
    listener->onShowScorePanel(score, postShotWait + 0.4f, getPointByRowCol(row, column), false, lanternShotPanel,
                               comboLevel, comboStep);
}

// Pays (drop streak - 1) times the drop sum, so the first drop of a streak shows no panel. Each
// path clears dropScoreSum, so points never carry over into the next drop.
void BubbleLayer::showDropScore(int column, int row, int unused, float delay, bool highRow) {
    (void)unused;
    if (!listener) {
        dropScoreSum = 0;
        return;
    }
    float y = getPointByRowCol(row, 0).y;
    // Columns are 60 apart and a shifted board adds half a step: column 3 lies at 210, or at 240
    // with the parity flag set.
    float x = static_cast<float>((2 * column + 1) * 30 + (rowParityFlag ? 30 : 0));
    float wait = 0;
    // The panel is pinned at height 510 and delayed by the distance above it; a row at 810 waits
    // 0.5 seconds.
    if (highRow) {
        // A low top row would give a wait below zero; the panel then shows at once.
        wait = std::max(0.0f, (y - 510) / 600);
        y = 510;
    }
    if (scoreStreak > 49) scoreStreak = 49;
    bool lantern = (lanternEffectShot || lanternShot) && !deathBubbleHit;
    // Streak 3 with a sum of 300 gives 600; a lantern shot with two lanterns doubles that to 1200.
    // A death bubble hit removes the multiplier.
    int score = (dropStreak - 1) * dropScoreSum * (lantern ? lanternEffectCount : 1);
    if (score != 0) listener->onShowScorePanel(score, wait + delay, eng::Vec2(x, y), true, lantern, 0, false);
    dropScoreSum = 0;
}

// Both stages share one timeline: combos below 10 play frames 0 to 92, higher ones 95 to 187. The
// higher stage returns early, so only the lower one gets the particle burst.
void BubbleLayer::showComboEffect() {
    if (eng::Node* fever = getFeverAni()) {
        fever->setVisible(true);
        if (comboCount < 10) {
            playEffect("dh_mou_fishing");
            BoardNodes::playTimeline(fever, feverTimeline, 0, 92, false);
        } else {
            playEffect("dh_nei_teamwork");
            BoardNodes::playTimeline(fever, feverTimeline, 95, 187, false);
        }
    }
    BoardSceneHost* host = sceneHost();
    if (comboCount >= 10) {
        if (host) {
            host->setSeedsState(3);
            host->showFeverEffect(true);
        }
        return;
    }
    if (host) {
        host->showFeverEffect(false);
        host->setSeedsState(2);
    }
    // An invisible sprite that exists only to carry the delayed burst; it removes itself when the
    // sequence ends.
    eng::Sprite* carrier = addPicture(this, emptyBubbleFrame, eng::Vec2::ZERO, 10, eng::Node::kInvalidTag);
    carrier->setVisible(false);
    carrier->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.3f),
        eng::CallFunc::create([this] {
            // Checked again here because the callback runs 0.3 seconds later, when the layout may
            // be gone.
            if (!feverLayout) return;
            eng::ValueMap dictionary = BoardNodes::readDictionary("alone/eh_han_busstop.plist");
            if (eng::ParticleSystem* burst = BoardNodes::particle(dictionary)) {
                burst->setDuration(1.3f);
                burst->setPosition(375, 616);
                feverLayout->addChild(burst);
            }
        }),
        eng::RemoveSelf::create(),
    }));
}

// Undoes showComboEffect: the layout is hidden, its timeline put back to frame 0, and the host's
// effect and seeds state reset.
void BubbleLayer::endComboEffect() {
    feverShown = false;
    if (feverLayout) {
        feverLayout->setVisible(false);
        BoardNodes::playTimeline(feverLayout, feverTimeline, 0, 0, false);
    }
    if (BoardSceneHost* host = sceneHost()) {
        host->hideFeverEffect();
        host->setSeedsState(1);
    }
}
