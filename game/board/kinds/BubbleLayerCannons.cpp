// Cannon obstacles: after the player's shots each attached cannon turns toward a free cell
// near it and shoots a bubble there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/CannonFireModes.h"

namespace {
constexpr int kReadyMarkTag = 99;
constexpr float kPi = 3.14159265f;
constexpr float kDegreesPerRadian = 57.29578f;
// Reach in cells around a cannon. The upper bound is exclusive, so the farthest row below is 7
// away.
constexpr int kWindow = 8;

eng::Node* readyMark(eng::Node* barrel) { return barrel ? barrel->getChildByTag(kReadyMarkTag) : nullptr; }
}  // namespace

// Accepts null, which lets the board loops pass empty cells straight in.
bool BubbleLayer::isCannonObstacle(const Bubble* bubble) {
    return bubble && BubbleKinds::isCannonObstacle(bubble->getType());
}

// Fills the table that says which cannon kinds shoot on every pass. All do by default; a daily
// board keeps that, and otherwise the level's list switches some to every second pass.
void BubbleLayer::initCannonFireModes() {
    cannonFiresEveryShot.fill(true);
    if (isDaily) return;
    // Cannon kinds start at 79, so kind 81 uses entry 2. A listed kind below 79 or past the
    // table's end would index outside it.
    for (BubbleType kind : CannonFireModes::alternateKinds(level)) cannonFiresEveryShot[static_cast<size_t>(kind - 79)] = false;
}

void BubbleLayer::fireCannonObstacles() {
    // One pass per touch: cannonsFiredThisTouch is set just below and makes further calls return
    // until it is cleared elsewhere.
    if (!hasCannonObstacles || cannonsFiredThisTouch) return;
    cannonAttached = false;
    cannonsFiredThisTouch = true;
    // Targets are reserved for one pass only. The count must restart here, because
    // pickCannonTarget compares new cells with that many recorded entries.
    cannonTargetCount = 0;
    for (eng::Vec2& target : cannonTargets) target.x = -1;
    for (int row = 0; row <= getLastGridRow(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Bubble* cannon = board[row][column];
            if (!isCannonObstacle(cannon) || !cannon->getIsPass()) continue;
            cannonAttached = true;
            bool everyShot = cannonFiresEveryShot[static_cast<size_t>(cannon->getType() - 79)];
            // An alternating cannon spends this pass showing its ready mark. The toggle flips
            // after the loop, so on the next pass it shoots and its mark is hidden again.
            if (!cannonAlternateToggle && !everyShot) {
                if (eng::Node* mark = readyMark(cannonBarrels[row][column])) mark->setVisible(true);
            }
            if (everyShot || cannonAlternateToggle) fireCannonObstacle(row, column);
        }
    }
    // Flipped once per pass and not per cannon, so all alternating cannons keep the same rhythm.
    cannonAlternateToggle = !cannonAlternateToggle;
}

// Rows from 8 above to 7 below and columns up to 7 to the right, each walked from a random
// start; the nearest free cell beside a bubble that no other cannon took this pass wins.
eng::Vec2 BubbleLayer::pickCannonTarget(int row, int column) {
    int rowEnd = std::min(row + kWindow, kRows);
    int rowLow = std::max(row - kWindow, 0);
    // The inner max keeps the divisor of the remainder at 1 or more.
    int rowStart = rowLow + std::rand() % std::max(1, rowEnd - rowLow);
    int colEnd = std::min(column + kWindow, kColumns);
    int colLow = std::max(column - kWindow, 0);
    std::vector<GridCell> candidates;
    // Taking rowEnd steps modulo rowEnd visits each row from 0 to rowEnd - 1 once, so the random
    // start alters the order and not the set. For a cannon in row 10, rowEnd is 18 and the start
    // lies between 2 and 17. The columns work the same way.
    for (int i = rowStart; i < rowStart + rowEnd; ++i) {
        int r = i % rowEnd;
        int colStart = colLow + std::rand() % std::max(1, colEnd - colLow);
        for (int j = colStart; j < colStart + colEnd; ++j) {
            int c = j % colEnd;
            // A shifted row has no cell in the last column, so that position is never offered even
            // though its board entry is empty.
            if (board[r][c] || (isShiftedRow(r) && c == kColumns - 1)) continue;
            candidates.push_back(GridCell{r, c});
        }
    }
    // Targets are stored as vectors with the row in x and the column in y.
    auto taken = [this](const GridCell& cell) {
        for (int k = 0; k < cannonTargetCount; ++k) {
            if (static_cast<int>(cannonTargets[static_cast<size_t>(k)].x) == cell.row &&
                static_cast<int>(cannonTargets[static_cast<size_t>(k)].y) == cell.column)
                return true;
        }
        return false;
    };
    // Points into candidates, which must not grow from here on, since a reallocation would leave
    // the pointer dangling.
    const GridCell* best = nullptr;
    float bestDistance = 0;
    for (const GridCell& cell : candidates) {
        if (taken(cell) || !hasOccupiedNeighbour(cell.row, cell.column)) continue;
        float dr = static_cast<float>(row - cell.row), dc = static_cast<float>(column - cell.column);
        float distance = std::sqrt(dr * dr + dc * dc);
        // The strict comparison keeps the first of several equally near cells, so the random walk
        // order decides ties.
        if (!best || distance < bestDistance) {
            best = &cell;
            bestDistance = distance;
        }
    }
    // A negative row tells fireCannonObstacle that there is nothing to shoot at.
    if (!best) return {-1, -1};
    eng::Vec2 target(static_cast<float>(best->row), static_cast<float>(best->column));
    if (cannonTargetCount < static_cast<int>(cannonTargets.size())) cannonTargets[static_cast<size_t>(cannonTargetCount++)] = target;
    return target;
}

