// Gift bags: a bag next to a pop (or reached by an effect) opens and turns into a board
// lantern, a tool bubble or an add-shots bubble, by the daily rule or the level's outcomes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Visibility.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/kinds/GiftBagOutcomes.h"
#include "game/common/AnimationFactory.h"

namespace {

// The tool colour each level value of the lantern fill makes available, in entry order.
constexpr BubbleType kToolColours[4] = {2, 1, 4, 3};
constexpr BubbleType kDailyLanterns[4] = {6, 9, 8, 7};
}  // namespace

// Opens the unopened bags around one popped cell. The origin is where the pop began and serves
// only to time the effect; the row and column name the cell whose neighbours are searched. An
// empty cell has no flag to read, so its parity comes from the row.
bool BubbleLayer::openNeighbourGiftBags(int originRow, int originColumn, int row, int column) {
    const Bubble* centre = bubbleAt(row, column);
    bool parity = centre ? centre->getFlag() : !isShiftedRow(row);
    GridCell around[6];
    int n = BoardGeometry::neighbours(row, column, !parity, around);
    bool opened = false;
    for (int i = 0; i < n; ++i) {
        int nr = around[i].row, nc = around[i].column;
        Bubble* bag = board[nr][nc];
        // openGiftBag sets this flag at once, while the type changes much later, so a bag touched
        // by two pops is opened by the first.
        if (!bag || bag->getGiftBag() || !BubbleKinds::isGiftBag(bag->getType())) continue;
        float dr = static_cast<float>(originRow - nr), dc = static_cast<float>(originColumn - nc);
        // Bags open in a wave outward from the origin: one 3 rows and 4 columns away is 5 cells
        // off and waits 0.25 seconds, with its cell effect at 0.35.
        float delay = 0.05f * std::sqrt(dr * dr + dc * dc);
        runBoardEachAni(nr, nc, delay + 0.1f, false, eng::Vec2::ZERO, false);
        openGiftBag(nr, nc, delay);
        opened = true;
    }
    return opened;
}

void BubbleLayer::openGiftBag(int row, int column, float delay) {
    Bubble* bag = bubbleAt(row, column);
    if (!bag) return;
    bag->setGiftBag(true);
    // The bag waits, plays its opening, hides under a particle burst and half a second later shows
    // again as what it rolled.
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(delay), framesOrWait("giftBagAni", 8, 0.13f)};
    steps.push_back(eng::Hide::create());
    // Each step acts only while the cell still holds this bag: one that fell or went is done.
    steps.push_back(eng::CallFunc::create([this, bag, row, column] {
        Bubble* now = bubbleAt(row, column);
        if (now != bag) return;
        if (eng::Node* burst = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary("eh_fru_driver.plist")))) {
            burst->setPosition(now->getPosition());
            addChild(burst, 100);
        }
    }));
    steps.push_back(eng::DelayTime::create(0.5f));
    steps.push_back(eng::CallFunc::create([this, bag, row, column] {
        Bubble* now = bubbleAt(row, column);
        if (now != bag) return;
        now->setVisible(true);
        // Must come before the roll, because changeGiftToKind may start an idle action on this
        // same bubble, which would be stopped too.
        now->stopAllActions();
        rollGiftBag(now);
    }));
    bag->runAction(eng::Sequence::create(steps));
}

// More than a query: a match also sets giftBagHit, while a miss leaves that flag as it was.
bool BubbleLayer::isGiftBag(int row, int column) {
    const Bubble* bubble = bubbleAt(row, column);
    if (!bubble || !BubbleKinds::isGiftBag(bubble->getType())) return false;
    giftBagHit = true;
    return true;
}

// Picks evenly among the colours whose fill is above zero; the size of the fill does not matter.
// Fills of 0, 3, 0 and 1 leave colours 1 and 3. Zero means that no colour is available.
BubbleType BubbleLayer::pickToolColour() const {
    std::vector<BubbleType> colours;
    for (size_t i = 0; i < 4; ++i) {
        if (bombFill[i] > 0) colours.push_back(kToolColours[i]);
    }
    if (colours.empty()) return 0;
    return colours[static_cast<size_t>(std::rand()) % colours.size()];
}

void BubbleLayer::rollGiftBag(Bubble* bubble) {
    if (!bubble) return;
    BubbleType kind = bubble->getType();
    if (!BubbleKinds::isGiftBag(kind)) return;
    // Without a tool colour or a board colour the bag has nothing to become: it stays opened.
    auto toTool = [this, bubble](BubbleType colour) {
        if (colour == 0) colour = pickToolColour();
        if (colour != 0) changeGiftToToolBubble(bubble, colour);
    };
    auto toAddShots = [this, bubble] {
        if (boardTypeCount < 1) return;
        // At most the first six start colours take part: a count of 4 draws from indexes 0 to 3, a
        // count of 8 from 0 to 5. The check above keeps the remainder from dividing by zero.
        changeGiftToAddShots(bubble, startColours[static_cast<size_t>(std::rand() % std::min(boardTypeCount, 6))]);
    };
    if (isDaily) {
        // The daily rule gives lantern, tool and add-shots equal shares and does not look at the
        // level or the bag's kind.
        switch (std::rand() % 3) {
            case 0: changeGiftToKind(bubble, kDailyLanterns[std::rand() % 4]); break;
            case 1: toTool(0); break;
            default: toAddShots(); break;
        }
        return;
    }
    const std::vector<GiftBagOutcomes::Share>* shares = GiftBagOutcomes::sharesFor(level, kind);
    // A level and bag kind without shares leaves the bag as it is, still of its gift bag type.
    if (!shares) return;
    GiftBagOutcomes::Outcome outcome = GiftBagOutcomes::pick(*shares, [] { return std::rand(); });
    switch (outcome.kind) {
        case GiftBagOutcomes::Kind::Lantern: changeGiftToKind(bubble, outcome.value); break;
        case GiftBagOutcomes::Kind::Tool: toTool(outcome.value); break;
        case GiftBagOutcomes::Kind::AddShots: toAddShots(); break;
        case GiftBagOutcomes::Kind::Nothing: break;
    }
}

void BubbleLayer::changeGiftToKind(Bubble* bubble, BubbleType kind) {
    if (!bubble) return;
    bubble->setType(kind);
    showKindPicture(bubble, kind);
    // Not every kind has an idle action, so null is expected here.
    if (eng::Action* idle = Bubble::getEffectActionByType(kind)) bubble->runAction(idle);
}

// The tag serves twice, as the picture's tag on the bubble and as the bubble's subtype, so code
// that knows the subtype can find the picture with getChildByTag.
void BubbleLayer::addAttachmentPicture(Bubble* bubble, const char* frame, BubbleType tag) {
    eng::Size size = bubble->getContentSize();
    addPicture(bubble, frame, eng::Vec2(size.width / 2, size.height / 2), 1, tag);
    bubble->setSubType(tag);
}

void BubbleLayer::changeGiftToToolBubble(Bubble* bubble, BubbleType colour) {
    if (!bubble) return;
    bubble->setType(colour);
    showKindPicture(bubble, colour);
    // Added after the new frame is set, so the picture is centred by the size the bubble has now.
    addAttachmentPicture(bubble, "bubble_sub_tool.png", BubbleKinds::kToolAttachment);
}

void BubbleLayer::changeGiftToAddShots(Bubble* bubble, BubbleType colour) {
    if (!bubble) return;
    bubble->setType(colour);
    showKindPicture(bubble, colour);
    addAttachmentPicture(bubble, "addRemainingCount.png", BubbleKinds::kAddShots);
}
