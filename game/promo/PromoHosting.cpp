/*
 * Moves the shared promotion nodes from the scene that last held them into the calling one, and
 * switches the settings promotion on and off. Each adopt call detaches its node before adding it
 * again, so the old parent has let go by then. The show and hide calls act on the node only when
 * ads may show and its picture is ready; otherwise they message the host.
 */
#include "game/promo/PromoHosting.h"

#include "engine/core/actions/Actions.h"
#include "game/common/HostMessages.h"
#include "game/common/SettingLayer.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/promo/SettingAdNode.h"

namespace promo {
namespace {
constexpr int kBigAdOrder = 1001;
constexpr int kMoresAdOrder = 1000;
constexpr int kSettingAdOrder = 9;
constexpr float kSettingSlide = 0.38333333f;
constexpr int kHideTag = 0x5e7ad;
}  // namespace

void adoptBigAd(eng::Node* host) {
    BigAdLayer* bigAd = BigAdLayer::getInstance();
    bigAd->removeFromParentAndCleanup(false);
    host->addChild(bigAd, kBigAdOrder);
    bigAd->setVisible(false);
    bigAd->intActAction();
    bigAd->hideBottomButtom();
}

void adoptMoresAd(eng::Node* host) {
    MoresAdNode* mores = MoresAdNode::getInstance();
    mores->removeFromParentAndCleanup(false);
    mores->intActAction();
    mores->stopRefresh();
    mores->startRefresh();
    host->addChild(mores, kMoresAdOrder);
}

void adoptSettingAd() {
    SettingAdNode* ad = SettingAdNode::getInstance();
    ad->removeFromParentAndCleanup(false);
    ad->intActAction();
    // Without a panel the promotion hangs on the setting layer itself.
    eng::Node* panel = SettingLayer::getInstance()->getPanel();
    (panel ? panel : SettingLayer::getInstance())->addChild(ad, kSettingAdOrder);
}

void showSettingAd() {
    SettingAdNode* ad = SettingAdNode::getInstance();
    if (canShowAds(7) && ad->moresGameActualReady()) {
        // A hide from a moment ago may still be waiting; left running, it would blank the
        // promotion just shown.
        ad->stopActionByTag(kHideTag);
        ad->show();
    } else {
        sendJavaMessage(22);
    }
}

void hideSettingAd() {
    SettingAdNode* ad = SettingAdNode::getInstance();
    if (canShowAds(7) && ad->moresGameActualReady()) {
        ad->stopActionByTag(kHideTag);
        // The promotion stays visible for about 0.38 seconds, then hides. Stopping the tagged
        // action first makes a repeated hide restart this wait instead of adding a second one.
        eng::Action* hide = eng::Sequence::create(eng::DelayTime::create(kSettingSlide), eng::Hide::create());
        hide->setTag(kHideTag);
        ad->runAction(hide);
    } else {
        sendJavaMessage(23);
    }
}

}  // namespace promo
