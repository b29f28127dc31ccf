// Aiming: the three touch handlers, the aim line with its wall bounces and the predicted
// landing cell, the dot pictures and their marching, and the trail of a fired shot.
#include <cmath>
#include <cstdio>

#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"
#include "game/common/Sound.h"

using namespace ShotConstants;

namespace {
// The drawing loops lay dots 0 to 89 and index the dot arrays without a further check, so this
// limit must not exceed kAimDots.
constexpr int kMaxDots = 90;
constexpr float kLineCeiling = 1400;
// Distance from an occupied cell's centre at which a dotted line ends; a dot exactly 60 away
// already ends it.
constexpr float kNeighbourStop = 60;
constexpr float kDotMoveSeconds = 0.6f;
constexpr float kDegreesPerRadian = 57.29578f;

// While a finger is in this box, aiming neither starts nor changes. A release is tested against
// the different area in onQueue, so changing one box does not change the other.
bool inQueueBox(const eng::Vec2& p) { return p.x >= 240 && p.x <= 420 && p.y >= 165 && p.y <= 345; }

// Union of two overlapping rectangles. The point (255, 300) passes through the first only and
// (425, 200) through the second only, while (425, 300) fails both.
bool onQueue(const eng::Vec2& p) {
    return (p.y >= 175 && p.y <= 345 && p.x >= 250 && p.x <= 410) || (p.y >= 160 && p.y <= 275 && p.x >= 280 && p.x <= 430);
}

// Expects a unit vector. The x limit of 0.9 allows about 64 degrees to either side of vertical,
// and y must be above zero, so a level, downward or zero direction is refused.
bool validDirection(const eng::Vec2& d) { return d.x >= -0.9f && d.x <= 0.9f && d.y > 0; }

// The arguments of atan2 are swapped on purpose: the angle is measured from straight up and grows
// to the right. An offset of (100, 100) from the cannon gives 45 degrees, (-100, 100) gives -45
// and (0, 100) gives 0.
float aimAngle(const eng::Vec2& point) {
    eng::Vec2 v = point - kCannon;
    return std::atan2(v.x, v.y) * kDegreesPerRadian;
}

// A frame name missing from the cache leaves the sprite with the picture it had, and a null sprite
// is ignored.
void setFrame(eng::Sprite* sprite, const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (sprite && cache->hasSpriteFrame(name)) sprite->setSpriteFrame(cache->getSpriteFrameByName(name));
}

// The format must take exactly one int. Names longer than 63 characters are cut by snprintf, and
// setFrame then finds no such frame.
std::string kindFrame(const char* format, int kind) {
    char name[64];
    std::snprintf(name, sizeof name, format, kind);
    return name;
}
}  // namespace

// --- touch acceptance -------------------------------------------------------------------

bool BubbleLayer::touchCounts() const {
    // A missing listener counts as a refusal. This is the common gate of the three handlers and is
    // evaluated afresh in each, because the state can change between the start and the end of one
    // touch.
    bool owner = listener && listener->checkCanTouch();
    return owner && remainingBubbleCount >= 1 && normalBubbleSubPandaCount < targetCount && !boardEntering &&
           !queueMoving;
}

// The stricter gate for firing: on top of touchCounts it needs a loaded bubble, no shot of the
// three in flight, no running toggles and an enabled touch listener. Aiming does not need all of
// this, so a line can be drawn at a moment when a release is still refused.
bool BubbleLayer::isReadyForShot() const {
    return touchCounts() && canShoot && readyBubble && !shotFlying && !leftShotFlying && !rightShotFlying &&
           !stateTogglesRunning && !levelWon && levelResult == LevelResult::Playing && touchListener &&
           touchListener->isEnabled();
}

bool BubbleLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) { return onAimStarted(touch, event); }
void BubbleLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) { onAimMoved(touch, event); }
void BubbleLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) { onAimReleased(touch, event); }

// Returns true on every path, even when the touch is refused or draws nothing, so the result says
// nothing about whether aiming began. The move and release handlers repeat the checks for that
// reason.
bool BubbleLayer::onAimStarted(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touchCounts()) {
        // A touch during the board's entry hurries it along. The flag is set before the call, so
        // further touches in the same entry do not speed it up again.
        if (boardEntering && !boardEnteringSkipped) {
            boardEnteringSkipped = true;
            speedUpBoardEntry();
        }
        return true;
    }
    if (!canShoot) return true;
    notifyRotationArrowState();
    eng::Vec2 p = touch->getLocation();
    BoardSceneHost* host = sceneHost();
    bool guideUp = host && (host->isGuideOverlayUp() || host->isTips4GuideUp() || host->isColourBubbleGuideUp());
    // Touches count for aiming strictly between 25 and 95 percent of the visible height. With a
    // height of 1280 that is above 320 and below 1216.
    bool inBand = p.y > visibleHeight * 0.25f && p.y < visibleHeight * 0.95f;
    // Normalised because the line and the shot path advance by direction times kStep; a longer
    // vector would stretch the spacing of the dots and of the collision tests.
    eng::Vec2 d = (p - kCannon).normalized();
    if (!inQueueBox(p) && inBand && !guideUp && validDirection(d)) aimUpdate(p, d);
    return true;
}