// The time grows with the angle: half a turn, pi radians, takes about 0.15 s.
float BubbleLayer::cannonTurnSeconds(float fromRadians, float toRadians) {
    float d = fromRadians - toRadians;
    bool acrossTheBack = std::fabs(fromRadians) > 1.56f && std::fabs(toRadians) > 1.56f &&
                         (fromRadians < 0) != (toRadians < 0);
    // Takes the short way when both angles lie near the back on opposite sides. From 3.0 to -3.0
    // the plain difference is 6.0 radians, while the way round is 6.283 - 6.0, about 0.283.
    if (acrossTheBack) d = 2 * kPi - (std::fabs(toRadians) + std::fabs(fromRadians));
    return std::fabs(d) * 0.047746483f;
}

void BubbleLayer::fireCannonObstacle(int row, int column) {
    Bubble* cannon = bubbleAt(row, column);
    eng::Node* barrel = cannonBarrels[row][column];
    if (!isCannonObstacle(cannon) || !barrel) return;
    bool everyShot = cannonFiresEveryShot[static_cast<size_t>(cannon->getType() - 79)];
    // A board without colours gives a new cannon nothing to shoot.
    if (cannon->getConnonType() == 0) cannon->setConnonType(chooseCannonColour(cannon));
    // Without a colour no cell is picked, so none is reserved against the other cannons.
    eng::Vec2 target = cannon->getConnonType() == 0 ? eng::Vec2(-1, -1) : pickCannonTarget(row, column);
    int targetRow = static_cast<int>(target.x), targetColumn = static_cast<int>(target.y);
    if (targetRow < 0 || bubbleAt(targetRow, targetColumn)) {
        if (!everyShot) {
            // An alternating cannon that finds no target drops its ready mark here, since the
            // muzzle flash that would hide it never runs.
            if (eng::Node* mark = readyMark(barrel)) mark->setVisible(false);
        }
        return;
    }
    eng::Vec2 from = getPointByRowCol(row, column), to = getPointByRowCol(targetRow, targetColumn);
    eng::Vec2 direction = (to - from).normalized();
    // With x negated, zero means pointing left: direction (-1, 0) gives 0, (0, 1) gives pi / 2 and
    // (1, 0) gives pi.
    float angle = std::atan2(direction.y, -direction.x);
    float turn = cannonTurnSeconds(cannon->getOldRadians(), angle);
    // Stored after the turn time was computed from the old angle; the next shot measures its turn
    // from this one.
    cannon->setOldRadians(angle);
    eng::Vec2 recoil = direction * -5.0f;
    // Carries cell numbers instead of bubble pointers, so the delayed call-backs look the board up
    // again and cope with a cannon that has gone.
    CannonShot shot{row, column, targetRow, targetColumn};
    barrel->stopAllActions();
    barrel->runAction(eng::Sequence::create({
        eng::RotateTo::create(turn, angle * kDegreesPerRadian),
        eng::CallFunc::create([this, barrel] { showCannonMuzzleFlash(barrel); }),
        eng::MoveBy::create(0.1f, recoil),
        eng::MoveBy::create(0.1f, -recoil),
        eng::CallFunc::create([this, shot] { launchCannonBubble(shot); }),
    }));
}

