// Bubbles that react to what pops around them: glass breaks beside a landing, a diamond takes
// the colour of the group popping next to it, a death group bursts and loses the level, dark
// powers empty the booster bar's lantern charges. Also the smoke left where death went off.
#include <cmath>
#include <vector>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/board/BoardNodes.h"
#include "game/board/BoardPictures.h"
#include "game/board/BoardSceneHost.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/AnimationFactory.h"
#include "game/common/Sound.h"

namespace {
// Straight-line distance in grid steps, used to delay effects: cells 3 rows and 4 columns apart
// give 5.
float cellDistance(int r1, int c1, int r2, int c2) {
    float dr = static_cast<float>(r1 - r2), dc = static_cast<float>(c1 - c2);
    return std::sqrt(dr * dr + dc * dc);
}


// The parity of the bubble in a cell, or of the row when the cell is empty.
bool parityAt(const BubbleLayer& board, int row, int column) {
    const Bubble* bubble = board.bubbleAt(row, column);
    return bubble ? bubble->getFlag() : !board.isShiftedRow(row);
}
}  // namespace

// A kind without a name or a loaded frame keeps the picture the bubble already shows; its type is
// not touched here.
void BubbleLayer::showKindPicture(Bubble* bubble, BubbleType kind) {
    std::string name = Bubble::getFrameNameByType(kind);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!name.empty() && frames->hasSpriteFrame(name)) bubble->setSpriteFrame(frames->getSpriteFrameByName(name));
}

// Takes ownership of the record and deletes it, so it must come from new and the caller must not
// use it again. The row and column are copied out first, and the bubble is looked up now because
// the cell may have emptied since the record was made.
void BubbleLayer::changeToGlassBubble(eng::Node* node, CellActionData* record) {
    (void)node;
    if (!record) return;
    int row = record->row, column = record->column;
    delete record;
    Bubble* bubble = bubbleAt(row, column);
    if (!bubble) return;
    BubbleType kind = bubble->getType();
    // Tested on the old type, before it becomes glass: the countdown's child pictures would
    // otherwise stay on top of the new one.
    if (BubbleKinds::isCountdown(kind)) {
        for (int tag : {static_cast<int>(kind), 131, 132}) {
            if (eng::Node* child = bubble->getChildByTag(tag)) child->setVisible(false);
        }
    }
    bubble->setType(BubbleKinds::kGlass);
    bubble->setVisible(true);
    showKindPicture(bubble, BubbleKinds::kGlass);
}

// Breaks the glass directly around the cell and does not spread to glass beyond it. The bubble
// hides and its cell empties at once, while the cell effect follows after 0.2 seconds.
void BubbleLayer::breakNeighbourGlass(int row, int column, bool parity) {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        Bubble* glass = board[around[i].row][around[i].column];
        if (!glass || glass->getType() != BubbleKinds::kGlass) continue;
        runBoardEachAni(around[i].row, around[i].column, 0.2f, false, eng::Vec2::ZERO, false);
        glass->setVisible(false);
        board[around[i].row][around[i].column] = nullptr;
    }
}

namespace {
// Takes the parity of the centre cell and inverts it for the neighbour lookup, as the other
// searches here do. The centre's own kind is not tested.
bool nextToKind(const BubbleLayer& board, int row, int column, bool parity, BubbleType kind) {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    for (int i = 0; i < n; ++i) {
        const Bubble* bubble = board.board[around[i].row][around[i].column];
        if (bubble && bubble->getType() == kind) return true;
    }
    return false;
}
}  // namespace

bool BubbleLayer::isNextToGlassBubble(int row, int column, bool parity) const {
    return nextToKind(*this, row, column, parity, BubbleKinds::kGlass);
}

bool BubbleLayer::isNextToDeathBubble(int row, int column, bool parity) const {
    return nextToKind(*this, row, column, parity, BubbleKinds::kDeath);
}

bool BubbleLayer::isNextToDarkPowers(int row, int column, bool parity) const {
    return nextToKind(*this, row, column, parity, BubbleKinds::kDarkPowers);
}

void BubbleLayer::changeNeighbourDiamonds(int originRow, int originColumn, int row, int column, BubbleType colour) {
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parityAt(*this, row, column), around);
    const Bubble* origin = bubbleAt(originRow, originColumn);
    // Read once from the cell where the pop began. If that cell is already empty, the diamonds are
    // recoloured rather than removed.
    bool byColourBubble = origin && origin->getType() == BubbleKinds::kColourBubble;
    for (int i = 0; i < n; ++i) {
        int nr = around[i].row, nc = around[i].column;
        Bubble* diamond = board[nr][nc];
        // The diamond flag marks a change already under way. The type stays kDiamond until the
        // delay ends, so without the flag a second popping neighbour would start another change.
        if (!diamond || diamond->getIsDiamond() || diamond->getType() != BubbleKinds::kDiamond) continue;
        // Diamonds react outward from the origin at 0.05 seconds a cell: 4 cells away in the same
        // row gives 0.2, and the cell effect follows at 0.3.
        float delay = 0.05f * cellDistance(originRow, originColumn, nr, nc);
        runBoardEachAni(nr, nc, delay + 0.1f, false, eng::Vec2::ZERO, false);
        if (byColourBubble) {
            bubbleAction(diamond, delay, false, false);
            board[nr][nc] = nullptr;
        } else {
            diamond->setIsDiamond(true);
            runDiamondChange(nr, nc, colour, delay);
        }
    }
}

