#pragma once
#include "engine/platform/Application.h"
#include "engine/platform/Jni.h"

// The game's application object: its launch configures the view and the frame rate, reads
// the texts, loads the always-used sprite sheets, writes the first-run and per-launch keys,
// restores purchases reported before the last exit, makes the promotion and server-clock
// singletons and runs the loading scene towards the map. Background and foreground stop and
// start the frame loop, nothing else.
class GameApplication : public eng::Application {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The application the native entry made last; null before it ran.
    static GameApplication* owned();
    // Deletes the owned application (tests).
    static void releaseOwned();
};

// The platform's entry: makes a GameApplication and keeps it for the rest of the process
// (an earlier one is deleted once the new one is stored).
void gameNativeEntry(JNIEnv* env);
