#include "game/shop/HostCallbacks.h"

#include <cstdlib>

#include "engine/platform/Jni.h"
#include "game/shop/PurchaseMailbox.h"

// Each callback only hands its payload to the mailbox; the running scene delivers it.
extern "C" {

JNIEXPORT void JNICALL Java_quillon_Game_sendVideoWatched(JNIEnv*, jobject) { notifyVideoWatched(); }

JNIEXPORT void JNICALL Java_quillon_Game_sendVideoStatus(JNIEnv*, jobject, jint status) {
    notifyVideoStatus(status);
}

JNIEXPORT void JNICALL Java_quillon_Game_notifyItemBought(JNIEnv*, jobject, jint item) {
    notifyItemBought(item);
}

JNIEXPORT void JNICALL Java_quillon_Game_sendOfferwallStatus(JNIEnv*, jobject, jint status) {
    notifyOfferwallStatus(status);
}

JNIEXPORT void JNICALL Java_quillon_Game_notifyOfferwallCoinsGot(JNIEnv*, jobject, jint coins) {
    notifyOfferwallGotCoins(coins);
}

// The host's thread may not run our exit handlers safely; every store write is already
// committed, so ending at once loses nothing.
JNIEXPORT void JNICALL Java_quillon_Game_sendCommand(JNIEnv*, jobject, jint command) {
    if (command == 0) {
        std::_Exit(0);
    }
}

JNIEXPORT void JNICALL Java_quillon_Game_notifyShowOurBigAd(JNIEnv*, jobject) { notifyShowOurBigAd(0); }

}  // extern "C"

eng::NativeCallbacks gameHostCallbacks() {
    eng::NativeCallbacks callbacks;
    callbacks.sendVideoWatched = Java_quillon_Game_sendVideoWatched;
    callbacks.sendVideoStatus = Java_quillon_Game_sendVideoStatus;
    callbacks.notifyItemBought = Java_quillon_Game_notifyItemBought;
    callbacks.sendOfferwallStatus = Java_quillon_Game_sendOfferwallStatus;
    callbacks.notifyOfferwallCoinsGot = Java_quillon_Game_notifyOfferwallCoinsGot;
    callbacks.sendCommand = Java_quillon_Game_sendCommand;
    callbacks.notifyShowOurBigAd = Java_quillon_Game_notifyShowOurBigAd;
    return callbacks;
}
