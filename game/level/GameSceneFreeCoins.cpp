// The free-coins video dialog and its coin flight: a video watched for nothing in particular
// during a level pays a few coins, collected with a flight of coins to the counter.
#include <string>

#include "engine/core/actions/Actions.h"
#include "engine/core/actions/BezierBy.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/common/ButtonTouch.h"
#include "game/common/LayoutPopup.h"
#include "game/common/LocalizedText.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSheets.h"
#include "game/level/GameScene.h"
#include "game/level/LevelNodes.h"
#include "game/level/PropLayer.h"
#include "game/shop/CoinCap.h"
#include "game/shop/StoreCoinsLayer.h"

namespace {
constexpr const char* kClick = "dh_sax_worse";
constexpr int kLayout = 207;
constexpr int kDialogOrder = 21;
constexpr int kOpenTo = 40;
constexpr int kFlyingCoins = 12;
constexpr int kCoinSpriteCount = 20;
constexpr int kCoinOrder = 100;
constexpr float kCoinStep = 0.1f;
constexpr float kCoinFlight = 0.8f;
constexpr float kCountersAfter = 2.0f;
const eng::Vec2 kCollectFrom(328.38f, 725.7f);
const eng::Vec2 kCounterAt(35.2f, 1178.04f);

namespace entry {
constexpr int group = 1825;  // the dialog's part of the shared bonus layout
constexpr int collectButton = 209;
constexpr int closeButton = 61;
constexpr int part = 211;
constexpr int amount = 213;
constexpr int extra = 215;
}  // namespace entry

namespace text {
constexpr int title = 36;
constexpr int collect = 298;
constexpr int ok = 11;
}  // namespace text

void showAmount(eng::Text* label, int n) {
    if (label) {
        label->setString("+" + std::to_string(n));
    }
}
}  // namespace

bool GameScene::isFreeCoinsDialogOpen() const { return freeCoinsOpen; }

int GameScene::freeCoinsReward() const { return versions < 9 ? 8 : 6; }

// What the loop does with a watched video nothing else asked for: the dialog comes up (once)
// with the video's reward to collect.
void GameScene::openFreeCoinsDialog(int amount) {
    if (!freeCoinsOpen) {
        freeCoinsOpen = true;
        playPopupOpenSound(this);
        loadDialogSheets();
        freeCoinsDialog = layout_popup::open(this, kLayout, kDialogOrder, freeCoinsTimeline);
        eng::Node* group = LevelNodes::child(freeCoinsDialog, entry::group);
        freeCoinsCollectButton = LevelNodes::child<eng::Widget>(group, entry::collectButton);
        freeCoinsCloseButton = LevelNodes::child<eng::Widget>(group, entry::closeButton);
        onWidgetTouch(freeCoinsCollectButton, this, &GameScene::onBtnWatchVideo);
        onWidgetTouch(freeCoinsCloseButton, this, &GameScene::onBtnWatchVideoClose);
        LevelNodes::show(freeCoinsCloseButton, false);
        eng::Node* part = LevelNodes::child(group, entry::part);
        LevelNodes::show(part, true);
        freeCoinsTitle = LevelNodes::childNamed<eng::Text>(part, "text");
        freeCoinsAmount = LevelNodes::child<eng::Text>(part, entry::amount);
        freeCoinsExtra = LevelNodes::child(group, entry::extra);
        freeCoinsCollectLabel = LevelNodes::childNamed<eng::Text>(freeCoinsCollectButton, "text");
        // The shared layout's other parts belong to the won screen's bonus.
        for (const char* other : {"bonus_part_2", "bonus_part_3"}) {
            LevelNodes::show(LevelNodes::childNamed(group, other), false);
        }
        LevelNodes::show(freeCoinsExtra, false);
        setLocalizedText(freeCoinsTitle, text::title);
        setLocalizedText(freeCoinsCollectLabel, text::collect);
        layout_popup::play(freeCoinsTimeline, 0, kOpenTo);
    }
    if (freeCoinsCollectButton) {
        freeCoinsCollectButton->setEnabled(true);
    }
    showAmount(freeCoinsAmount, amount > 0 ? amount : freeCoinsReward());
    if (!freeCoinsCloseButton || !freeCoinsCloseButton->isVisible()) {
        setLocalizedText(freeCoinsCollectLabel, text::ok);
    }
    // The store asks for no video of its own, so no watched video is the store's to pay here.
}

