#pragma once
#include "engine/platform/Jni.h"

namespace eng {

// The game's exported callbacks as a table of pointers, so that the engine's hosts can call
// them without a link dependency on the game. The game fills it at start-up with the
// Java_quillon_Game_* functions; tests fill it with their own. Null entries are skipped.
struct NativeCallbacks {
    void (*sendVideoWatched)(JNIEnv*, jobject) = nullptr;
    void (*sendVideoStatus)(JNIEnv*, jobject, jint status) = nullptr;
    void (*notifyItemBought)(JNIEnv*, jobject, jint item) = nullptr;
    void (*sendOfferwallStatus)(JNIEnv*, jobject, jint status) = nullptr;
    void (*notifyOfferwallCoinsGot)(JNIEnv*, jobject, jint coins) = nullptr;
    void (*sendCommand)(JNIEnv*, jobject, jint command) = nullptr;
    void (*notifyShowOurBigAd)(JNIEnv*, jobject) = nullptr;
};

}  // namespace eng
