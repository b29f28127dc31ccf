// The lantern boosters: loading a lantern into the cannon bubble with its mark, the yellow
// lantern's two extra bubbles, the parrot's four lanterns, the bomb, the grant particle, and
// the marks following the cannon bubble through a swap.
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BoardNodes.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/BubbleLayerListener.h"
#include "game/board/ShotConstants.h"

namespace {

// One lantern booster: the kind the cannon bubble takes and the mark it carries.
struct LanternLoad {
    BubbleType kind;
    BubbleType markKind;
    int markZ;
    BubbleType idleOf;  // the board lantern whose idle animation the mark plays
};

// Red, green, yellow, blue.
constexpr LanternLoad kLanternLoads[4] = {
    {106, 2, 102, 6},
    {107, 4, 100, 8},
    {108, 3, 101, 9},
    {109, 1, 103, 7},
};

}  // namespace

static bool& lanternFlag(BubbleLayer& layer, int colour) {
    switch (colour) {
        case 0: return layer.redLanternLoaded;
        case 1: return layer.greenLanternLoaded;
        case 2: return layer.yellowLanternLoaded;
        default: return layer.blueLanternLoaded;
    }
}

static Bubble*& lanternMark(BubbleLayer& layer, int colour) {
    switch (colour) {
        case 0: return layer.redLanternMark;
        case 1: return layer.greenLanternMark;
        case 2: return layer.yellowLanternMarks[0];
        default: return layer.blueLanternMark;
    }
}

Bubble* BubbleLayer::addLanternMark(Bubble* carrier, BubbleType markKind, int z, BubbleType idleOf, bool shown) {
    Bubble* mark = Bubble::initWithType(markKind);
    const eng::Size& size = carrier->getContentSize();
    mark->setPosition(size.width / 2, size.height / 2);
    mark->setVisible(shown);
    // Marks are told apart by their tag, which is their drawing order but for yellow on the
    // extra bubbles.
    int tag = markKind == 3 ? 101 : z;
    carrier->addChild(mark, z, tag);
    if (eng::Action* idle = Bubble::getEffectActionByType(idleOf)) mark->runAction(idle);
    return mark;
}

void BubbleLayer::loadLantern(int colour) {
    const LanternLoad& load = kLanternLoads[colour];
    if (colourModeOn) resetColorState();
    if (toolModeOn) resetToolState();
    if (!readyBubble) return;
    bool saves = (loadedLanternCount == 0 && !colourModeOn) || (colour == 0 && colourBubbleEveryShot);
    if (saves) {
        savedReadyType = readyBubble->getType();
        if (superSwapOn && waitBubbles[1]) waitBubbleTypes[1] = waitBubbles[1]->getType();
        if (waitBubbles[0]) waitBubbleTypes[0] = waitBubbles[0]->getType();
        savedReadyBubble = readyBubble;
    }
    setReadyBubbleType(load.kind);
    bool& flag = lanternFlag(*this, colour);
    bool firstPress = !flag;
    if (firstPress) {
        loadedLanternCount += 1;
        flag = true;
    }
    if (!skipMaskClear) clearBoardMask();
    if (colour == 2 && firstPress) makeYellowShotBubbles();
    updateLine(2, true);
    // A mark is valid while its lantern is loaded; a second press keeps the one mark.
    Bubble*& mark = lanternMark(*this, colour);
    if (firstPress) mark = addLanternMark(readyBubble, load.markKind, load.markZ, load.idleOf, true);
    else if (mark) mark->setVisible(true);
}

void BubbleLayer::makeYellowShotBubbles() {
    for (size_t i = 0; i < yellowShotBubbles.size(); ++i) {
        if (yellowShotBubbles[i]) continue;
        Bubble* side = Bubble::initWithType(108);
        side->setVisible(false);
        side->setPosition(ShotConstants::kCannon);
        side->setRowCol(eng::Vec2(-1, -1));
        addChild(side, 1);
        yellowShotBubbles[i] = side;
        yellowLanternMarks[i + 1] = addLanternMark(side, 3, 100, 9, false);
        auto& extras = i == 0 ? extraLanternMarks2 : extraLanternMarks3;
        extras[0] = addLanternMark(side, 2, 102, 6, false);
        extras[1] = addLanternMark(side, 4, 100, 8, false);
        extras[2] = addLanternMark(side, 1, 103, 7, false);
    }
}

