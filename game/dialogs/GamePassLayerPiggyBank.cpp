// Star gold on the level-won screen: once the piggy bank is open every win pays a few coins
// per star into it (at most 500); on a level's first win one 3-D coin per star flies into the
// bank and the label counts up as they land, and the level scene shows the bank's popup the
// first time it holds 300 and 500 coins.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Sprite3D.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/actions/BezierBy.h"
#include "engine/ui/TextAtlas.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/GamePassLayer.h"
#include "game/dialogs/HardLevels.h"
#include "game/dialogs/LevelEndHost.h"
#include "game/dialogs/SpinBy3D.h"

using dialog::setShown;

namespace {

// Looked up inside piggyGroup_ by addPiggy; the skeleton takes its place from this node.
constexpr int kPiggyAnchor = 1985;
constexpr float kPiggyDelay = 0.6f;
// Seconds before each star's coin appears. The flight takes another 0.8 s, so the three coins land
// 2.0, 2.6 and 3.1 s after runGoldAni is called.
constexpr std::array<float, 3> kCoinStarts = {1.2f, 1.8f, 2.3f};
const std::array<eng::Vec2, 3> kCoinPlaces = {eng::Vec2(228.07f, 816), eng::Vec2(360, 847), eng::Vec2(490, 816)};
// Gold is summed over the stars won: three stars pay 10 + 20 + 40 = 70, or 120 on a hard level.
constexpr std::array<int, 3> kStarGold = {10, 20, 40};
constexpr std::array<int, 3> kHardStarGold = {20, 40, 60};

}  // namespace

// The coins are made once, hidden, and reused on later wins. A model that fails to load leaves a
// null slot, which prepareStarGold, runGoldAni and stopPiggyAndCoins all check for.
void GamePassLayer::addCoins() {
    coinContainer_ = eng::Node::create();
    addChild(coinContainer_, 12);
    for (eng::Sprite3D*& coin : coins_) {
        coin = eng::Sprite3D::create("sur_unmanaged.c3b");
        if (coin) {
            coin->setVisible(false);
            coinContainer_->addChild(coin);
        }
    }
    coinContainer_->setVisible(false);
}

void GamePassLayer::addPiggy() {
    piggyAnchor_ = dialog::child<eng::Node>(piggyGroup_, kPiggyAnchor);
    // Without the group or its anchor piggy_ stays null, and runPiggyBankAni then does nothing;
    // booking the gold does not depend on it.
    if (!piggyGroup_ || !piggyAnchor_) {
        return;
    }
    piggy_ = makeDialogSkeleton("thi_hardly/thi_scope/piggybank.skel", "thi_hardly/thi_scope/piggybank.atlas");
    piggy_->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    // The skeleton joins the same group that holds the anchor, so the anchor's position can be
    // used unconverted.
    piggy_->setPosition(piggyAnchor_->getPosition());
    piggy_->setScale(0.6f);
    piggy_->setVisible(false);
    piggyGroup_->addChild(piggy_);
}

// The won screen's opening: the coins in their places, this win's gold per star, and the bank
// as stored.
void GamePassLayer::prepareStarGold() {
    setShown(coinContainer_, true);
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        if (coins_[i]) {
            // The spin repeats forever and a flight may have been cut short, so each coin is
            // stopped, hidden and put back. runGoldAni starts its curve from wherever the coin
            // stands.
            coins_[i]->stopAllActions();
            coins_[i]->setVisible(false);
            coins_[i]->setPosition(kCoinPlaces[i]);
        }
    }
    const bool hard = !daily_ && isHardLevel(levelIndex_);
    starGold_ = hard ? kHardStarGold : kStarGold;
    // Has to be read before bookPiggyBank stores the new total; otherwise the label would open on
    // the new sum and the landing coins would add the same gold again.
    bankShown_ = UserData::getInstance()->getBiggyBankGoldNum();
    if (bankCoins_) {
        bankCoins_->setString(std::to_string(bankShown_));
    }
}

void GamePassLayer::flyStarGold(float revealDelayWithGold) {
    const int level = levelIndex_;
    // collectGoldPos is one past the level whose coins last flew, so a replay falls below it:
    // after index 12 it holds 13, and 12 >= 13 fails.
    const bool flies = stars_ >= 1 && stars_ <= 3 && getBoolSetting("biggyBankOpen", 0) &&
                       level >= getIntSetting("collectGoldPos", 0);
    if (!flies) {
        runPiggyBankAni(kPiggyDelay, 0);
        return;
    }
    setIntSetting("collectGoldPos", level + 1);
    // This assigns the delay while bookPiggyBank adds to it, so the extra half second of a full
    // bank counts only if the booking comes afterwards.
    revealDelay_ = revealDelayWithGold;
    for (int k = 1; k <= stars_; ++k) {
        runGoldAni(coins_[std::size_t(k - 1)], kCoinStarts[std::size_t(k - 1)], starGold_[std::size_t(k - 1)], k);
    }
    runPiggyBankAni(kPiggyDelay, stars_);
}

