#include "game/shop/HostCallbacks.h"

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

// The host's thread must not tear the game down under the main thread's feet: the exit is
// left to the main thread (HostExitWatch), at its next frame.
JNIEXPORT void JNICALL Java_quillon_Game_sendCommand(JNIEnv*, jobject, jint command) {
    if (command == 0) {
        requestHostExit();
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
