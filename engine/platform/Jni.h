#pragma once
#include <cstdint>

// The shapes of the phone host's native interface, of our own making: the game exports its
// callbacks with the signatures the host calls, while the desktop build needs no JNI headers.
// Opaque handles: nothing here ever dereferences them; the desktop passes null.
struct JniEnvironment;
struct JniObject {};
struct JniClass : JniObject {};
struct JniString : JniObject {};

using JNIEnv = JniEnvironment;
using jobject = JniObject*;
using jclass = JniClass*;
using jstring = JniString*;
using jint = std::int32_t;
using jboolean = std::uint8_t;

#ifndef JNIEXPORT
#define JNIEXPORT __attribute__((visibility("default")))
#endif
#ifndef JNICALL
#define JNICALL
#endif

// The game's callbacks, defined by the game; the host calls them, possibly from its own threads.
// Each one only stores its payload for the main thread to pick up.
extern "C" {
// A rewarded video was watched to the end.
JNIEXPORT void JNICALL Java_quillon_Game_sendVideoWatched(JNIEnv* env, jobject thiz);
// Rewarded-video availability: 1 ready, anything else not ready.
JNIEXPORT void JNICALL Java_quillon_Game_sendVideoStatus(JNIEnv* env, jobject thiz, jint status);
// A purchase completed; item is the product id (1 to 34).
JNIEXPORT void JNICALL Java_quillon_Game_notifyItemBought(JNIEnv* env, jobject thiz, jint item);
// Offer-wall availability: 1 ready, anything else not ready.
JNIEXPORT void JNICALL Java_quillon_Game_sendOfferwallStatus(JNIEnv* env, jobject thiz, jint status);
// The offer wall granted this many coins.
JNIEXPORT void JNICALL Java_quillon_Game_notifyOfferwallCoinsGot(JNIEnv* env, jobject thiz, jint coins);
// A command from the host; 0 ends the process.
JNIEXPORT void JNICALL Java_quillon_Game_sendCommand(JNIEnv* env, jobject thiz, jint command);
// The host asks the game to show its own big promotion.
JNIEXPORT void JNICALL Java_quillon_Game_notifyShowOurBigAd(JNIEnv* env, jobject thiz);
}