// A move has four outcomes: outside the band or under a guide the line disappears, inside the
// queue box the last line stays as it was, a valid direction redraws it, and too flat a direction
// hides the line together with the trail, the arrow and the booster rings.
void BubbleLayer::onAimMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touchCounts() || !canShoot) return;
    eng::Vec2 p = touch->getLocation();
    BoardSceneHost* host = sceneHost();
    bool guideUp = host && (host->isGuideOverlayUp() || host->isTips4GuideUp() || host->isColourBubbleGuideUp());
    bool inBand = p.y > visibleHeight * 0.25f && p.y < visibleHeight * 0.95f;
    eng::Vec2 d = (p - kCannon).normalized();
    if (!inBand || guideUp) {
        if (host) host->playNormalAni();
        hideLine();
    } else if (inQueueBox(p)) {
        return;
    } else if (validDirection(d)) {
        aimUpdate(p, d);
    } else {
        if (shotTrail) shotTrail->setVisible(false);
        if (host) {
            host->playNormalAni();
            host->hideAimArrow();
        }
        hideLine();
        hideBoosterMarkers();
    }
}

// The tests run from the most special tap to the most general: guide taps, the colour button, the
// queue, and last the shot. Each earlier case that returns keeps the same tap from also firing a
// bubble, so the order matters.
void BubbleLayer::onAimReleased(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touchCounts()) return;
    // drawCentreDots sets aimBlocked when a fireball's line meets a wall. Such a release is
    // swallowed without a shot, and the flag stays set until updateAuxiliaryLine draws the next
    // line.
    if (aimBlocked) {
        hideLine();
        return;
    }
    if (!canShoot) return;
    eng::Vec2 p = touch->getLocation();
    hideLine();
    resetShotTrail();
    BoardSceneHost* host = sceneHost();
    // Both guide states are read once, before the guide is advanced. If this tap closes the tips
    // guide, the rest of the handler still treats it as open, and the same tap does not shoot.
    bool tips4 = host && host->isTips4GuideUp();
    bool colourGuide = host && host->isColourBubbleGuideUp();
    if (tips4 && p.y >= 500 && p.y <= 690) {
        // The guide takes two taps in order: the first in the left area sets tips4Toggle, the
        // second in the right area clears it. The else keeps one tap from doing both steps.
        if (!tips4Toggle && p.x >= 7 && p.x <= 195) {
            host->advanceTips4Guide();
            tips4Toggle = true;
        } else if (tips4Toggle && p.x >= 520 && p.x <= 716) {
            tips4Toggle = false;
            host->advanceTips4Guide();
        }
    }
    if (colourGuide && p.y >= 2 && p.y <= 152 && p.x >= 245 && p.x <= 418) {
        host->tapColourBubbleButton();
        return;
    }
    // A tap on the queue ends here whether or not a swap is possible, so it never turns into a
    // shot. The colour and tool states are reset in both cases.
    if (onQueue(p) && !tips4 && !colourGuide && !(host && host->isBoosterTouchOn())) {
        resetColorState();
        resetToolState();
        // The owner's swap guide steps on only when the bubbles really changed places.
        if (canSwap()) {
            onSwapBubble();
            notifySwapDone();
        }
        return;
    }
    bool guideUp = host && (host->isGuideOverlayUp() || tips4 || colourGuide);
    bool inBand = p.y > visibleHeight * 0.25f && p.y < visibleHeight * 0.95f;
    if (!inBand || guideUp) {
        // No shot was made, so the listener is switched on again; isReadyForShot refuses to fire
        // while it is disabled.
        if (touchListener) touchListener->setEnabled(true);
        return;
    }
    eng::Vec2 d = (p - kCannon).normalized();
    realCenter = d;
    // The side directions are the centre direction shifted by 0.5 in x and are not normalised
    // again. For d = (0.6, 0.8) they are (0.1, 0.8) and (1.1, 0.8). They are stored even if the
    // next check refuses the shot.
    realLeft = eng::Vec2(d.x - 0.5f, d.y);
    realRight = eng::Vec2(d.x + 0.5f, d.y);
    if (!validDirection(d) || !isReadyForShot()) return;
    rotateCannonToward(p);
    playEffect("dh_poo_construct");
    // The trail is built from aimEndPoint and the bounce points left by the last aimUpdate, not
    // from p. hideLine removed the pictures above but kept those points.
    trailingMove();
    showYellowSideBubbles();
    if (host) {
        host->setAimArrowAngle(p);
        host->playDropBallAni();
    }
    onTouch(p);
    if (host) host->setCannonPosition(p);
    lanternButtonUsed = false;
    if (listener) listener->onLanternUsed(false);
    // From here on onAimStarted, onAimMoved and onAimReleased stop at their canShoot checks until
    // something sets it again.
    canShoot = false;
}