// Booked at once on every win with the bank open, whether or not coins fly.
void GamePassLayer::bookPiggyBank() {
    if (!getBoolSetting("biggyBankOpen", 0)) {
        return;
    }
    int gold = 0;
    for (int k = 0; k < stars_ && k < 3; ++k) {
        gold += starGold_[std::size_t(k)];
    }
    int total = UserData::getInstance()->getBiggyBankGoldNum() + gold;
    // A bank of 480 with 70 more reaches 550 and is stored as 500. A bank already at 500 also
    // comes through here, so it lengthens the reveal on each further win.
    if (total >= kBankCapacity) {
        total = kBankCapacity;
        revealDelay_ += 0.5f;
    }
    UserData::getInstance()->setBiggyBankGoldNum(total);
}

void GamePassLayer::runGoldAni(eng::Sprite3D* coin, float delay, int gold, int coinIndex) {
    if (!coin) {
        return;
    }
    coin->setRotation3D(eng::Vec3(90, 0, 0));
    coin->setGlobalZOrder(2);
    coin->setScale(5);
    coin->stopAllActions();
    coin->runAction(eng::RepeatForever::create(SpinBy3D::create(0.8f, eng::Vec3(720, 0, 0))));
    const eng::Vec2 from = coin->getPosition();
    auto land = [this, coin, gold, coinIndex] {
        coin->setVisible(false);
        // The test sees the total before this coin. With 480 shown and 10, 20 and 40 to come, the
        // label goes to 490 and then 500, and the third coin finds the bank full and drops out of
        // it.
        if (bankShown_ < kBankCapacity) {
            playEffect("dh_wid_toronto", 1);
        } else {
            playEffect("PiggyBankGold", 1);
            coin->runAction(eng::Sequence::create(
                eng::Show::create(),
                eng::BezierTo::create(0.6f, {eng::Vec2(355, 955), eng::Vec2(227.71f, 247.14f), eng::Vec2(227.71f, 147.14f)}),
                eng::Hide::create()));
        }
        bankShown_ = std::min(bankShown_ + gold, kBankCapacity);
        if (bankCoins_) {
            bankCoins_->setString(std::to_string(bankShown_));
        }
        // Coins start and land in star order, so the one whose index equals stars_ is the last.
        if (coinIndex != stars_) {
            return;
        }
        // Both notices wait for the last coin, so a bank that crossed a mark earlier gets it now.
        if (!getBoolSetting("piggy_bank_full_showen", 0) && bankShown_ >= kBankCapacity) {
            // Written before the host is asked, so the notice is not raised again on a later win,
            // even if there was no host to show it.
            setBoolSetting("piggy_bank_full_showen", true);
            if (LevelEndHost* scene = host()) {
                scene->showPiggyBankFull();
            }
        }
        if (!getBoolSetting("piggy_bank_full_first", 0) && bankShown_ >= kBankFirstNotice) {
            setBoolSetting("piggy_bank_full_first", true);
            if (LevelEndHost* scene = host()) {
                scene->showPiggyBankFull();
            }
        }
    };
    coin->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(),
        eng::BezierTo::create(0.8f, {from + eng::Vec2(0, 300), eng::Vec2(355, 855), eng::Vec2(355, 755)}),
        eng::CallFunc::create(land)));
}

void GamePassLayer::runPiggyBankAni(float delay, int coins) {
    if (!piggyAnchor_ || !piggy_) {
        return;
    }
    piggyAnchor_->setVisible(false);
    piggy_->setVisible(false);
    // The steps run on the anchor, not on the skeleton, so stopping the anchor's actions cancels
    // whatever is left of the sequence.
    piggyAnchor_->stopAllActions();
    eng::SkeletonAnimation* piggy = piggy_;
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::DelayTime::create(delay));
    steps.push_back(eng::CallFunc::create([piggy] {
        piggy->setVisible(true);
        playSkeletonAnimation(piggy, 0, "animation1", false);
    }));
    steps.push_back(eng::DelayTime::create(1.2f));
    // The first "animation2" starts at 0.6 + 1.2 = 1.8 s and the next at 2.4 and 3.0 s, each
    // slightly ahead of its coin's landing. With no coins the idle follows at 1.8 s.
    for (int i = 1; i <= coins; ++i) {
        steps.push_back(eng::CallFunc::create([piggy] { playSkeletonAnimation(piggy, 0, "animation2", false); }));
        steps.push_back(eng::DelayTime::create(i < coins ? 0.6f : 0.3f));
    }
    steps.push_back(eng::CallFunc::create([piggy] { playSkeletonAnimation(piggy, 0, "standy", true); }));
    piggyAnchor_->runAction(eng::Sequence::create(steps));
}

// Stopping a coin also drops its landing callback, so the label stops counting and no notice
// comes. The stored gold is unaffected, since bookPiggyBank writes it separately.
void GamePassLayer::stopPiggyAndCoins() {
    for (eng::Sprite3D* coin : coins_) {
        if (coin) {
            coin->stopAllActions();
        }
    }
    if (piggyAnchor_) {
        piggyAnchor_->stopAllActions();
    }
}