// One tap pays one video: collect stays off until the next watched video turns it on.
void GameScene::onBtnWatchVideo(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !freeCoinsCollectButton || !freeCoinsCollectButton->isEnabled()) {
        return;
    }
    playEffect(kClick);
    freeCoinsCollectButton->setEnabled(false);
    playPopupCloseSound(this);
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), freeCoinsReward()));
    setLocalizedText(freeCoinsCollectLabel, text::collect);
    flyGoldAni(0, kCollectFrom, kCounterAt);
}

void GameScene::onBtnWatchVideoClose(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type) || !freeCoinsDialog) {
        return;
    }
    playEffect(kClick);
    for (eng::Widget* button : {freeCoinsCollectButton, freeCoinsCloseButton}) {
        if (button) {
            button->setEnabled(false);
        }
    }
    playPopupCloseSound(this);
    layout_popup::play(freeCoinsTimeline, layout_popup::kCloseFrom, layout_popup::kCloseTo);
    freeCoinsDialog->runAction(eng::Sequence::create(eng::DelayTime::create(layout_popup::kCloseSeconds),
                                                     eng::CallFunc::create([this] {
                                                         freeCoinsOpen = false;
                                                         freeCoinsCollectButton = freeCoinsCloseButton = nullptr;
                                                         freeCoinsTitle = freeCoinsAmount = freeCoinsCollectLabel = nullptr;
                                                         freeCoinsExtra = nullptr;
                                                         layout_popup::remove(freeCoinsDialog, freeCoinsTimeline);
                                                     })));
}

// Twelve coins fly a tenth of a second apart along a curve to the counter; the counters take
// the new total when the last has landed. The sprites are made once and kept for the scene.
void GameScene::flyGoldAni(int amount, const eng::Vec2& from, const eng::Vec2& to) {
    if (!coinSprites[0]) {
        for (int i = 0; i < kCoinSpriteCount; ++i) {
            eng::Sprite* coin = LevelNodes::spriteFromFile("model/there/mini_checked.png");
            coin->setPosition(eng::Vec2(242, 1225));
            coin->setVisible(false);
            addChild(coin, kCoinOrder);
            coinSprites[static_cast<std::size_t>(i)] = coin;
        }
    }
    for (int i = 0; i < kFlyingCoins; ++i) {
        eng::Sprite* coin = coinSprites[static_cast<std::size_t>(i)];
        coin->stopAllActions();
        coin->setVisible(false);
        coin->setScale(0.8f);
        coin->setPosition(from);
        eng::BezierConfig curve{from + eng::Vec2(0, -200), to + eng::Vec2(0, -100), to};
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(kCoinStep * static_cast<float>(i)), eng::Show::create(),
            eng::Spawn::create(eng::ScaleTo::create(kCoinFlight, 1.0f), eng::BezierTo::create(kCoinFlight, curve)),
            eng::CallFunc::create([this, to] {
                playOggEffect("dh_raw_canadian");
                if (eng::ParticleSystem* sparkle = LevelNodes::particle("eh_bla_window.plist")) {
                    sparkle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    sparkle->setPosition(to);
                    sparkle->setAutoRemoveOnFinish(true);
                    addChild(sparkle, kCoinOrder);
                }
            }),
            eng::Hide::create()));
    }
    UserData* user = UserData::getInstance();
    user->setGoldCount(cappedGold(user->getGoldCount(), amount));
    if (freeCoinsCloseButton) {
        freeCoinsCloseButton->setEnabled(false);
    }
    eng::Sprite* timer = coinSprites[kCoinSpriteCount - 1];
    timer->stopAllActions();
    timer->runAction(eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(kCountersAfter),
                                           eng::CallFunc::create([this] {
                                               // Only the close comes back: collect waits for the next video.
                                               if (freeCoinsCloseButton) {
                                                   freeCoinsCloseButton->setVisible(true);
                                                   freeCoinsCloseButton->setEnabled(true);
                                               }
                                               playOggEffect("dh_wid_toronto");
                                               if (propLayer) {
                                                   propLayer->updateGoldNum();
                                               }
                                               if (storeLayer) {
                                                   storeLayer->updateGoldNum();
                                               }
                                           })));
}
