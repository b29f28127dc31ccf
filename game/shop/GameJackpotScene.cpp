/*
 * Runs the jackpot board, a physics scene where a ball falls past pegs and moving parts into a
 * prize slot or the hole. A tap on the drop button schedules the release, which charges a free
 * drop or coins and turns the ball's gravity on. The drop then ends in one of three ways: a
 * contact inside a slot, the hole check in the per-frame update, or a time-out that refunds it.
 * The first two meet in one grant method that stores the prize before its panel animates, and the
 * ball reset ends every drop. The flags for pending release, running drop, latched hole and given
 * prize keep these paths apart, so a drop pays at most once.
 */
#include "game/shop/GameJackpotScene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/EaseCurveAction.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/ParticleFactory.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/map/MapGlobals.h"
#include "game/promo/SmallAdNode.h"
#include "game/shop/BonusDraw.h"
#include "game/shop/CoinCap.h"
#include "game/shop/CoinsData.h"
#include "game/shop/JackpotPrizes.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr const char* kClick = "dh_sax_worse";
constexpr const char* kFreeDropsKey = "dropFreeCount";
constexpr const char* kLivesKey = "jackpotLives";
// CoinsData reads gameType to decide whether its parent is a scene it may deliver to, so init
// stores this value before adoptServices attaches that layer.
constexpr int kJackpotGameType = 6;
constexpr int kStoreOrder = 11;
constexpr int kCoinsDataOrder = 11;
// Seconds between the tap and the release. releasePending_ covers this gap, because dropRunning_
// is not set until the ball is let go.
constexpr float kReleaseDelay = 0.3f;
const eng::Vec2 kBallHome(65, 78);
// The left end of the cup's run. startMovingParts adds 348 to x, so the cup travels between -111
// and 237.
const eng::Vec2 kCupStart(-111, -574.41f);
constexpr uint8_t kDimmed = 180;

namespace entry {
// These are indexes into the UI name table, resolved by getUiName. They are not node tags.
constexpr int top = 505;
constexpr int board = 506;
constexpr int back = 61;
constexpr int drop = 508;
constexpr int dropText = 509;
constexpr int labels = 510;
constexpr int paid = 511;
constexpr int free = 513;
constexpr int paidText = 516;
constexpr int freeText = 265;
constexpr int prizeGroup = 514;
constexpr int prizeLabel = 515;
constexpr int store = 518;
constexpr int storeButton = 25;
constexpr int coins = 27;
constexpr int cup = 521;
constexpr int spinner = 523;
constexpr int ball = 524;
constexpr int litPegs = 525;
constexpr int rotor = 526;
constexpr int rotorA = 527;
constexpr int rotorB = 528;
constexpr int bar = 530;
constexpr int block = 531;
constexpr int wallRight = 532;
constexpr int wallLeft = 533;
constexpr int floor = 534;
constexpr int coinSlotA = 535;
constexpr int coinSlotB = 537;
constexpr int slotCoins = 64;
constexpr int prizePanel = 539;
constexpr int prizePlace = 540;
constexpr int newBubble = 541;
constexpr int prizeClose = 542;
constexpr int rays = 572;
constexpr int pop = 264;
constexpr int title = 108;
}  // namespace entry

// Pegs take the tags from 1 to kPegs, so the fixed parts must stay above that range. handleContact
// plays the bump sound for tags 1 to kWallLeftTag (49), which leaves the cup (50) silent.
enum Tag { kBallTag = 0, kRotorATag = 43, kRotorBTag = 44, kSpinnerTag = 45, kBarTag = 46, kBlockTag = 47,
           kWallRightTag = 48, kWallLeftTag = 49, kCupTag = 50 };

// Searches the layout below root. A null root or a node of another type gives nullptr, so nested
// lookups can be chained and a missing parent simply passes through.
template <typename T = eng::Node>
T* child(eng::Node* root, int entry) {
    return root ? dynamic_cast<T*>(findLayoutChild(root, getUiName(entry))) : nullptr;
}

// A direct child by name-table entry; the board reuses some names further down.
eng::Node* own(eng::Node* parent, int entry) { return parent ? parent->getChildByName(getUiName(entry)) : nullptr; }

// This helper and the two below accept null, so a layout that lacks a node loses only that visual.
void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void tint(eng::Node* node, uint8_t grey) {
    if (node) node->setColor(eng::Color3B(grey, grey, grey));
}

void setNumber(eng::Text* label, int n) {
    if (label) label->setString(std::to_string(n));
}

// Read from the settings at each call, never cached. Until something is stored, the count is
// kFreeDropsAtFirst, so a new player has those drops without any write.
int freeDrops() { return getIntSetting(kFreeDropsKey, jackpot::kFreeDropsAtFirst); }

eng::PhysicsMaterial material(float restitution, float friction) {
    eng::PhysicsMaterial m;
    m.restitution = restitution;
    m.friction = friction;
    return m;
}