// Redraws everything for a new direction. realCenter has to be set first, because the line
// functions ignore the point they are given and read realCenter; the point itself serves only the
// rotation and the arrow.
void BubbleLayer::aimUpdate(const eng::Vec2& point, const eng::Vec2& direction) {
    realCenter = direction;
    resetShotTrail();
    setLineHide();
    for (auto* dots : {&aimDots, &aimDotsLeft, &aimDotsRight}) {
        for (eng::Sprite* dot : *dots) {
            // The march of the previous line must stop before the dots are placed again, or its
            // running moves would drag them back to the old path and its Show and Hide steps would
            // change their visibility.
            if (dot) dot->stopAllActions();
        }
    }
    drawSideLine(point, true);
    drawSideLine(point, false);
    updateAuxiliaryLine(point);
    rotateCannonToward(point);
    if (BoardSceneHost* host = sceneHost()) {
        host->setAimArrowAngle(point);
        host->startAimStance();
    }
}

// --- the path of a shot -----------------------------------------------------------------

void BubbleLayer::stepShotPoint(eng::Vec2& point, eng::Vec2& direction) const {
    if (point.x < kWallMargin || point.x > visibleWidth - kWallMargin) direction.x = -direction.x;
    point += direction * kStep;
}

// Contact with the grid is measured between cell centres, not sprite positions: a bubble
// still springing back from an impact must not change where the next shot stops.
bool BubbleLayer::checkCollideOnto2(const eng::Vec2& point) const {
    // The top edge is tested first, so a shot into an empty column still stops there.
    if (point.y >= boardTop + kTopContact) return true;
    // A fractional row number counted down from the top. Only four rows around it are searched: a
    // value of 4.6 gives rows 3 to 6.
    float rowFromTop = (boardTop + BoardGeometry::kTopEdge - BoardGeometry::kHalfCell - point.y) / BoardGeometry::kRowHeight;
    int first = static_cast<int>(std::floor(rowFromTop)) - 1;
    int last = first + 3;
    // The clamp comes after last is computed from the unclamped first. A value of 0.2 gives first
    // -1 and last 2, so rows 0 to 2 are searched.
    if (first < 0) first = 0;
    if (last > getLastGridRow()) last = getLastGridRow();
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Bubble* bubble = board[row][column];
            // Faint placeholders do not stop a shot; findLandingCell likewise treats their cells
            // as free.
            if (!bubble || bubble->getSubType() == BubbleKinds::kFaintPlaceholder) continue;
            // Squared distances are compared, which spares a square root; a bubble at exactly the
            // contact distance does not touch yet.
            if ((getPointByRowCol(row, column) - point).lengthSquared() < kContactSquared) return true;
        }
    }
    return false;
}

bool BubbleLayer::checkCollideOnto(const Bubble* bubble) const {
    return bubble && checkCollideOnto2(bubble->getPosition());
}

// Walks the path with stepShotPoint, one kStep at a time, until checkCollideOnto2 reports contact,
// then looks for the free cell nearest to that point. The collision test follows each step, so the
// start position itself is not tested. A direction with y at or below zero leaves the end point at
// the start.
BubbleLayer::ShotPrediction BubbleLayer::predictShot(const eng::Vec2& direction) const {
    ShotPrediction out;
    eng::Vec2 p = readyBubble ? readyBubble->getPosition() : kCannon;
    eng::Vec2 v = direction;
    // The direction always climbs, so the top contact ends the loop; the cap is only a guard.
    for (int step = 0; step < 4096 && v.y > 0; ++step) {
        if (p.x < kWallMargin || p.x > visibleWidth - kWallMargin) out.firstBounce = p;
        stepShotPoint(p, v);
        if (checkCollideOnto2(p)) break;
    }
    out.endPoint = p;
    out.found = findLandingCell(p, out.cell, out.flag);
    return out;
}

