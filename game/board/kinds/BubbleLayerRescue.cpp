// Rescue targets: freeing the character of a cell, its light flash, its flight off the screen
// and the target counter it reaches.
#include <cstdlib>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/actions/BezierBy.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/common/Sound.h"

namespace {
// Where the target counter sits on the layer; it sets the flight time and is the end point given
// to notifyTargetAni.
const eng::Vec2 kTargetCounter{530, 1189.89f};
constexpr float kHolderLift = 20;
}  // namespace

// Returns true only if the cell still held a target, which is then counted exactly once. The
// position argument has no effect; everything starts from the cell.
bool BubbleLayer::runSaveTargetAni(int row, int column, float delay, const eng::Vec2& pandaPosition) {
    (void)pandaPosition;
    if (!BoardGeometry::isInside(row, column)) return false;
    eng::Sprite* panda = rescuePandas[row][column];
    // The cell gives up its target here, so a second effect reaching it in the same shot
    // finds nothing to count.
    if (!panda) return false;
    rescuePandas[row][column] = nullptr;
    panda->setName(kAttemptNodeName);
    // Both counts rise at once, while notifyTargetCount follows only at the end of the animation.
    // Until then the numbers here are ahead of what has been announced.
    rescuedCount += 1;
    normalBubbleSubPandaCount += 1;
    showTargetEf(row, column, delay);
    eng::Vec2 cell = getPointByRowCol(row, column);
    panda->setPosition(cell);
    panda->setLocalZOrder(100);
    // The holder has to be at the cell before the release, which lifts it from its current
    // position and starts the flight there.
    if (Bubble* holder = rescueHolders[row][column]) holder->setPosition(cell);
    // Time grows with distance: a cell 1000 units from the counter gives 1.5 seconds.
    float flight = cell.distance(kTargetCounter) * 0.0015f;
    // Shared ownership keeps the record alive until the callback runs, long after this method has
    // returned; releaseRescueCharacter only borrows the pointer.
    auto record = std::make_shared<CellActionData>(CellActionData{row, column, 0, 0});
    // The sprite is hidden from the start and serves as a timer. With no delay and a flight of 1.5
    // seconds, the character is released at 0.65 seconds and the count is announced at 3.3
    // seconds. Removing the sprite early would cancel both.
    panda->runAction(eng::Sequence::create({
        eng::Hide::create(),
        eng::DelayTime::create(delay),
        eng::DelayTime::create(0.1f),
        eng::DelayTime::create(0.4f),
        eng::DelayTime::create(flight / 10),
        eng::CallFunc::create([this, record] { releaseRescueCharacter(record.get()); }),
        eng::DelayTime::create(flight - flight / 10),
        eng::Hide::create(),
        eng::DelayTime::create(1.3f),
        eng::CallFunc::create([this] { notifyTargetCount(); }),
        eng::RemoveSelf::create(),
    }));
    notifyTargetAni(cell, kTargetCounter, delay + 1.3f);
    // The bubble itself stays on the board; only its target picture goes, at the moment the light
    // appears.
    if (Bubble* bubble = board[row][column]) {
        if (eng::Node* shell = bubble->getChildByTag(BubbleKinds::kRescueTarget))
            shell->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Hide::create()}));
    }
    return true;
}

void BubbleLayer::showTargetEf(int row, int column, float delay) {
    eng::Vec2 cell = getPointByRowCol(row, column);
    eng::Sprite* light = addPicture(this, "save_light.png", cell, 150, eng::Node::kInvalidTag);
    light->setName(kAttemptNodeName);
    light->setVisible(false);
    light->setScale(1.1f);
    // The light shows after the delay and shrinks from 1.1 to 0.1 within 0.3 seconds.
    light->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::Show::create(),
        eng::ScaleTo::create(0.3f, 0.1f),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
    // Copied into the delayed callbacks together with the cell, since the locals of this method no
    // longer exist when they run. Order 149 puts the particles just under the light at 150.
    auto burst = [this](const char* plist, const eng::Vec2& at, float scale) {
        eng::Node* particles = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary(plist)));
        if (!particles) return;
        particles->setPosition(at);
        particles->setScale(scale);
        addChild(particles, 149);
    };
    eng::Sprite* ring = addPicture(this, "save_light_2.png", cell, 149, eng::Node::kInvalidTag);
    ring->setName(kAttemptNodeName);
    ring->setVisible(false);
    ring->setScale(0.5f);
    // Times after the delay: first burst at 0.15 seconds, ring visible at 0.3 as the light ends,
    // two larger bursts at 0.4, fade from 0.5 to 0.6. Both branches of the spawn last 0.3 seconds,
    // so growing and fading end together.
    ring->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay + 0.15f),
        eng::CallFunc::create([burst, cell] { burst("alone/eh_dis_police.plist", cell, 1.0f); }),
        eng::DelayTime::create(0.15f),
        eng::Show::create(),
        eng::Spawn::create({
            eng::ScaleTo::create(0.3f, 1.2f),
            eng::Sequence::create({
                eng::DelayTime::create(0.1f),
                eng::CallFunc::create([burst, cell] {
                    burst("alone/eh_thr_cookie.plist", cell, 1.5f);
                    burst("alone/eh_mar_procedural.plist", cell, 1.8f);
                }),
                eng::DelayTime::create(0.1f),
                eng::FadeOut::create(0.1f),
            }),
        }),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
}