// A static body on the node, reporting its contacts, tagged like its node.
void attach(eng::Node* node, eng::PhysicsBody* body, int tag) {
    // The tag goes on the node as well as the body because handleContact identifies what was hit
    // by the node's tag.
    if (!node || !body) return;
    body->setDynamic(false);
    body->setContactTestBitmask(1);
    body->setTag(tag);
    node->setTag(tag);
    body->attachTo(node);
}

std::vector<eng::Vec2> points(std::initializer_list<eng::Vec2> list) { return std::vector<eng::Vec2>(list); }

// Built once and used for both rotor halves. The points are relative to the node that carries the
// body.
const std::vector<eng::Vec2>& rotorShape() {
    static const std::vector<eng::Vec2> p = points({{-16.26f, 32.14f}, {-10.85f, 31.14f}, {18.99f, 0.70f},
                                                    {19.99f, -2.30f}, {19.59f, -5.10f}, {-11.26f, -34.74f},
                                                    {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}});
    return p;
}

// Shared by both side walls. addBodies tells them apart by the offset it passes, 207 or -207 in x.
const std::vector<eng::Vec2>& wallShape() {
    static const std::vector<eng::Vec2> w = points({{212.58f, 160.65f}, {188.40f, 120.12f}, {205.47f, 83.5f},
                                                    {188.40f, 49.02f}, {205.47f, 12.40f}, {188.40f, -27.06f},
                                                    {205.47f, -60.83f}, {188.40f, -97.45f}, {207.0f, -133.71f}});
    return w;
}

// The nine panels share five outlines, paired from the outside in: panels 0 and 8 use shape 0,
// panels 3 and 5 use shape 3, and the middle panel 4 has shape 4 to itself. The panel must be 0 to
// 8, as nothing checks the index.
const std::vector<eng::Vec2>& floorShape(int panel) {
    static const std::vector<eng::Vec2> f[5] = {
        points({{2.8f, 191.82f}, {2.8f, 66.82f}, {44.5f, 1.82f}, {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}}),
        points({{3.22f, 158.5f}, {3.22f, 32.5f}, {44.22f, 0.5f}, {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}}),
        points({{2.63f, 141.27f}, {2.63f, 18.27f}, {43.63f, 1.27f}, {43.63f, 120.27f}, {47.0f, 125.27f}, {50.5f, 120.27f}}),
        points({{2.49f, 133.05f}, {2.0f, 12.04f}, {44.0f, 2.04f}, {44.0f, 122.04f}, {46.2f, 127.04f}, {48.5f, 122.04f}}),
        points({{0.94f, 204.29f}, {0.94f, -19.0f}, {42.94f, -19.0f}, {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}}),
    };
    static const int kShapeOf[9] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    return f[kShapeOf[panel]];
}

// Indexed like floorShape's panels. Paired panels have the same y and opposite x, for example
// -24.65 for panel 1 and 24.65 for panel 7. Change both of a pair together.
const eng::Vec2 kFloorOffsets[9] = {{-23.65f, -91.21f}, {-24.65f, -76.21f}, {-23.65f, -68.21f},
                                    {-23.65f, -65.21f}, {-22.62f, -134.04f}, {23.65f, -65.21f},
                                    {23.65f, -68.21f},  {24.65f, -76.21f},  {23.65f, -91.21f}};
}  // namespace

// The world is made first because the layer takes it as its init argument. If the layer cannot be
// made, the scene is returned empty.
eng::Scene* GameJackpotScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::PhysicsWorld* world = eng::PhysicsWorld::create(scene);
    if (world) {
        world->setGravity(eng::Vec2(0, kGravity));
    }
    if (GameJackpotScene* layer = eng::makeRef<GameJackpotScene>(world)) {
        scene->addChild(layer);
    }
    return scene;
}

// The listener is registered with the global dispatcher, so the layer takes it out again when it
// dies.
GameJackpotScene::~GameJackpotScene() {
    if (touchSwallower_) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchSwallower_.get());
}

// The order matters. findBoard sets top_ and board_, which the later steps search; addBodies finds
// cup_, which startMovingParts moves; and update is scheduled only when everything it touches has
// been looked up. Without the root layout init fails, while other missing nodes are mostly
// tolerated.
bool GameJackpotScene::init(eng::PhysicsWorld* world) {
    if (!Layer::init()) return false;
    world_ = world;
    gameType = kJackpotGameType;
    versions_ = getIntSetting("versions", 0);
    loadDialogSheets();
    root_ = createLayoutNode(getUiName(kLayoutEntry));
    if (!root_) return false;
    addChild(root_);
    timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
    if (timeline_) {
        root_->runAction(timeline_);
        // Loops frames 0 to 60 as the idle state. releaseBall freezes it for the drop and
        // resetBall starts it again.
        timeline_->gotoFrameAndPlay(0, 60, true);
    }
    findBoard();
    showDropLabels();
    // -1 means that no index has been chosen yet. The draw is taken modulo 30 and stored once, so
    // later visits keep the same value.
    if (getIntSetting("guestIndex", -1) == -1) setIntSetting("guestIndex", bonus_draw::next() % 30);
    addBodies();
    startMovingParts();
    findPrizePanel();
    addAnimations();
    listen();
    adoptServices();
    setUpRewardNotice();
    // One step of zero length before the schedule starts: purchase steps run at once, while the
    // hole check and the time-out do nothing because no drop is running.
    update(0);
    scheduleUpdate();
    updateLanguageTexts();
    return true;
}