// Searches a window of four rows and four columns around the contact point and takes the free cell
// whose centre is closest. Without a free cell it returns false and leaves cell and flag as the
// caller set them.
bool BubbleLayer::findLandingCell(const eng::Vec2& point, GridCell& cell, bool& flag) const {
    int r0 = static_cast<int>((boardTop + BoardGeometry::kTopEdge - point.y) / BoardGeometry::kRowHeight);
    int c0 = static_cast<int>((point.x - BoardGeometry::kHalfCell * static_cast<float>(r0 % 2)) / 62.0f);
    // The window starts one row above the estimate and reaches two below: an estimate of 5
    // searches rows 4 to 7. An estimate above the board gives negative rows, which the loop skips.
    int rs = r0 == 0 ? 0 : r0 - 1;
    int cs = c0 == 0 ? 0 : c0 - 1;
    bool found = false;
    float best = 0;
    // Only cells of the grid that are free (or hold a faint placeholder) can take the bubble.
    for (int row = rs; row <= rs + 3 && row < kRows; ++row) {
        if (row < 0) continue;
        for (int column = cs; column <= cs + 3 && column < kColumns; ++column) {
            if (column < 0) continue;
            bool free = !board[row][column] || placeholderState[row][column] == BubbleKinds::kFaintPlaceholder;
            if (!free) continue;
            // In a shifted row below the top one the last column cannot take a bubble.
            if (column == kColumns - 1 && isShiftedRow(row) && row != 0) continue;
            float d = (getPointByRowCol(row, column) - point).lengthSquared();
            // The strict comparison keeps the first cell found on a tie, which is the upper one,
            // then the left one. best has no meaning until found is true.
            if (!found || d < best) {
                found = true;
                best = d;
                cell = GridCell{row, column};
            }
        }
    }
    // The flag is true for an unshifted row and tells updateAuxiliaryLine on which side the
    // diagonal neighbours lie.
    if (found) flag = !isShiftedRow(cell.row);
    return found;
}

// Returns the row in x and the column in y, not a screen position. With no free cell it returns
// zero, the same value as cell (0, 0), and leaves predictedCellFlag unchanged.
eng::Vec2 BubbleLayer::predictLandingCell(const eng::Vec2& point) {
    GridCell cell;
    bool flag = false;
    if (!findLandingCell(point, cell, flag)) return eng::Vec2::ZERO;
    predictedCellFlag = flag ? 1 : 0;
    return eng::Vec2(static_cast<float>(cell.row), static_cast<float>(cell.column));
}

// --- the centre line --------------------------------------------------------------------

void BubbleLayer::updateAuxiliaryLine(const eng::Vec2& point) {
    (void)point;
    // Cleared for every new line, because drawCentreDots sets it again when this line is blocked
    // too.
    aimBlocked = false;
    ShotPrediction shot = predictShot(realCenter);
    firstBouncePoint = shot.firstBounce;
    aimEndPoint = eng::Vec2::ZERO;
    GridCell cell;
    if (shot.found) {
        cell = shot.cell;
        predictedCellFlag = shot.flag ? 1 : 0;
        aimEndPoint = getPointByRowCol(cell.row, cell.column);
        if (landingMarker) {
            landingMarker->setPosition(aimEndPoint);
            landingMarker->setVisible(true);
        }
        // The booster rings depend on the landing cell, so they move only when one was found.
        updateBoosterTargets(cell.row, cell.column);
    }
    // In an unshifted row the diagonal neighbours are at column - 1 and column, in a shifted row
    // at column and column + 1. For cell (4, 6) with the flag set, the list holds (3, 6), (3, 5),
    // (5, 6), (5, 5), (4, 5) and (4, 7), with the row in x.
    int side = predictedCellFlag == 1 ? cell.column - 1 : cell.column + 1;
    landingNeighbours = {eng::Vec2(float(cell.row - 1), float(cell.column)), eng::Vec2(float(cell.row - 1), float(side)),
                         eng::Vec2(float(cell.row + 1), float(cell.column)), eng::Vec2(float(cell.row + 1), float(side)),
                         eng::Vec2(float(cell.row), float(cell.column - 1)), eng::Vec2(float(cell.row), float(cell.column + 1))};
    // Drawn last, since it needs landingNeighbours to know where to stop and records the bounce
    // points for the trail.
    drawCentreDots();
}