void BubbleLayer::onRedLantern() { loadLantern(0); }
void BubbleLayer::loadGreenLantern() { loadLantern(1); }
void BubbleLayer::loadYellowLantern() { loadLantern(2); }
void BubbleLayer::loadBlueLantern() { loadLantern(3); }

void BubbleLayer::pressLantern(int colour) {
    loadLantern(colour);
    lanternButtonUsed = true;
    notifyLanternUsed(true);
}

void BubbleLayer::onBtnRedLantern() { pressLantern(0); }
void BubbleLayer::onBtnGreenLantern() { pressLantern(1); }
void BubbleLayer::onBtnYellowLantern() { pressLantern(2); }
void BubbleLayer::onBtnBlueLantern() { pressLantern(3); }

void BubbleLayer::onBtnParrot() {
    if (lanternButtonUsed || !readyBubble) return;
    if (colourModeOn) resetColorState();
    else if (!toolModeOn) savedReadyType = readyBubble->getType();
    skipMaskClear = true;
    for (int colour = 0; colour < 4; ++colour) loadLantern(colour);
    clearBoardMask();
    skipMaskClear = false;
    toolModeOn = true;
}

void BubbleLayer::bombBubble() {
    if (!readyBubble) return;
    setReadyBubbleType(106);
    if (!redLanternLoaded) {
        redLanternLoaded = true;
        loadedLanternCount += 1;
        redLanternMark = nullptr;  // the bomb shows no mark
    }
}

void BubbleLayer::showLanternToolEffect(BubbleType kind) {
    const char* file = "eh_woo_hyperlink.plist";
    if (kind == 107) file = "eh_lin_argument.plist";
    else if (kind == 108) file = "eh_pol_yourself.plist";
    else if (kind == 109) file = "eh_tra_adverb.plist";
    eng::Node* particle = BoardNodes::asNode(BoardNodes::particle(BoardNodes::readDictionary(file)));
    if (!particle) return;
    particle->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    particle->setPosition(ShotConstants::kCannon);
    particle->setScale(1.4f);
    addChild(particle, 1);
}

void BubbleLayer::addLanternToolAni() {
    if (!readyBubble) return;
    for (int colour = 0; colour < 4; ++colour) {
        Bubble* mark = lanternMark(*this, colour);
        if (!lanternFlag(*this, colour) || !mark) continue;
        if (mark->getParent() != readyBubble) {
            eng::RefPtr<Bubble> keep(mark);
            mark->removeFromParent();
            readyBubble->addChild(mark, kLanternLoads[colour].markZ, kLanternLoads[colour].markZ);
        }
        mark->setVisible(true);
    }
}

// Marks leave the bubble that moves out of the cannon at once and ride hidden on the one that
// moves in, until it arrives.
void BubbleLayer::carryLanternMarksTo(Bubble* arriving) {
    if (!arriving) return;
    for (int colour = 0; colour < 4; ++colour) {
        Bubble* mark = lanternMark(*this, colour);
        if (!lanternFlag(*this, colour) || !mark) continue;
        eng::RefPtr<Bubble> keep(mark);
        mark->removeFromParent();
        arriving->addChild(mark, kLanternLoads[colour].markZ, kLanternLoads[colour].markZ);
        mark->setVisible(false);
    }
}

void BubbleLayer::notifyLanternBarData(BubbleType colour, bool animate) {
    if (listener) listener->onLanternBarData(colour, animate);
}

void BubbleLayer::notifyLanternUsed(bool used) {
    if (listener) listener->onLanternUsed(used);
}