void GameJackpotScene::findBoard() {
    top_ = child(root_, entry::top);
    board_ = child(top_, entry::board);
    backButton_ = child<eng::Widget>(top_, entry::back);
    onWidgetTouch(backButton_, this, &GameJackpotScene::onBtnBack);
    dropButton_ = child<eng::Widget>(board_, entry::drop);
    onWidgetTouch(dropButton_, this, &GameJackpotScene::onBtnDrop);
    tint(dropButton_, 255);
    dropText_ = child<eng::Text>(dropButton_, entry::dropText);
    eng::Node* store = child(top_, entry::store);
    onWidgetTouch(child<eng::Widget>(store, entry::storeButton), this, &GameJackpotScene::onBtnStore);
    coinsLabel_ = child<eng::Text>(store, entry::coins);
    setNumber(coinsLabel_, UserData::getInstance()->getGoldCount());
}

// Shows either the free group or the paid group, never both. chargeDrop and resetBall keep that up
// as the free count changes.
void GameJackpotScene::showDropLabels() {
    eng::Node* labels = child(board_, entry::labels);
    paidGroup_ = child(labels, entry::paid);
    freeGroup_ = child(labels, entry::free);
    setShown(paidGroup_, false);
    setShown(freeGroup_, false);
    // Both groups contain a text named "mub", so each is searched for under its own group. Here it
    // is the free count, and further down the price.
    freeCountLabel_ = dynamic_cast<eng::Text*>(findLayoutChild(freeGroup_, "mub"));
    setNumber(freeCountLabel_, freeDrops());
    setShown(freeDrops() >= 1 ? freeGroup_ : paidGroup_, true);
    setNumber(child<eng::Text>(child(board_, entry::prizeGroup), entry::prizeLabel), 10000);
    setNumber(dynamic_cast<eng::Text*>(findLayoutChild(paidGroup_, "mub")), jackpot::kDropPrice);
    paidText_ = child<eng::Text>(paidGroup_, entry::paidText);
    freeText_ = child<eng::Text>(freeGroup_, entry::freeText);
    for (int slot : {entry::coinSlotA, entry::coinSlotB}) {
        setNumber(child<eng::Text>(child(board_, slot), entry::slotCoins), jackpot::kCoinSlotCoins);
    }
}