// The dots from the cannon along the line: they stop near the landing cell and, without the
// sight booster, three dots after the first wall.
void BubbleLayer::drawCentreDots() {
    float top = boardTop + kTopContact;
    secondBouncePoint = eng::Vec2::ZERO;
    eng::Vec2 v = realCenter;
    // The walk starts one step out from the cannon, and each dot is set one step further than the
    // point just tested.
    eng::Vec2 p = kCannon + v * kStep;
    int k = 0, pendingStop = -1, wallContacts = 0;
    bool ended = false;
    while (p.y < top && !ended) {
        // Two limits keep a long line within the dot arrays and under the ceiling, whichever comes
        // first.
        if (k > kMaxDots - 1 || p.y >= kLineCeiling) {
            ended = true;
            break;
        }
        for (const eng::Vec2& n : landingNeighbours) {
            int r = static_cast<int>(n.x), c = static_cast<int>(n.y);
            const Bubble* bubble = bubbleAt(r, c);
            // The order of the tests matters. A neighbour may lie off the grid, and
            // placeholderState is indexed only after bubbleAt has returned a bubble. Skipping k =
            // 0 lets at least the first dot be laid close to a bubble.
            if (!bubble || placeholderState[r][c] == BubbleKinds::kFaintPlaceholder || k == 0) continue;
            float d = getPointByRowCol(r, c).distance(p);
            if (d <= kNeighbourStop || p.y >= top - 15) ended = true;
        }
        if (ended) break;
        if (p.x < kWallMargin || p.x > visibleWidth - kWallMargin) {
            v.x = -v.x;
            // Remembers the dot of the first wall contact. With the sight, delete-five or
            // sparkling booster it stays -1, and the line runs on through further bounces.
            if (pendingStop < 0 && !superSightOn && !deleteFiveArmed && !sparklingBlastArmed) pendingStop = k;
            // A fireball may not bounce: the wall gets a marker, and aimBlocked makes the line end
            // here and onAimReleased refuse the shot.
            if (fireballArmed) {
                if (bounceMarker) {
                    bounceMarker->setPosition(p);
                    bounceMarker->setVisible(true);
                }
                aimBlocked = true;
            }
            // trailingMove builds the legs of the flying trail from these contact points; zero
            // stands for no contact.
            if (++wallContacts == 2) secondBouncePoint = p;
            else firstBouncePoint = p;
        }
        // For a first contact at k = 7, dots 7, 8 and 9 are still laid and the line ends at k =
        // 10. A blocked line ends at the wall itself.
        if ((pendingStop >= 0 && k >= pendingStop + 3) || aimBlocked) {
            ended = true;
            break;
        }
        p += v * kStep;
        if (aimDots[k]) {
            aimDots[k]->setPosition(p);
            aimDots[k]->setVisible(true);
        }
        // The resting positions are kept because the march moves the sprites away and replaceDots
        // has to put them back.
        aimDotPoints[k] = p;
        ++k;
    }
    // The last dot is hidden, since each marching dot slides to the next dot's place. With ten
    // dots laid, dots 0 to 8 move to points 1 to 9 and dot 9 serves only as the final target.
    if (ended && k > 0) {
        if (aimDots[k - 1]) aimDots[k - 1]->setVisible(false);
        lineMoveAni(k - 1);
    }
}

void BubbleLayer::updateAuxiliaryLineLeft(const eng::Vec2& point) { drawSideLine(point, true); }
void BubbleLayer::updateAuxiliaryLineRight(const eng::Vec2& point) { drawSideLine(point, false); }

// The paths of a loaded yellow lantern's two extra bubbles.
void BubbleLayer::drawSideLine(const eng::Vec2& point, bool left) {
    (void)point;
    // With three or more lanterns loaded no side line is drawn, in step with
    // showYellowSideBubbles, which hides the side bubbles then.
    if (!yellowLanternLoaded || loadedLanternCount >= 3) return;
    std::array<eng::Sprite*, kAimDots>& dots = left ? aimDotsLeft : aimDotsRight;
    std::array<eng::Vec2, kAimDots>& points = left ? aimDotPointsLeft : aimDotPointsRight;
    eng::Vec2 v(realCenter.x + (left ? -0.5f : 0.5f), realCenter.y);
    if (left) realLeft = v;
    else realRight = v;
    float top = boardTop + kTopContact;
    eng::Vec2 p = kCannon + v * kStep;
    int k = 0, pendingStop = -1;
    bool ended = false;
    while (p.y < top && !ended) {
        if (k > kMaxDots - 1 || p.y >= kLineCeiling) {
            ended = true;
            break;
        }
        // No landing cell is predicted for the side shots, so every occupied cell of the grid is
        // tested instead of six neighbours. As on the centre line, the first dot is exempt.
        for (int r = 0; r <= getLastGridRow() && !ended && k > 0; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (!board[r][c] || placeholderState[r][c] == BubbleKinds::kFaintPlaceholder) continue;
                if (getPointByRowCol(r, c).distance(p) <= kNeighbourStop || p.y >= top - 15) {
                    ended = true;
                    break;
                }
            }
        }
        if (ended) break;
        if (p.x < kWallMargin || p.x > visibleWidth - kWallMargin) {
            v.x = -v.x;
            // Here only the sight booster carries the line on past three dots after the wall.
            if (pendingStop < 0 && !superSightOn) pendingStop = k;
        }
        if (pendingStop >= 0 && k >= pendingStop + 3) {
            ended = true;
            break;
        }
        p += v * kStep;
        if (dots[k]) {
            dots[k]->setPosition(p);
            dots[k]->setVisible(true);
        }
        points[k] = p;
        ++k;
    }
    if (ended && k > 0) {
        if (dots[k - 1]) dots[k - 1]->setVisible(false);
        if (left) leftLineMoveAni(k - 1);
        else rightLineMoveAni(k - 1);
    }
}

