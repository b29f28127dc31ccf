// Smoke bubbles: a cloud of drifting puffs over a cell that shows and hides once per shot and
// bursts when something reaches it.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/core/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/SmokePuffs.h"

namespace {
constexpr int kCoverTag = 100;
// Shares its number with the cover tag without a clash, because a burst is a child of the board
// and a cover is a child of a bubble.
constexpr int kBurstTag = 100;

// A frame missing from the cache leaves the sprite without a picture instead of returning null, so
// callers can position and animate it unchecked.
eng::Sprite* framedSprite(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::create();
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (cache->hasSpriteFrame(frame)) sprite->setSpriteFrame(cache->getSpriteFrameByName(frame));
    return sprite;
}

// The cover with its puffs; the puffs of one cover start drifting after one shared delay.
eng::Sprite* buildCover(Bubble* bubble, std::span<const SmokePuff> puffs) {
    eng::Sprite* cover = framedSprite("bubble_empty.png");
    cover->setPosition(30, 30);
    bubble->addChild(cover, 100, kCoverTag);
    // The cover waits small for 0.7 s and then grows for 0.3 s, reaching full size one second
    // after it is built.
    cover->setScale(0.3f);
    cover->stopAllActions();
    cover->runAction(eng::Sequence::create({eng::DelayTime::create(0.7f), eng::ScaleTo::create(0.3f, 1.0f)}));
    // Gives 0, 0.1 or 0.2 s, so that covers built together do not all drift in step.
    float delay = static_cast<float>(std::rand() % 3) / 10;
    for (const SmokePuff& p : puffs) {
        eng::Sprite* puff = framedSprite("smokeBubbleSmoke.png");
        puff->setTag(p.tag);
        cover->addChild(puff);
        puff->setPosition(p.position);
        puff->setRotation(p.rotation);
        // The two moves cancel out, so a puff returns to its start each round and never wanders
        // off. The delay sits inside the repeated sequence, which makes a round last 1.6 to 1.8 s.
        puff->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::DelayTime::create(delay),
            eng::MoveBy::create(0.8f, p.drift),
            eng::MoveBy::create(0.8f, -p.drift),
        })));
    }
    return cover;
}

// A bubble of hiddenKind still gets its full cover, only invisible and one z step lower, so that
// toggling can later find it by tag and show it.
void placeCover(Bubble* bubble, std::span<const SmokePuff> puffs, BubbleType hiddenKind) {
    eng::Sprite* cover = buildCover(bubble, puffs);
    bubble->setLocalZOrder(100);
    if (bubble->getType() == hiddenKind) {
        cover->setVisible(false);
        bubble->setLocalZOrder(99);
    }
}
}  // namespace

void BubbleLayer::createSmokeCoverNineteen(Bubble* bubble) {
    if (bubble) placeCover(bubble, SmokePuffs::kLarge, 74);
}

void BubbleLayer::createSmokeCoverSeven(Bubble* bubble) {
    if (bubble) placeCover(bubble, SmokePuffs::kSmall, 78);
}

// Only sets the mark; the bubble stays in its cell until clearSmokeBubbles sweeps the board.
void BubbleLayer::markSmokeHit(int row, int column, bool parity) {
    (void)parity;
    if (Bubble* bubble = bubbleAt(row, column)) bubble->setIsSmoke(true);
}

bool BubbleLayer::hasSmokeNeighbour(int row, int column, bool parity) const {
    if (!BoardGeometry::isInside(row, column)) return false;
    GridCell cells[6];
    // neighbours() takes the opposite parity sense to this method, hence the negation. Its cells
    // index the board directly, so they have to lie inside the grid.
    int n = BoardGeometry::neighbours(row, column, !parity, cells);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board[cells[i].row][cells[i].column];
        if (bubble && BubbleKinds::isSmoke(bubble->getType())) return true;
    }
    return false;
}