void GameJackpotScene::addBodies() {
    // The cup and the board each have a child with the spinner name. Searching direct children
    // only keeps the cup's catching edge apart from the board's turning part.
    cup_ = own(board_, entry::cup);
    attach(own(cup_, entry::spinner),
           eng::PhysicsBody::createEdgeChain(points({{-23.97f, 27}, {-21, 15}, {-14, 7}, {0, 2}, {13, 7}, {20, 15}, {22.5f, 27}}),
                                             material(0, 0.6f), 2),
           kCupTag);
    ball_ = own(board_, entry::ball);
    if (ball_) {
        eng::PhysicsMaterial m = material(0.9f, 0.6f);
        m.density = 6;
        // The radius is 90% of half the image width, so a 40 wide ball would collide as a circle
        // of radius 18.
        if (eng::PhysicsBody* body = eng::PhysicsBody::createCircle(ball_->getContentSize().width * 0.5f * 0.9f, m)) {
            body->setMass(250);
            // Without gravity the ball hangs at its start position until releaseBall turns gravity
            // on.
            body->setGravityEnabled(false);
            body->setRotationEnabled(false);
            body->setContactTestBitmask(1);
            // Tag 0 lies outside the range that handleContact treats as pegs or parts.
            body->setTag(kBallTag);
            ball_->setTag(kBallTag);
            body->attachTo(ball_);
        }
    }
    eng::Node* dots = board_ ? board_->getChildByName("dot") : nullptr;
    eng::Node* lit = own(board_, entry::litPegs);
    // Each peg and its lit twin share the name dot_i in two different groups. Peg i carries tag i,
    // and both arrays hold it at i - 1, which is how a contact finds the picture to light.
    for (int i = 1; i <= kPegs; ++i) {
        const std::string name = "dot_" + std::to_string(i);
        eng::Node* peg = dots ? dots->getChildByName(name) : nullptr;
        pegs_[size_t(i - 1)] = peg;
        litPegs_[size_t(i - 1)] = lit ? lit->getChildByName(name) : nullptr;
        setShown(litPegs_[size_t(i - 1)], false);
        if (peg) {
            attach(peg, eng::PhysicsBody::createCircle(peg->getContentSize().width * 0.5f * 0.6f, material(0.8f, 0.6f)), i);
        }
    }
    eng::Node* rotor = own(board_, entry::rotor);
    // The bodies sit on the two halves, while the turning action runs on their parent, so both
    // halves swing together.
    attach(own(rotor, entry::rotorA), eng::PhysicsBody::createEdgePolygon(rotorShape(), material(0.8f, 0.6f), 2), kRotorATag);
    attach(own(rotor, entry::rotorB), eng::PhysicsBody::createEdgePolygon(rotorShape(), material(0.8f, 0.6f), 2), kRotorBTag);
    if (eng::Node* spinner = own(board_, entry::spinner)) {
        const eng::Size s = spinner->getContentSize();
        attach(spinner, eng::PhysicsBody::createEdgeBox(eng::Size(s.width * 0.9f, s.height * 0.9f), material(0.8f, 0.6f), 2),
               kSpinnerTag);
    }
    attach(own(board_, entry::bar),
           eng::PhysicsBody::createEdgeChain(points({{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-174, 21}}),
                                             material(0.8f, 0.6f), 2),
           kBarTag);
    if (eng::Node* block = own(board_, entry::block)) {
        attach(block, eng::PhysicsBody::createBox(block->getContentSize(), material(0.8f, 0.6f)), kBlockTag);
    }
    attach(own(board_, entry::wallRight),
           eng::PhysicsBody::createEdgeChain(wallShape(), material(0.8f, 0.6f), 2, eng::Vec2(207, 110)), kWallRightTag);
    attach(own(board_, entry::wallLeft),
           eng::PhysicsBody::createEdgeChain(wallShape(), material(0.8f, 0.6f), 2, eng::Vec2(-207, 110)), kWallLeftTag);
    // Panel names count from 1 and the shape tables from 0: panel_1 uses shape and offset 0. Both
    // tables have nine entries, so kSlots must not exceed nine.
    for (int i = 0; i < jackpot::kSlots; ++i) {
        eng::Node* panel = board_ ? board_->getChildByName("panel_" + std::to_string(i + 1)) : nullptr;
        eng::Node* floor = own(panel, entry::floor);
        if (!floor) continue;
        eng::PhysicsBody* body = eng::PhysicsBody::createEdgeChain(floorShape(i), material(0.8f, 0.5f), 2, kFloorOffsets[i]);
        if (!body) continue;
        body->setDynamic(false);
        body->setContactTestBitmask(1);
        // attach is not used here because it would overwrite the node's tag. The floor keeps the
        // tag from its layout, and the body copies it.
        body->setTag(floor->getTag());
        body->attachTo(floor);
    }
}

void GameJackpotScene::startMovingParts() {
    if (cup_) {
        cup_->setPosition(kCupStart);
        // 1.5 seconds each way, so the cup is back at its start every 3 seconds. The two moves
        // must cancel out or the cup would drift with each round.
        cup_->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(1.5f, eng::Vec2(348, 0)),
                                                                         eng::MoveBy::create(1.5f, eng::Vec2(-348, 0)))));
        // Gives the hole check a previous cup position before the first update has stored one.
        lastCupX_ = cup_->getPositionX();
    }
    if (eng::Node* rotor = own(board_, entry::rotor)) {
        // Half a turn forward and back, 3.5 seconds each, eased at both ends. The spinner below
        // makes two full turns each way in 4 seconds.
        rotor->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::EaseCubicInOut::create(eng::RotateBy::create(3.5f, 180)),
                                  eng::EaseCubicInOut::create(eng::RotateBy::create(3.5f, -180)))));
    }
    if (eng::Node* spinner = own(board_, entry::spinner)) {
        spinner->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::EaseSineInOut::create(eng::RotateBy::create(4, 720)),
                                  eng::EaseSineInOut::create(eng::RotateBy::create(4, -720)))));
    }
}

void GameJackpotScene::findPrizePanel() {
    prizePanel_ = child(root_, entry::prizePanel);
    setShown(prizePanel_, false);
    eng::Node* place = child(prizePanel_, entry::prizePlace);
    // The images are named from success_1 to success_17 and stored from index 0, so an image
    // number from the prize tables needs 1 taken off.
    for (int i = 1; i <= 17; ++i) {
        prizeImages_[size_t(i - 1)] = findLayoutChild(place, "success_" + std::to_string(i));
        setShown(prizeImages_[size_t(i - 1)], false);
    }
    // Image success_6 (index 5) holds two pictures, and the bNewBubble setting decides which of
    // them shows.
    const bool newBubble = getBoolSetting("bNewBubble", 0);
    setShown(findLayoutChild(prizeImages_[5], "img"), !newBubble);
    setShown(child(prizeImages_[5], entry::newBubble), newBubble);
    rays_ = child(place, entry::rays);
    popImage_ = child(place, entry::pop);
    panelTitle_ = child<eng::Text>(place, entry::title);
    prizeCloseButton_ = child<eng::Widget>(prizePanel_, entry::prizeClose);
    onWidgetTouch(prizeCloseButton_, this, &GameJackpotScene::onBtnPrizeClose);
    // Stays disabled until the prize sequence has put the ball back, which onBtnPrizeClose relies
    // on.
    if (prizeCloseButton_) prizeCloseButton_->setEnabled(false);
}