void BubbleLayer::updateBoosterTargets(int row, int column) {
    // Picks the cell one row above the landing cell, as the booster acts on the bubbles that were
    // hit. Landing in row 5 gives row 4; rows 1 and 0 both give row 0.
    auto targetOf = [this](int r, int c) {
        GridCell t{r <= 1 ? 0 : r - 1, c};
        bool shifted = false;
        // The first bubble in the row tells whether the row is shifted; an empty row counts as
        // unshifted. A shifted row has no usable column 11, so a target there moves to 10.
        for (int col = 0; col < kColumns; ++col) {
            if (board[t.row][col]) {
                shifted = !board[t.row][col]->getFlag();
                break;
            }
        }
        if (t.column > 10) t.column = shifted ? 10 : 11;
        if (t.column < 1) t.column = 0;
        return t;
    };
    if (deleteFiveArmed) {
        deleteFiveTarget = targetOf(row, column);
        for (size_t i = 0; i < deleteFiveRings.size(); ++i) {
            if (deleteFiveRings[i]) deleteFiveRings[i]->setVisible(false);
            if (deleteFiveRingCores[i]) deleteFiveRingCores[i]->setVisible(false);
        }
        int c = deleteFiveTarget.column;
        // The rings cover three columns on either side, cut at the board's edges: column 5 gives 2
        // to 8, column 1 gives 0 to 4 and column 10 gives 7 to 11. The ring index is the column
        // itself.
        int first = c - 3 < 0 ? 0 : c - 3, last = c + 3 > 11 ? 11 : c + 3;
        for (int col = first; col <= last; ++col) {
            eng::Sprite* ring = deleteFiveRings[static_cast<size_t>(col)];
            if (!ring) continue;
            ring->setPosition(getPointByRowCol(deleteFiveTarget.row, col));
            ring->setVisible(true);
            // The core is shown only in rings that hold a bubble, while the rings also mark empty
            // cells.
            if (deleteFiveRingCores[static_cast<size_t>(col)])
                deleteFiveRingCores[static_cast<size_t>(col)]->setVisible(board[deleteFiveTarget.row][col] != nullptr);
        }
    }
    if (sparklingBlastArmed) {
        sparklingBlastTarget = targetOf(row, column);
        for (size_t i = 0; i < sparklingRings.size(); ++i) {
            if (sparklingRings[i]) sparklingRings[i]->setVisible(false);
            if (sparklingRingCores[i]) sparklingRingCores[i]->setVisible(false);
        }
        const GridCell& t = sparklingBlastTarget;
        showLandingMarks(t.row, t.column, !isShiftedRow(t.row));
    }
}

void BubbleLayer::hideBoosterMarkers() {
    for (size_t i = 0; i < deleteFiveRings.size(); ++i) {
        if (deleteFiveRings[i]) deleteFiveRings[i]->setVisible(false);
        if (deleteFiveRingCores[i]) {
            deleteFiveRingCores[i]->stopAllActions();
            deleteFiveRingCores[i]->setVisible(false);
        }
    }
    for (size_t i = 0; i < sparklingRings.size(); ++i) {
        if (sparklingRings[i]) sparklingRings[i]->setVisible(false);
        if (sparklingRingCores[i]) {
            sparklingRingCores[i]->stopAllActions();
            sparklingRingCores[i]->setVisible(false);
        }
    }
}

// --- dots -------------------------------------------------------------------------------

void BubbleLayer::createAimDots(BubbleType kind) {
    int picture = BubbleKinds::isPlainColour(kind) ? kind : 2;
    aimDotColour = picture;
    std::string frame = kindFrame("bubble_point_%d.png", picture);
    for (auto* dots : {&aimDots, &aimDotsLeft, &aimDotsRight}) {
        for (eng::Sprite*& dot : *dots) {
            dot = eng::Sprite::create();
            setFrame(dot, frame);
            dot->setScale(0.8f);
            dot->setVisible(false);
            addChild(dot);
        }
    }
}

void BubbleLayer::updateLine(BubbleType kind, bool grayInBoosterModes) {
    std::string frame;
    if (BubbleKinds::isPlainColour(kind)) {
        frame = kindFrame(superSightOn ? "bubble_point_light_%d.png" : "bubble_point_%d.png", kind);
        aimDotColour = kind;
    } else {
        // A special kind in the cannon draws the plain dot, with the sight booster too.
        frame = kindFrame(superSightOn ? "bubble_point_light_%d.png" : "bubble_point_%d.png", 2);
        aimDotColour = 2;
    }
    // Gray overrides the colour picture, but aimDotColour keeps the colour, since trailingMove and
    // startTrailParticle choose by it later. The arrow of the host is told the same result.
    bool gray = isLanternLoaded() || colourModeOn || (grayInBoosterModes && isBoosterArmed());
    if (gray) frame = superSightOn ? "bubble_point_gray_light.png" : "bubble_point_gray.png";
    for (auto* dots : {&aimDots, &aimDotsLeft, &aimDotsRight}) {
        for (eng::Sprite* dot : *dots) setFrame(dot, frame);
    }
    if (BoardSceneHost* host = sceneHost()) host->updateAimArrow(kind, gray);
}