void BubbleLayer::showCannonMuzzleFlash(eng::Node* barrel) {
    if (!barrel) return;
    if (eng::Node* mark = readyMark(barrel)) mark->setVisible(false);
    if (eng::Node* flash = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary("eh_sic_piano.plist")))) {
        flash->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The middle of the left edge is the barrel's front, matching angle 0 pointing left. As a
        // child of the barrel, the flash turns with it.
        flash->setPosition(0, barrel->getContentSize().height / 2);
        barrel->addChild(flash, 100);
    }
}

void BubbleLayer::launchCannonBubble(const CannonShot& shot) {
    Bubble* cannon = bubbleAt(shot.cannonRow, shot.cannonColumn);
    // The turn and recoil take time. If the cell no longer holds a cannon, the shot is dropped.
    if (!isCannonObstacle(cannon)) return;
    BubbleType colour = cannon->getConnonType();
    if (colour == 0) {
        colour = chooseCannonColour(cannon);
        cannon->setConnonType(colour);
    }
    // This bubble is for show: it flies and then removes itself. landCannonBubble creates the one
    // that enters the board.
    Bubble* flying = colour ? Bubble::initWithType(colour) : nullptr;
    if (!flying) return;
    eng::Vec2 from = getPointByRowCol(shot.cannonRow, shot.cannonColumn);
    eng::Vec2 to = getPointByRowCol(shot.targetRow, shot.targetColumn);
    flying->setName(kAttemptNodeName);
    addChild(flying, 100);
    flying->setPosition(from + (to - from).normalized() * 45.0f);
    float seconds = flying->getPosition().distance(to) * 0.00001f;
    flying->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.1f),
        eng::MoveTo::create(seconds, to),
        eng::CallFunc::create([this, shot, colour] { landCannonBubble(shot, colour); }),
        eng::Hide::create(),
        eng::RemoveSelf::create(),
    }));
}

BubbleType BubbleLayer::chooseCannonColour(const Bubble* cannon) {
    if (isDaily || level != 360 || !cannon) {
        if (boardTypeCount <= 0) return 0;
        // Draws from the first start colours, at most six. With boardTypeCount 4 the index runs
        // from 0 to 3.
        return startColours[static_cast<size_t>(std::rand() % std::min(boardTypeCount, 6))];
    }
    switch (cannon->getType()) {
        case 79: return 2;
        case 80: return std::rand() % 2 == 1 ? 1 : 3;
        case 81: {
            static constexpr BubbleType kColours[3] = {2, 1, 3};
            return kColours[std::rand() % 3];
        }
        case 82: return 2;
        case 83: return 1;
        default: return 4;
    }
}

// Two cannons may pick one cell once the pass has recorded 30 targets; the later bubble then
// finds the cell taken and goes, rather than overwrite the first.
void BubbleLayer::landCannonBubble(const CannonShot& shot, BubbleType colour) {
    Bubble* cannon = bubbleAt(shot.cannonRow, shot.cannonColumn);
    // The mark returns before the target is checked, so a cannon that fires on every pass shows it
    // again even if its bubble finds the cell taken.
    if (isCannonObstacle(cannon) && cannonFiresEveryShot[static_cast<size_t>(cannon->getType() - 79)]) {
        if (eng::Node* mark = readyMark(cannonBarrels[shot.cannonRow][shot.cannonColumn])) mark->setVisible(true);
    }
    if (!BoardGeometry::isInside(shot.targetRow, shot.targetColumn) || board[shot.targetRow][shot.targetColumn]) return;
    Bubble* landed = Bubble::initWithType(colour);
    if (!landed) return;
    // The flag is the opposite of the shift: true for a bubble in an unshifted row.
    landed->setFlag(!isShiftedRow(shot.targetRow));
    landed->setRowCol(eng::Vec2(static_cast<float>(shot.targetRow), static_cast<float>(shot.targetColumn)));
    landed->setPosition(getPointByRowCol(shot.targetRow, shot.targetColumn));
    addChild(landed, 1);
    board[shot.targetRow][shot.targetColumn] = landed;
    addDarkOverlay(landed);
}