void GameJackpotScene::addAnimations() {
    if (!top_) return;
    eng::SkeletonAnimation* title = makeDialogSkeleton("thi_hardly/title.skel", "thi_hardly/title.atlas");
    title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    title->setPosition(eng::Vec2(360, 640 + 519));
    playSkeletonAnimation(title, 0, "animation", true);
    top_->addChild(title, 1000);
    light_ = makeDialogSkeleton("thi_hardly/light.skel", "thi_hardly/light.atlas");
    light_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    light_->setPosition(eng::Vec2(360 - 6, 640));
    // The idle loop. releaseBall interrupts it with two one-shot animations and queues it again
    // behind them.
    playSkeletonAnimation(light_, 0, "animation2", true);
    top_->addChild(light_, 1000);
}

void GameJackpotScene::listen() {
    if (world_) {
        world_->addContactListener(this, [this](eng::Node* a, eng::Node* b) { return handleContact(a, b); });
    }
    touchSwallower_ = eng::EventListenerTouchOneByOne::create();
    touchSwallower_->setSwallowTouches(true);
    // Claims each touch that reaches this layer, and with swallowing on, listeners of lower
    // priority do not get it.
    touchSwallower_->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchSwallower_.get(), this);
}

void GameJackpotScene::adoptServices() {
    coinsData_ = CoinsData::getInstance();
    // A node can have only one parent, so the shared layer is detached from its former scene
    // first. Passing false keeps its running actions alive across the move; the ad node below is
    // handled the same way.
    coinsData_->removeFromParentAndCleanup(false);
    addChild(coinsData_, kCoinsDataOrder);
    SmallAdNode::showPlace = 2;
    SmallAdNode* ad = SmallAdNode::getInstance();
    ad->removeFromParentAndCleanup(false);
    ad->stopRefresh();
    ad->startRefresh();
    ad->setVisible(false);
    ad->setPosition(eng::Vec2(0, -273));
    addChild(ad, 1);
    ad->setScale(1);
    ad->show();
}

// --- drops ------------------------------------------------------------------------------

void GameJackpotScene::setPlayButtonsEnabled(bool enabled) {
    // Back is locked along with drop, so the player cannot leave by it while a drop that is
    // already charged is undecided. The store button is not affected.
    for (eng::Widget* button : {dropButton_, backButton_}) {
        if (!button) continue;
        button->setEnabled(enabled);
        tint(button, enabled ? 255 : kDimmed);
    }
}

void GameJackpotScene::onBtnDrop(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // releasePending_ blocks a second tap during the release delay and dropRunning_ blocks one
    // during the fall, so no tap can charge twice for the same ball.
    if (!buttonTouchEnded(sender, type) || releasePending_ || dropRunning_ || !ball_) return;
    // Both latches are cleared for the new drop. If either stayed set, neither a slot nor the hole
    // could pay.
    prizeGiven_ = false;
    holeLatched_ = false;
    // One free drop or the full price is enough. This only picks the feedback; the charge itself
    // is made in releaseBall.
    if (freeDrops() > 0 || UserData::getInstance()->getGoldCount() > jackpot::kDropPrice - 1) {
        playEffect("dh_she_fragmentation", 1);
        sendStatistics("drop_taped");
        tint(dropButton_, kDimmed);
        if (dropButton_) dropButton_->setEnabled(false);
        addParticle(board_, "alone/eh_los_subroutine.plist", ball_->getPosition(), eng::Vec2(0.5f, 0.5f), 2);
    } else {
        showStoreCoinsLayer();
    }
    if (eng::PhysicsBody* body = eng::PhysicsBody::of(ball_)) {
        // Clears speed and spin left from before, so the ball starts from rest, and allows the
        // rotation that addBodies had turned off.
        body->setRestitution(0.9f);
        body->setRotationEnabled(true);
        body->setVelocity(eng::Vec2::ZERO);
        body->setAngularVelocity(0);
    }
    releasePending_ = true;
    // The release is scheduled on both branches. releaseBall checks the funds again and leaves the
    // ball hanging if they do not suffice.
    runAction(eng::Sequence::create(eng::DelayTime::create(kReleaseDelay), eng::CallFunc::create([this] { releaseBall(); })));
}

void GameJackpotScene::releaseBall() {
    releasePending_ = false;
    if (light_) {
        light_->setAnimation(0, "drop", false);
        // The first call replaces the idle loop; the other two queue behind it, ending in the loop
        // again.
        light_->addAnimation(0, "drop2", false);
        light_->addAnimation(0, "animation2", true);
    }
    const int free = freeDrops();
    UserData* user = UserData::getInstance();
    const int coins = user->getGoldCount();
    if (free >= 1 || coins >= jackpot::kDropPrice) {
        // Free drops go first: with 2 free drops and plenty of coins, one free drop is used and
        // the coins stay. The flag must be set before chargeDrop and kept until the drop ends,
        // since giveDropBack refunds by it.
        dropWasFree_ = free >= 1;
        chargeDrop();
        if (eng::PhysicsBody* body = eng::PhysicsBody::of(ball_)) body->setGravityEnabled(true);
        setPlayButtonsEnabled(false);
        if (timeline_) timeline_->gotoFrameAndPause(0);
        dropRunning_ = true;
        dropSeconds_ = 0;
    }
    // Puts out the pegs lit by the previous drop, which stay lit until now.
    for (eng::Node* lit : litPegs_) setShown(lit, false);
}