void BubbleLayer::releaseRescueCharacter(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    playEffect("dh_for_june");
    int row = record->row, column = record->column;
    if (Bubble* holder = rescueHolders[row][column]) {
        // The lift must come before getRescueFlightPath, which subtracts the same amount to get
        // back to the cell.
        holder->setPosition(holder->getPosition() + eng::Vec2(0, kHolderLift));
        holder->setVisible(true);
        eng::ActionInterval* path = getRescueFlightPath(row, column);
        // The path was built above, but the flight begins only after 1.3 seconds, right after
        // notifyPandaSaved.
        holder->runAction(eng::Sequence::create({
            eng::DelayTime::create(1.3f),
            eng::CallFunc::create([this] { notifyPandaSaved(); }),
            path,
            eng::Hide::create(),
        }));
    }
    BoardNodes::setAnimation(rescueBirds[row][column], "animation", true);
    // Stops at the last target: with three targets the index goes 0, 1, 2 and stays at 2.
    if (rescueOrderIndex < targetCount - 1) rescueOrderIndex += 1;
}

// Besides building the path this may mirror the bird, so call it once per flight; a second call
// would turn a left-flying bird back.
eng::ActionInterval* BubbleLayer::getRescueFlightPath(int row, int column) {
    eng::Vec2 at = rescueHolders[row][column] ? rescueHolders[row][column]->getPosition() - eng::Vec2(0, kHolderLift)
                                              : getPointByRowCol(row, column);
    float x = at.x, y = at.y;
    // A random choice between two curves: one ends above the start, the other 500 units below it.
    bool even = std::rand() % 2 == 0;
    // Columns 0 to 5 leave to the left and higher ones to the right; side mirrors the control
    // points to match.
    bool right = column > 5;
    float side = right ? 1.0f : -1.0f;
    float endX = right ? 920.0f : -200.0f;
    if (!right) {
        if (eng::Node* bird = BoardNodes::asNode(rescueBirds[row][column])) bird->setScaleX(-bird->getScaleX());
    }
    eng::BezierConfig path;
    // Both curves first dip towards a point 230 units below the start.
    path.controlPoint1 = eng::Vec2(x + 50 * side, y - 230);
    float rate = 0;
    eng::Vec2 measureTo;
    if (even) {
        path.controlPoint2 = eng::Vec2(x + 200 * side, y + 50);
        path.endPosition = eng::Vec2(endX, y + 200);
        rate = 0.002f;
        measureTo = eng::Vec2(endX, y + 230);
    } else {
        path.controlPoint2 = eng::Vec2(x + 200 * side, y - 300);
        path.endPosition = eng::Vec2(endX, y - 500);
        rate = 0.0015f;
        measureTo = eng::Vec2(endX, y - 500);
    }
    // The points are absolute positions, not offsets. The time comes from the straight distance,
    // not the curve's length: from x 420 to 920 on the falling path that is about 707 units, or
    // 1.06 seconds.
    return eng::BezierTo::create(rate * at.distance(measureTo), path);
}

// A null record or a cell outside the board is ignored, as in the setters below. The holder is
// marked as being on the floor before its idle starts.
void BubbleLayer::startRescueSitIdle(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    if (Bubble* holder = rescueHolders[record->row][record->column]) {
        holder->setIsFloor(true);
        holder->runPandaSitIdle(rescueBirds[record->row][record->column]);
    }
}

void BubbleLayer::setRescueSitting(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    // The idle is stopped before "sitAni" is set, so that it does not go on alongside the new
    // animation.
    if (Bubble* holder = rescueHolders[record->row][record->column]) holder->stopPandaSitIdle();
    BoardNodes::setAnimation(rescueBirds[record->row][record->column], "sitAni", true);
}

// Changes only the bird's animation; a sit idle running on the holder is not stopped here.
void BubbleLayer::setRescueLanding(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    BoardNodes::setAnimation(rescueBirds[record->row][record->column], "landAni", true);
}

void BubbleLayer::setRescueCrying(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    // Ends the sit idle first, as setRescueSitting does, and then loops the crying.
    if (Bubble* holder = rescueHolders[record->row][record->column]) holder->stopPandaSitIdle();
    BoardNodes::setAnimation(rescueBirds[record->row][record->column], "littleCryAni", true);
}

void BubbleLayer::setRescueAirLanding(CellActionData* record) {
    if (!record || !BoardGeometry::isInside(record->row, record->column)) return;
    // Passes false where the other setters pass true: this animation plays once and does not loop.
    BoardNodes::setAnimation(rescueBirds[record->row][record->column], "airLandingAni", false);
}