bool BubbleLayer::isLanternLoaded() const {
    return redLanternLoaded || greenLanternLoaded || yellowLanternLoaded || blueLanternLoaded || loadedLanternCount > 0;
}

void BubbleLayer::setLineHide() {
    for (auto* dots : {&aimDots, &aimDotsLeft, &aimDotsRight}) {
        for (eng::Sprite* dot : *dots) {
            if (dot) dot->setVisible(false);
        }
    }
    if (bounceMarker) bounceMarker->setVisible(false);
    if (landingMarker) landingMarker->setVisible(false);
}

// Unlike setLineHide this also stops the march; otherwise a pending Show step or a restart would
// bring dots back after they were hidden.
void BubbleLayer::hideLine() {
    for (auto* dots : {&aimDots, &aimDotsLeft, &aimDotsRight}) {
        for (eng::Sprite* dot : *dots) {
            if (dot) dot->stopAllActions();
        }
    }
    setLineHide();
}

namespace {
// The dots of one line slide forward by one spacing in 0.6 s; dot 0 restarts the round.
void marchDots(std::array<eng::Sprite*, BubbleLayer::kAimDots>& dots, const std::array<eng::Vec2, BubbleLayer::kAimDots>& points,
               int n, std::function<void(eng::Node*)> restart) {
    // Dot i moves to point i + 1, so the highest point read is n; n must stay below the array
    // size, and zero means there is nothing to march.
    if (n <= 0 || n >= BubbleLayer::kAimDots) return;
    for (int i = 0; i < n; ++i) {
        eng::Sprite* dot = dots[static_cast<size_t>(i)];
        if (!dot) continue;
        dot->stopAllActions();
        eng::FiniteTimeAction* move = eng::MoveTo::create(kDotMoveSeconds, points[static_cast<size_t>(i + 1)]);
        if (i == 0) {
            // The tag carries the count n to the restart function, which gets only the node.
            // Changing this dot's tag elsewhere would break the loop.
            dot->setTag(n);
            dot->runAction(eng::Sequence::create({move, eng::CallFuncN::create(restart)}));
        } else if (i >= n - 2) {
            dot->runAction(eng::Sequence::create({eng::Show::create(), move, eng::Hide::create()}));
        } else {
            dot->runAction(move);
        }
    }
}

void replaceDots(std::array<eng::Sprite*, BubbleLayer::kAimDots>& dots, const std::array<eng::Vec2, BubbleLayer::kAimDots>& points,
                 int n) {
    for (int i = 0; i < n && i < BubbleLayer::kAimDots; ++i) {
        if (dots[static_cast<size_t>(i)]) dots[static_cast<size_t>(i)]->setPosition(points[static_cast<size_t>(i)]);
    }
}
}  // namespace

// The callback of dot 0 leads to restartLineMoveAni, which puts the dots back and calls this
// again. The round goes on until dot 0's actions are stopped.
void BubbleLayer::lineMoveAni(int n) {
    marchDots(aimDots, aimDotPoints, n, [this](eng::Node* node) { restartLineMoveAni(node); });
}

void BubbleLayer::leftLineMoveAni(int n) {
    marchDots(aimDotsLeft, aimDotPointsLeft, n, [this](eng::Node* node) { restartLeftLineMoveAni(node); });
}

void BubbleLayer::rightLineMoveAni(int n) {
    marchDots(aimDotsRight, aimDotPointsRight, n, [this](eng::Node* node) { restartRightLineMoveAni(node); });
}

void BubbleLayer::restartLineMoveAni(eng::Node* node) {
    // A null node gives a count of zero, for which marchDots does nothing, and the loop ends.
    int n = node ? node->getTag() : 0;
    replaceDots(aimDots, aimDotPoints, n);
    lineMoveAni(n);
}

void BubbleLayer::restartLeftLineMoveAni(eng::Node* node) {
    int n = node ? node->getTag() : 0;
    replaceDots(aimDotsLeft, aimDotPointsLeft, n);
    leftLineMoveAni(n);
}

void BubbleLayer::restartRightLineMoveAni(eng::Node* node) {
    int n = node ? node->getTag() : 0;
    replaceDots(aimDotsRight, aimDotPointsRight, n);
    rightLineMoveAni(n);
}

// --- trail and cannon -------------------------------------------------------------------