void GameJackpotScene::chargeDrop() {
    if (dropWasFree_) {
        // Cannot go below zero, since dropWasFree_ is set only when at least one free drop is
        // left. Using the last one gives 0 and switches the display to the paid group.
        const int left = freeDrops() - 1;
        setShown(paidGroup_, left == 0);
        setShown(freeGroup_, left != 0);
        setIntSetting(kFreeDropsKey, left);
        setNumber(freeCountLabel_, left);
    } else {
        UserData* user = UserData::getInstance();
        user->setGoldCount(user->getGoldCount() - jackpot::kDropPrice);
        updateGoldNum();
    }
}

// A drop that ended in no slot costs nothing.
void GameJackpotScene::giveDropBack() {
    // Refunds in the kind that was paid. Coins go through the cap, so a balance near the limit may
    // get back less than the price. The caller follows up with resetBall, which refreshes the gold
    // label and brings back the free group.
    if (dropWasFree_) {
        setIntSetting(kFreeDropsKey, freeDrops() + 1);
        setNumber(freeCountLabel_, freeDrops());
    } else {
        UserData* user = UserData::getInstance();
        user->setGoldCount(cappedGold(user->getGoldCount(), jackpot::kDropPrice));
    }
}

// Runs for each reported contact and returns true on every path. Lights and sounds come first and
// do not depend on the prize state, so the ball's bounces are still shown and heard after a prize
// is settled.
bool GameJackpotScene::handleContact(eng::Node* a, eng::Node* b) {
    if (!a || !b) return true;
    if (a != ball_ && b != ball_) return true;
    const int other = (a == ball_ ? b : a)->getTag();
    // A hit on peg 5 lights litPegs_[4].
    if (other >= 1 && other <= kPegs) setShown(litPegs_[size_t(other - 1)], true);
    if (other >= 1 && other <= kWallLeftTag) playEffect("dh_or_full", 1);
    // A slot counts only during a running drop with nothing granted, no hole latched and the prize
    // panel out of sight.
    if ((prizePanel_ && prizePanel_->isVisible()) || prizeGiven_ || holeLatched_ || !dropRunning_) return true;
    const eng::PhysicsBody* body = eng::PhysicsBody::of(ball_);
    if (!body) return true;
    const eng::Vec2 p = body->getPosition();
    // The slot follows from where the ball is, not from which node it touched. This takes the
    // body's position, whereas checkHole uses the node's position within the board, so the two
    // sets of limits are not interchangeable.
    const int slot = jackpot::slotAt(p.x, p.y);
    if (slot < 0) return true;
    playEffect("dh_wol_session", 1);
    grantSlotPrize(slot);
    return true;
}

void GameJackpotScene::update(float dt) {
    runPurchaseSteps(dt);
    // Must run before lastCupX_ is updated. The hole check compares the cup's present x with that
    // of the previous frame; stored first, the two would be equal and the cup's movement lost.
    checkHole();
    if (cup_) lastCupX_ = cup_->getPositionX();
    // Time counts only while the outcome is open. Once the hole has latched, the prize is already
    // on its way, and a refund on top would pay twice.
    if (dropRunning_ && !prizeGiven_ && !holeLatched_) {
        dropSeconds_ += dt;
        if (dropSeconds_ >= kDropTimeOut) {
            // Resting or wedged where no slot counts: the drop is given back and play goes on.
            dropRunning_ = false;
            giveDropBack();
            resetBall();
        }
    }
}

// The hole latches once per drop and only while no prize has been given.
void GameJackpotScene::checkHole() {
    if (!ball_ || !cup_ || holeLatched_ || prizeGiven_ || !dropRunning_) return;
    const eng::Vec2 at = ball_->getPosition();
    // The side limits are exclusive and the top limit is inclusive, so a ball exactly at kHoleTop
    // counts.
    if (!(at.x > jackpot::kHoleLeft && at.x < jackpot::kHoleRight && at.y <= jackpot::kHoleTop)) return;
    const float m = cup_->getPositionX();
    holeLatched_ = true;
    if (eng::PhysicsBody* body = eng::PhysicsBody::of(ball_)) {
        // Physics is stopped so that the scripted move below alone carries the ball down the hole.
        body->setGravityEnabled(false);
        body->setVelocity(eng::Vec2::ZERO);
        body->setAngularVelocity(0);
    }
    // The present and previous cup positions together give its place and direction, and the fall
    // time is worked out from both.
    const float fall = jackpot::holeFallSeconds(m, lastCupX_);
    ball_->setPosition(eng::Vec2(jackpot::kHoleX, jackpot::kHoleTop));
    ball_->runAction(eng::MoveTo::create(fall, eng::Vec2(jackpot::kHoleX, jackpot::kHoleBottom)));
    // The delay runs on the layer, not on the ball, and equals the fall time, so the prize comes
    // as the ball reaches the bottom.
    runAction(eng::Sequence::create(eng::DelayTime::create(fall),
                                    eng::CallFunc::create([this] { grantSlotPrize(jackpot::kHoleSlot); })));
}