// Every marked smoke bubble goes, wherever the call comes from: a burst of its own size plays
// over the cell and the cell empties after the usual removal.
void BubbleLayer::clearSmokeBubbles(int row, int column, bool parity) {
    (void)row, (void)column, (void)parity;
    for (int r = 0; r <= getLastGridRow(); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Bubble* smoke = board[r][c];
            // The delete mark keeps a bubble that is already leaving from bursting a second time
            // if another sweep comes before its cell is emptied.
            if (!smoke || !smoke->getIsSmoke() || smoke->getIsSmokeDelete()) continue;
            smoke->setIsSmokeDelete(true);
            // The size has to be read now, because the type is set to 0 further down.
            bool large = BubbleKinds::isLargeSmoke(smoke->getType());
            // The burst is a type 0 bubble that never enters the grid; it only carries a copy of
            // the cover, so the effect can outlive the smoke bubble.
            Bubble* burst = Bubble::initWithType(0);
            if (burst) {
                burst->setPosition(smoke->getPosition());
                burst->setName(kAttemptNodeName);
                addChild(burst, 1, kBurstTag);
                eng::Sprite* cover = buildCover(burst, large ? std::span<const SmokePuff>(SmokePuffs::kLarge)
                                                             : std::span<const SmokePuff>(SmokePuffs::kSmall));
                // buildCover leaves the cover small with a delayed growth running; both are
                // overridden so that the burst starts at full size and swells at once.
                cover->setVisible(true);
                cover->setScale(1.0f);
                cover->stopAllActions();
                cover->runAction(eng::Sequence::create({eng::ScaleTo::create(0.5f, 1.2f), eng::Hide::create()}));
                for (eng::Node* puff : cover->getChildren()) {
                    // Without this the endless drift would go on moving the puff while it fades.
                    puff->stopAllActions();
                    puff->runAction(eng::Sequence::create({eng::FadeOut::create(0.5f), eng::Hide::create()}));
                }
                // The 0.5 s wait matches the swell and the fade, so the carrier goes only when
                // both are done.
                burst->runAction(eng::Sequence::create({
                    eng::DelayTime::create(0.5f),
                    eng::CallFunc::create([burst] { burst->removeAllChildrenWithCleanup(true); }),
                    eng::RemoveSelf::create(),
                }));
            }
            runBoardEachAni(r, c, 0.1f, false, getZeroOffset(), false);
            smoke->setType(0);
            // Only this bubble's cell: something may have landed there since.
            smoke->runAction(eng::CallFunc::create([this, smoke, r, c] {
                smoke->setVisible(false);
                if (board[r][c] == smoke) board[r][c] = nullptr;
            }));
        }
    }
}

// Returns true only if a cover was really switched. The indices are not checked, so the caller
// must stay inside the grid.
bool BubbleLayer::toggleSmokeCoverAt(int row, int column) {
    Bubble* bubble = board[row][column];
    if (!bubble || !BubbleKinds::isSmoke(bubble->getType()) || bubble->getIsSmokeDelete()) return false;
    eng::Node* cover = bubble->getChildByTag(kCoverTag);
    if (!cover) return false;
    // The cover counts as visible until its 0.3 s shrink ends with Hide, so the next toggle should
    // come after that.
    if (cover->isVisible()) {
        bubble->setLocalZOrder(99);
        cover->setScale(1.0f);
        cover->stopAllActions();
        cover->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3f, 0.3f), eng::Hide::create()}));
        for (eng::Node* puff : cover->getChildren())
            puff->runAction(eng::Sequence::create({eng::FadeOut::create(0.3f), eng::Hide::create()}));
    } else {
        bubble->setLocalZOrder(100);
        cover->setScale(0);
        cover->stopAllActions();
        cover->setVisible(true);
        cover->runAction(eng::ScaleTo::create(0.3f, 1.0f));
        // Hiding left each puff faded out and invisible, so it needs Show before the fade-in. The
        // cover alone had its actions stopped; the puffs keep drifting.
        for (eng::Node* puff : cover->getChildren())
            puff->runAction(eng::Sequence::create({eng::Show::create(), eng::FadeIn::create(0.3f)}));
    }
    return true;
}

void BubbleLayer::toggleSmokeCovers() {
    // In the loop the toggle call stands before "|| any"; the other way round, short-circuiting
    // would skip every cell after the first success.
    bool any = false;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) any = toggleSmokeCoverAt(row, column) || any;
    // 0.4 s outlasts the 0.3 s animations, and max keeps a longer wait that is already set.
    if (any) stateToggleWait = std::max(stateToggleWait, 0.4f);
}