// Starts the ice effect, then after the delay shows the shatter burst and gives the diamond its
// new colour. The burst comes first and takes its place from the diamond at that moment.
void BubbleLayer::runDiamondChange(int row, int column, BubbleType colour, float delay) {
    Bubble* diamond = bubbleAt(row, column);
    if (!diamond) return;
    runCellEffectAni(row, column, delay, "game_ice", 23, 0.05f);
    diamond->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::CallFuncN::create([this](eng::Node* node) { showJewelParticle(node); }),
        eng::CallFunc::create([this, diamond, row, column, colour] {
            // A diamond that left its cell meanwhile keeps what it was.
            if (bubbleAt(row, column) == diamond) finishDiamondChange(diamond, colour);
        }),
    }));
}

void BubbleLayer::finishDiamondChange(Bubble* bubble, BubbleType colour) {
    if (!bubble) return;
    // Shown again in case an effect has hidden it, then typed and pictured as an ordinary bubble
    // of the popping colour.
    bubble->setVisible(true);
    bubble->setType(colour);
    showKindPicture(bubble, colour);
}

void BubbleLayer::showJewelParticle(eng::Node* node) {
    if (!node) return;
    playEffect("dh_cak_chopstick_shatter");
    addParticleBurst(getJewelPlist(), node->getPosition());
}

// Marks the whole connected group of death bubbles and removes none; burstMarkedDeathBubbles does
// that afterwards. If the starting cell holds no unmarked death bubble, nothing is marked.
void BubbleLayer::markDeathGroup(int row, int column, bool parity) {
    (void)parity;  // each bubble's own parity leads the flood on
    std::vector<GridCell> pending{{row, column}};
    while (!pending.empty()) {
        GridCell cell = pending.back();
        pending.pop_back();
        Bubble* bubble = bubbleAt(cell.row, cell.column);
        // The mark doubles as the visited test. Cells can be pushed more than once by different
        // neighbours, and skipping marked ones is what lets the loop end.
        if (!bubble || bubble->getType() != BubbleKinds::kDeath || bubble->getIsDeath()) continue;
        bubble->setIsDeath(true);
        GridCell around[6];
        int n = BoardGeometry::neighbours(cell.row, cell.column, !bubble->getFlag(), around);
        // Pushed in reverse, so the first neighbour is the next one taken from the back of the
        // list.
        for (int i = n - 1; i >= 0; --i) pending.push_back(around[i]);
    }
}

// Searches the whole grid for marks, so markDeathGroup must have run before. The given cell only
// sets the timing: a bubble 5 cells from it bursts after 0.4 seconds.
void BubbleLayer::burstMarkedDeathBubbles(int row, int column, bool flag) {
    (void)flag;
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            Bubble* bubble = board[i][j];
            if (!bubble || !bubble->getIsDeath()) continue;
            bubble->setType(0);
            bubbleAction(bubble, 0.08f * cellDistance(row, column, i, j), false, false);
            // The cell empties now although the burst may be delayed, so the board stops counting
            // the bubble before it is seen to go.
            board[i][j] = nullptr;
        }
    }
}

// Marks this single cell without spreading or checking the type, so the caller chooses what
// removeDarkPowersBubbles will take.
void BubbleLayer::markDarkPowers(int row, int column, bool flag) {
    (void)flag;
    if (Bubble* bubble = bubbleAt(row, column)) bubble->setIsDarkPowers(true);
}

// Removes the marked bubbles wherever they are on the grid, so markDarkPowers must come first,
// then clears the lantern charges through the scene host.
void BubbleLayer::removeDarkPowersBubbles(int row, int column, bool flag) {
    (void)row, (void)column, (void)flag;
    for (int i = 0; i <= getLastGridRow(); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            Bubble* bubble = board[i][j];
            if (!bubble || !bubble->getIsDarkPowers()) continue;
            bubble->setType(0);
            if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary("eh_fax_she.plist")))) {
                burst->setPosition(getPointByRowCol(i, j));
                addChild(burst, 100);
            }
            bubble->setIsDarkPowers(false);
            // The cell is free at once, so nothing later in this landing meets the spent
            // bubble; the bubble itself hides on the next step.
            board[i][j] = nullptr;
            bubble->runAction(eng::Sequence::create({eng::Hide::create()}));
        }
    }
    // The charges are cleared once for as long as this flag stays set; later calls still remove
    // marked bubbles but leave the booster bar alone.
    if (darkPowersChargesCleared) return;
    darkPowersChargesCleared = true;
    if (BoardSceneHost* host = sceneHost()) host->clearLanternCharges();
}

// Starts smoke that is meant to last until stopSmokeParticles ends it. The list holds a reference
// to the system, so it can still be reached then; a particle that could not be made is not added.
void BubbleLayer::startSmokeParticle(const eng::Vec2& point) {
    eng::ParticleSystem* smoke = BoardNodes::particle(BoardNodes::readDictionary("eh_sto_global.plist"));
    if (!smoke) return;
    smoke->setDuration(-1);
    smoke->setPosition(point);
    addChild(smoke, 100);
    smokeParticles.emplace_back(smoke);
}

// Cutting the duration short stops new smoke while what is already in the air can fade, which
// removing the nodes would not allow. Clearing the list then drops the references held here.
void BubbleLayer::stopSmokeParticles() {
    for (const eng::RefPtr<eng::ParticleSystem>& smoke : smokeParticles) smoke->setDuration(0.01f);
    smokeParticles.clear();
}