void GameJackpotScene::popIn(eng::Node* node) {
    if (!node) return;
    // Cancels a sequence still running from the previous prize, which could otherwise show or
    // scale the node at the wrong time.
    node->stopAllActions();
    node->setVisible(false);
    node->setScale(0.1f);
    // The node appears after about 1.62 seconds, just after the panel becomes visible at 1.5, then
    // overshoots to 1.3 times its size and settles at 1.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::DelayTime::create(0.4166667f),
                                          eng::Show::create(), eng::ScaleTo::create(0.18f, 1.3f),
                                          eng::ScaleTo::create(0.18f, 1.0f)));
}

void GameJackpotScene::grantSlotPrize(int slot) {
    if (prizeGiven_) return;  // one prize a drop
    // Set before anything is credited, so further contacts or a second call find the drop already
    // settled.
    prizeGiven_ = true;
    dropRunning_ = false;
    lastSlot_ = slot;
    // Stays -1 unless the slot gives a booster, so a roll from an earlier drop is not mistaken for
    // this one.
    boosterRoll_ = -1;
    eng::PhysicsBody* body = eng::PhysicsBody::of(ball_);
    if (slot == jackpot::kHoleSlot) {
        // The ball has gone down the hole and stays hidden until resetBall shows it at the start
        // position.
        setShown(ball_, false);
        if (body) body->setAngularVelocity(0);
    }
    if (body) body->setVelocity(eng::Vec2::ZERO);
    for (eng::Node* image : prizeImages_) setShown(image, false);
    // A booster's picture depends on the roll, so it is popped in by the switch below. Image
    // numbers start at 1, hence the - 1.
    if (jackpot::slotPrize(slot) != jackpot::SlotPrize::Booster) popIn(prizeImages_[size_t(jackpot::slotImage(slot) - 1)]);
    if (ball_) addParticle(board_, "alone/eh_che_signal.plist", ball_->getPosition(), eng::Vec2(0.5f, 0.5f), 2);
    UserData* user = UserData::getInstance();
    // The prize is stored here, before any of the animation runs, so closing the panel early
    // cannot lose it.
    switch (jackpot::slotPrize(slot)) {
        case jackpot::SlotPrize::FreeDrop:
            setIntSetting(kFreeDropsKey, freeDrops() + 1);
            setNumber(freeCountLabel_, freeDrops());
            break;
        case jackpot::SlotPrize::Life: setIntSetting(kLivesKey, getIntSetting(kLivesKey, 0) + 1); break;
        // Coins are capped, so a player near the limit gets only what still fits. The gold label
        // catches up later, in resetBall.
        case jackpot::SlotPrize::Coins: user->setGoldCount(cappedGold(user->getGoldCount(), jackpot::kCoinSlotCoins)); break;
        case jackpot::SlotPrize::ColourBubble: user->setColorBubble(user->getColorBubble() + 1); break;
        case jackpot::SlotPrize::Booster:
            boosterRoll_ = bonus_draw::next() % jackpot::kBoosterKinds;
            jackpot::addBooster(boosterRoll_);
            popIn(prizeImages_[size_t(jackpot::boosterImage(boosterRoll_) - 1)]);
            break;
    }
    if (rays_) {
        rays_->stopAllActions();
        rays_->setVisible(false);
        rays_->setScale(0.1f);
        rays_->runAction(eng::Sequence::create(eng::DelayTime::create(1.2f), eng::DelayTime::create(0.5333333f),
                                               eng::Show::create(), eng::ScaleTo::create(0.1f, 1.0f),
                                               eng::RotateBy::create(4, 720)));
    }
    popIn(popImage_);
    if (panelTitle_) {
        // Positions are given against a centre of 640: the title slides from y 6.82 down to
        // -173.18 while shrinking from 5 times its size to 0.6, then grows to 1.
        const eng::Vec2 start(29.45f, 646.82f - 640), end(29.45f, 466.82f - 640);
        panelTitle_->stopAllActions();
        panelTitle_->setVisible(false);
        panelTitle_->setScale(5);
        panelTitle_->setOpacity(0);
        panelTitle_->setPosition(start);
        panelTitle_->runAction(eng::Sequence::create(
            eng::DelayTime::create(1.2f), eng::DelayTime::create(0.4166667f), eng::Show::create(),
            eng::Spawn::create(eng::FadeIn::create(0.25f), eng::ScaleTo::create(0.4166667f, 0.6f),
                               eng::MoveTo::create(0.4166667f, end)),
            eng::ScaleTo::create(0.1666667f, 1.0f), eng::DelayTime::create(5), eng::FadeTo::create(0, 0)));
    }
    // Without a panel the sequence below never runs, so the ball is put back here; otherwise the
    // drop and back buttons would stay locked.
    if (!prizePanel_) {
        resetBall();
        return;
    }
    prizePanel_->stopAllActions();
    prizePanel_->setVisible(false);
    prizePanel_->setOpacity(0);
    // Counted from the grant: particles at 0.5 seconds, panel visible at 1.5, fully opaque at 2.5,
    // ball reset and close button enabled at 3, fade-out from 5.5 and hidden at 6.5.
    prizePanel_->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { playPrizeParticles(); }), eng::DelayTime::create(1),
        eng::Show::create(), eng::CallFunc::create([this] {
            playEffect("dh_job_protocol", 1);
            addParticle(this, "eh_ima_six.plist", eng::Vec2(-31.65f, 920), eng::Vec2(0.5f, 0.5f), 1);
            addParticle(this, "eh_whe_back.plist", eng::Vec2(751.17f, 920), eng::Vec2(0.5f, 0.5f), 1);
        }),
        eng::FadeIn::create(1), eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
            resetBall();
            if (prizeCloseButton_) prizeCloseButton_->setEnabled(true);
        }),
        eng::DelayTime::create(2.5f), eng::FadeOut::create(1), eng::Hide::create()));
}