void BubbleLayer::trailingMove() {
    if (isBoosterArmed() || !shotTrail) return;
    bool gray = isLanternLoaded() || colourModeOn;
    const char* picture = "bubble_trailing_red.png";
    switch (aimDotColour) {
        case 1: picture = "bubble_trailing_blue.png"; break;
        case 3: picture = "bubble_trailing_yellow.png"; break;
        case 4: picture = "bubble_trailing_green.png"; break;
        case 70: picture = "bubble_trailing_purple.png"; break;
        case 71: picture = "bubble_trailing__blue_2.png"; break;
        default: break;
    }
    if (gray) picture = "bubble_trailing_gray.png";
    setFrame(shotTrailSprite, picture);
    shotTrail->setPosition(kCannon);
    shotTrail->runAction(eng::Sequence::create({eng::Hide::create(), eng::DelayTime::create(0.25f), eng::Show::create()}));

    const eng::Vec2 e = aimEndPoint, b1 = firstBouncePoint, b2 = secondBouncePoint;
    float t1 = 0, t2 = 0, t3 = 0;
    std::vector<eng::FiniteTimeAction*> legs;
    // A zero point means that bounce did not happen, so the path has one, two or three legs.
    if (b1 == eng::Vec2::ZERO) {
        t2 = e.length() * 0.0004f;
        t3 = e.length() * 0.0004f;
        legs.push_back(eng::MoveTo::create(t2, e));
    } else if (b2 == eng::Vec2::ZERO) {
        t1 = kCannon.distance(b1) * 0.0004f;
        t2 = b1.distance(e) * 0.0007f;
        t3 = e.length() * 0.0004f;
        legs = {eng::MoveTo::create(t1, b1), eng::MoveTo::create(t2, e)};
    } else {
        // Leg times are distance times seconds per unit, slower after a bounce: 500 units to the
        // first wall take 0.2 s, and 600 units onward take 0.42 s.
        t1 = kCannon.distance(b1) * 0.0004f;
        t2 = b1.distance(b2) * 0.0007f;
        t3 = b2.distance(e) * 0.0007f;
        legs = {eng::MoveTo::create(t1, b1), eng::MoveTo::create(t2, b2), eng::MoveTo::create(t3, e)};
    }
    // The extra 0.3 s covers the 0.25 s the particle waits before it shows.
    startTrailParticle(legs, t1 + t2 + t3 + 0.3f, gray);
    if (shotTrailSprite) {
        shotTrailSprite->setRotation(0);
        shotTrailSprite->setPosition(30, 30);
    }
}

// The coloured particle that follows the shot's path, in the colour of the loaded lantern.
void BubbleLayer::startTrailParticle(const std::vector<eng::FiniteTimeAction*>& legs, float seconds, bool gray) {
    // A later line wins when several lanterns are loaded, so blue beats yellow, green and red. The
    // result stays in aimDotColour after the call; the trail picture was chosen before it and is
    // not affected.
    if (redLanternLoaded) aimDotColour = 2;
    if (greenLanternLoaded) aimDotColour = 4;
    if (yellowLanternLoaded) aimDotColour = 3;
    if (blueLanternLoaded) aimDotColour = 1;
    const char* plist = "eh_ric_else.plist";
    switch (aimDotColour) {
        case 1: plist = "eh_as_warn.plist"; break;
        case 3: plist = "eh_pol_export.plist"; break;
        case 4: plist = "eh_bes_energy.plist"; break;
        case 70: plist = "eh_pat_referential.plist"; break;
        case 71: plist = "eh_far_father.plist"; break;
        default: break;
    }
    if (gray) plist = "eh_med_song.plist";
    trailParticle = BoardNodes::particle(BoardNodes::readDictionary(plist));
    if (trailParticle) {
        trailParticle->setVisible(false);
        trailParticle->setPosition(kCannon);
        trailParticle->setDuration(seconds);
        trailParticle->setName(kAttemptNodeName);
        addChild(trailParticle, 1);
        // The same 0.25 s wait as for the trail picture keeps the two in step; hiding at the end
        // removes the particle from sight when it reaches the landing cell.
        std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(0.25f), eng::Show::create()};
        steps.insert(steps.end(), legs.begin(), legs.end());
        steps.push_back(eng::Hide::create());
        trailParticle->runAction(eng::Sequence::create(steps));
    }
}

void BubbleLayer::showYellowSideBubbles() {
    if (!yellowLanternLoaded) return;
    bool show = loadedLanternCount == 1 || loadedLanternCount == 2;
    for (Bubble* side : yellowShotBubbles) {
        if (side) side->setVisible(show);
    }
}

void BubbleLayer::resetShotTrail() {
    if (shotTrail) shotTrail->setPosition(kCannon);
    if (shotTrailSprite) {
        shotTrailSprite->setRotation(180);
        shotTrailSprite->setPosition(30, 30);
    }
}

// The loaded bubble and the trail share one angle, so the trail leaves in the direction the bubble
// faces.
void BubbleLayer::rotateCannonToward(const eng::Vec2& point) {
    float angle = aimAngle(point);
    if (readyBubble) readyBubble->setRotation(angle);
    if (shotTrail) shotTrail->setRotation(angle);
}
