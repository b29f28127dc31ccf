/*
 * Turns game events into static calls on the host's bridge class, with private helpers that pair
 * each argument list with its JNI signature. Message codes pass an ad filter first, which looks at
 * the no_ad setting and the highest level reached. Nothing is remembered here between calls; the
 * once-per-level marks live in the settings.
 */
#include "game/common/HostMessages.h"

#include <cstdio>

#include "engine/platform/HostBridge.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/shop/PurchaseMailbox.h"

namespace {

constexpr unsigned kAdCodesMask = 0x80500200u;  // codes 9, 20, 22, 31
constexpr int kAdsRemoved = 100;

bool adsRemoved() { return getIntSetting("no_ad", 0) == kAdsRemoved; }

// JNI finds a method by name and signature together, so the signature has to match the host
// method's argument and return types exactly.
void callBridge(const char* method, const char* signature, const eng::HostArgs& args) {
    eng::HostBridge::callStaticVoid(JniBridgeClass, method, signature, args);
}

void sendNamed(const char* method, const std::string& name) {
    callBridge(method, "(Ljava/lang/String;)V", {name});
}

void sendNamedInt(const char* method, const std::string& name, int n) {
    callBridge(method, "(Ljava/lang/String;I)V", {name, n});
}

}  // namespace

void sendJavaMessage(int code) {
    // The range test comes first because shifting a 32-bit value by a negative count, or by 32 or
    // more, is undefined. Code 9 moves bit 9 of the mask to the lowest place, where it reads 1, so
    // it counts as an ad request.
    if (code >= 0 && code <= 31 && (kAdCodesMask >> code) & 1u) {
        if (adsRemoved()) {
            return;
        }
    } else if (code == 3) {
        // The level is tested before the ads setting, so up to level 2 the promotion is shown even
        // when ads are removed.
        if (UserData::getInstance()->getMaxLevelId() <= 2) {
            notifyShowOurBigAd(0);
            return;
        }
        if (adsRemoved()) {
            return;
        }
    }
    callBridge("vexilSendMessage", "(I)V", {code});
}

bool canShowAds(int unused) {
    (void)unused;
    return UserData::getInstance()->getMaxLevelId() > 2;
}

void sendStatistics(const std::string& name) { sendNamed("sendStatistics", name); }

void sendStatisticsNew(const std::string& name) { sendNamed("sendStatisticsNew", name); }

void sendLevelStatisticOnce(int level) {
    char key[16];
    std::snprintf(key, sizeof key, "p%d", level);
    if (getIntSetting(key, 0) != 0) {
        return;
    }
    // One string serves as both setting key and event name: level 7 uses p7 for each.
    setIntSetting(key, 1);
    sendStatistics(key);
}

void onEvent(const std::string& name, const std::string& value) {
    callBridge("onEvent", "(Ljava/lang/String;Ljava/lang/String;)V", {name, value});
}

void onUse(const std::string& name, int n) { sendNamedInt("onUse", name, n); }
void onExchange(const std::string& name, int n) { sendNamedInt("onExchange", name, n); }
void onReward(const std::string& name, int n) { sendNamedInt("onReward", name, n); }

void openURL(const std::string& link) { sendNamed("openUrl", link); }

void setCurrentLevel(int level) { callBridge("setCurrentLevel", "(I)V", {level}); }

void sendGameMessage(int a, int b, int c, int d) {
    callBridge("sendGameMessage", "(IIII)V", {a, b, c, d});
}

int getJavaValue(int key) {
    return eng::HostBridge::callStaticInt(kSiblingBridgeClass, "vexilGetValue", "(I)I", {key})
        .value_or(-1);
}

void iosButtonStub() {}
void iosShareStub() {}
void iosMoreGamesStub() {}
void prepareSceneSwitch() {}