void GameJackpotScene::playPrizeParticles() {
    addParticle(this, "alone/eh_dbm_stick.plist", eng::Vec2(180, 360), eng::Vec2(0.5f, 0.5f), 3.2f);
    addParticle(this, "alone/eh_dbm_stick.plist", eng::Vec2(540, 360), eng::Vec2(0.5f, 0.5f), 3.2f);
    addParticle(this, "alone/eh_tra_definition.plist", eng::Vec2(180, 60), eng::Vec2(0.5f, 0.5f), 1);
    addParticle(this, "alone/eh_tra_definition.plist", eng::Vec2(540, 60), eng::Vec2(0.5f, 0.5f), 1);
}

// The common end of a drop, reached from the time-out and from the prize sequence. It stops the
// ball's actions before placing it, or an unfinished hole move would pull it away again.
void GameJackpotScene::resetBall() {
    dropRunning_ = false;
    if (ball_) {
        ball_->stopAllActions();
        if (eng::PhysicsBody* body = eng::PhysicsBody::of(ball_)) {
            // Gravity goes off again, or the ball would fall from its start position without a
            // drop being charged.
            body->setGravityEnabled(false);
            body->setAngularVelocity(0);
            body->setVelocity(eng::Vec2::ZERO);
        }
        ball_->setVisible(true);
        ball_->setPosition(kBallHome);
    }
    setPlayButtonsEnabled(true);
    if (timeline_) timeline_->gotoFrameAndPlay(0, 60, true);
    // Covers a free drop that was won or refunded after chargeDrop had switched to the paid group.
    // The opposite switch is made only in chargeDrop.
    if (freeDrops() > 0) {
        setShown(paidGroup_, false);
        setShown(freeGroup_, true);
    }
    // Shows coins won or refunded, as neither grantSlotPrize nor giveDropBack updates the label.
    updateGoldNum();
}

void GameJackpotScene::onBtnPrizeClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    // The button is enabled only after the prize sequence has called resetBall, so stopping that
    // sequence below cannot skip the reset.
    if (!buttonTouchEnded(sender, type) || !prizeCloseButton_ || !prizeCloseButton_->isEnabled()) return;
    prizeCloseButton_->setEnabled(false);
    if (ball_) ball_->setPosition(kBallHome);
    setPlayButtonsEnabled(true);
    if (prizePanel_) {
        // Drops the pending automatic fade-out, so that it does not run alongside the quicker one
        // started here.
        prizePanel_->stopAllActions();
        prizePanel_->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::Hide::create()));
    }
}

void GameJackpotScene::onBtnStore(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    playEffect(kClick);
    showStoreCoinsLayer();
}

void GameJackpotScene::showStoreCoinsLayer() {
    // The shared store layer is adopted and initialised on first use. Later calls find storeLayer_
    // set and only show it.
    if (!storeLayer_) {
        storeLayer_ = StoreCoinsLayer::getInstance();
        storeLayer_->removeFromParentAndCleanup(false);
        addChild(storeLayer_, kStoreOrder);
        storeLayer_->setVisible(false);
        storeLayer_->InitActAction();
    }
    storeLayer_->show();
}

void GameJackpotScene::onBtnBack(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) return;
    playEffect(kClick);
    // Stops purchase steps and the drop time-out before the scene is replaced.
    unscheduleUpdate();
    if (LoadingLayer* loading = LoadingLayer::createWithTargetScene(kTargetMap, 0)) {
        eng::Director::getInstance()->replaceScene(loading);
    }
}
