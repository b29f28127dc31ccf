// The level scene's creation and set-up, in its fixed order.
#include "game/level/GameScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/board/BubbleLayer.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/NameTable.h"
#include "game/common/SettingLayer.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/map/MapGlobals.h"

namespace {

// The shooter's glow, particle and aim arrow all stand on this one point, so changing it moves the
// three together.
constexpr eng::Vec2 kCannon{363, 332};
constexpr int kCoinBannerLayout = 103;
// One above the mask's 99, so the reward banner is drawn over the screen mask and not under it.
constexpr int kBannerOrder = 100;
constexpr int kMaskOrder = 99;
constexpr int kHudOrder = 2;
constexpr int kCatIdleName = 768;

// Both ends count: 2 and 5 are unlimited periods, 1 and 6 are not. With nothing stored the default
// 0 means normal lives.
bool unlimitedLivesPeriod() {
    int type = getIntSetting("lives_type", 0);
    return type >= 2 && type <= 5;
}

}  // namespace

// If the level layer cannot be made, the scene is still returned, just without a level in it.
eng::Scene* GameScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (GameScene* layer = eng::makeRef<GameScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

// Only a failing Layer::init() makes this return false; a missing board, banner layout or particle
// leaves its pointer unset and the set-up goes on, so later users of those pointers must test
// them. Nodes of equal order are drawn as they were added, which makes the sequence of the add
// calls part of the picture: background, game box, shooter marks, board, then the cat.
bool GameScene::init() {
    if (!Layer::init()) {
        return false;
    }
    // Comes before the first spriteFromFrame() call, since a frame can be found by name only once
    // its sheet is loaded.
    LevelNodes::loadLevelSheet();
    sendJavaMessage(201);
    gameType = 2;
    gameBackType = 0;
    gameSceneType = 2;
    versions = getIntSetting("versions", 0);
    dailyChallenge = getBoolSetting("bDailychallenge", 0);
    levelIndex = LevelNodes::clampLevelIndex(UserData::getInstance()->getLevelId());
    takeLife();
    addBackground();
    feverOverlay = LevelNodes::spriteFromFile("model/there/mini_player.png");
    feverOverlay->setPosition(360, 640);
    feverOverlay->setScale(1.5f);
    feverOverlay->setVisible(false);
    addChild(feverOverlay, 0);
    addGameBox();
    addHud();
    addShooterMarks();
    addBoard();
    addCharacters();
    // The HUD was added at order 0, before the board and the characters, and would be drawn
    // beneath them. Order 2 lifts it over the board and the cat at 0 and the player figure at 1.
    propLayer->setLocalZOrder(kHudOrder);
    adoptSharedServices();
    adoptSettingPanel();
    addCoinBanner();
    addScreenMask();
    listenForBackKey();
    // Runs after the HUD, the settings panel and the banner have been added, so the text nodes
    // made by these steps already exist.
    updateLanguageTexts();
    return true;
}

// The settings panel outlives the level; it must not keep pointing here.
GameScene::~GameScene() { SettingLayer::forgetLevelScene(this); }

// A level costs a life up front; a won level gives it back. Unlimited lives fill up instead.
void GameScene::takeLife() {
    UserData* user = UserData::getInstance();
    if (unlimitedLivesPeriod()) {
        user->setLivesNum(user->getMaxLivesNum());
        return;
    }
    int lives = user->getLivesNum();
    // Stops at zero: 5 lives become 4, 1 becomes 0, and 0 stays 0 instead of going to -1. The
    // level starts even with no life left, as nothing here refuses it.
    user->setLivesNum(lives < 2 ? 0 : lives - 1);
}

void GameScene::addBackground() {
    eng::Sprite* background = LevelNodes::spriteFromFile("bg_1.jpg");
    background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    background->setPosition(360, 640);
    background->setScale(1.41f);
    addChild(background, 0);
}

void GameScene::addGameBox() {
    gameBox = LevelNodes::spriteFromFrame("game_box_01.png");
    gameBox->setPosition(360, 265);
    gameBox->setVisible(false);
    addChild(gameBox, 0);
    gameBoxParticle = LevelNodes::particle("eh_ent_macao.plist");
    // The effect is optional: without it the game box still works and gameBoxParticle stays null.
    if (gameBoxParticle) {
        gameBoxParticle->setPosition(330, 255);
        gameBoxParticle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        gameBoxParticle->setVisible(false);
        addChild(gameBoxParticle, 0);
    }
}

void GameScene::addHud() {
    propLayer = PropLayer::create();
    if (!propLayer) {
        // Set-up fails only with the engine's own layer; a bare layer keeps every relay safe.
        propLayer = eng::makeRef<PropLayer>();
    }
    propLayer->setListener(this);
    addChild(propLayer, 0);
}

void GameScene::addShooterMarks() {
    shooterGlow = LevelNodes::spriteFromFile("fis_everywhere.png");
    shooterGlow->setPosition(kCannon);
    shooterGlow->setVisible(false);
    addChild(shooterGlow, 0);
    shooterParticle = LevelNodes::particle("alone/eh_dat_may.plist");
    if (shooterParticle) {
        shooterParticle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        shooterParticle->setScale(1.3f);
        shooterParticle->setVisible(false);
        shooterParticle->setPosition(kCannon);
        addChild(shooterParticle, 0);
    }
    aimArrow = LevelNodes::spriteFromFrame("arrow_red.png");
    aimArrow->setPosition(kCannon);
    // The anchor is the middle of the bottom edge, so the arrow's foot sits on the cannon point
    // and its length reaches upwards from there.
    aimArrow->setAnchorPoint(eng::Vec2(0.5f, 0));
    aimArrow->setVisible(false);
    addChild(aimArrow, 0);
}

void GameScene::addBoard() {
    bubbleLayer = BubbleLayer::create();
    // Without a board the level is still set up and bubbleLayer stays null.
    if (!bubbleLayer) {
        return;
    }
    bubbleLayer->setListener(this);
    addChild(bubbleLayer, 0);
}

void GameScene::addCharacters() {
    playerSkeleton = LevelNodes::skeleton("thi_hardly/game_people.skel", "thi_hardly/game_people.atlas");
    LevelNodes::setAnimation(playerSkeleton, "normal_ani", true);
    playerSkeleton->setVisible(false);
    playerSkeleton->setPosition(510, 250);
    // Order 1 keeps the player figure in front of the board and the cat, which share order 0,
    // though the cat is added later.
    addChild(playerSkeleton, 1);
    catSkeleton = LevelNodes::skeleton("thi_hardly/game_cat.skel", "thi_hardly/game_cat.atlas");
    LevelNodes::setAnimation(catSkeleton, getUiName(kCatIdleName), true);
    catSkeleton->setVisible(false);
    catSkeleton->setPosition(150, 170);
    addChild(catSkeleton, 0);
}

void GameScene::adoptSettingPanel() {
    settingLayer = SettingLayer::getInstance();
    // The panel is one shared object that may still hang under another parent, so it is detached
    // first; passing false does so without the cleanup.
    settingLayer->removeFromParentAndCleanup(false);
    addChild(settingLayer, kSettingLayerOrder);
    settingLayer->InitActAction();
    // This plain back pointer is the one the destructor has SettingLayer forget; the two must stay
    // paired, or the panel would keep the address of a destroyed level.
    settingLayer->levelScene = this;
}

void GameScene::addCoinBanner() {
    eng::Node* root = createLayoutNode(getUiName(kCoinBannerLayout));
    // Without the layout the banner pointers are left unset and the level goes on with no reward
    // banner.
    if (!root) {
        return;
    }
    addChild(root, kBannerOrder);
    rewardBanner = LevelNodes::child<eng::Widget>(root, 104);
    rewardBannerBack = LevelNodes::child<eng::Widget>(root, 105);
    LevelNodes::show(rewardBanner, false);
    LevelNodes::show(rewardBannerBack, false);
    bannerCoinIcon = LevelNodes::child(rewardBanner, 106);
    LevelNodes::show(LevelNodes::child(rewardBanner, 107), false);
    bannerTitle = LevelNodes::child<eng::Text>(rewardBanner, 108);
    bannerCoinAmount = LevelNodes::child<eng::Text>(rewardBanner, 109);
    bannerColorIcon = LevelNodes::child(rewardBanner, 110);
    bannerColorCount = LevelNodes::child<eng::Text>(rewardBanner, 111);
    bannerLivesIcon = LevelNodes::child(rewardBanner, 112);
    bannerLivesCount = LevelNodes::child<eng::Text>(rewardBanner, 113);
    bannerUnlimitedIcon = LevelNodes::child(rewardBanner, 114);
    bannerUnlimitedLabel = LevelNodes::child<eng::Text>(rewardBanner, 115);
    // The colour bubble, lives and unlimited parts start hidden, while the coin icon, title and
    // amount are left as they are. Showing the banner for another reward therefore also means
    // showing its parts. The casts bring the text pointers to the one type that the braced list
    // needs.
    for (eng::Node* hidden : {bannerColorIcon, static_cast<eng::Node*>(bannerColorCount), bannerLivesIcon,
                              static_cast<eng::Node*>(bannerLivesCount), bannerUnlimitedIcon,
                              static_cast<eng::Node*>(bannerUnlimitedLabel)}) {
        LevelNodes::show(hidden, false);
    }
}

void GameScene::addScreenMask() {
    screenMask = LevelNodes::spriteFromFrame("mask.png");
    screenMask->setPosition(360, 640);
    // The two scales stand as 9 to 16, like the 360 and 640 of the position, so a square picture
    // grows to the proportions of the screen.
    screenMask->setScaleX(10);
    screenMask->setScaleY(17.777779f);
    screenMask->setVisible(false);
    addChild(screenMask, kMaskOrder);
}

void GameScene::listenForBackKey() {
    // The listener is kept in a member, and its lambda holds a plain this, so it must not be
    // called once the level is gone. Acting on release gives one call per press, even when the key
    // is held down.
    keyListener_ = eng::EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) { onBackKey(key, event); };
    // Scene-graph priority ties the listener to this layer: its turn among listeners follows the
    // layer's place in the drawing order, with nodes in front asked first.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}
