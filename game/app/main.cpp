/*
 * Starts the desktop program: it connects a host, sound and window events to the game and takes
 * them down again at the end. DesktopApp::main calls startGame(), which prepares the driver, wraps
 * the chosen host in a call log, starts the game and then installs the driver. The host bridge and
 * the state dump share that one log. When the app returns, main() reports the recorded calls
 * before it clears what startGame() set up.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/platform/CallLogHost.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingHost.h"
#include "game/app/GameApplication.h"
#include "game/app/HostChoice.h"
#include "game/app/ProgramDriver.h"
#include "game/app/StateDump.h"

namespace {

// Kept at file level because it must outlive startGame(); main() frees it.
std::unique_ptr<ProgramDriver> driver;

// The desktop's stand-in for the phone's pause and resume: minimising the window.
int watchBackground(void*, SDL_Event* event) {
    GameApplication* game = GameApplication::owned();
    // The watch is added before gameNativeEntry() runs, so an event can arrive while there is no
    // game to tell.
    if (!game) {
        return 0;
    }
    // event->window holds meaningful data only for SDL_WINDOWEVENT, so the type is tested before
    // it is read.
    bool window = event->type == SDL_WINDOWEVENT;
    if (event->type == SDL_APP_DIDENTERBACKGROUND ||
        (window && event->window.event == SDL_WINDOWEVENT_MINIMIZED)) {
        game->applicationDidEnterBackground();
    } else if (event->type == SDL_APP_WILLENTERFOREGROUND ||
               (window && event->window.event == SDL_WINDOWEVENT_RESTORED)) {
        game->applicationWillEnterForeground();
    }
    return 0;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, which a std::string must not be built from. Unset and
    // empty therefore look the same to callers.
    return value ? value : "";
}

// Scripted and autoplay runs must repeat: unless asked otherwise, their host answers nothing
// by itself (the script plays the host's part).
std::shared_ptr<eng::Host> chooseHost(const eng::DesktopOptions& options) {
    bool scripted = !options.script.empty() || options.autoplay();
    // A QUILLON_HOST that is set wins even in a scripted run; without it, a script or autoplay
    // gets the recording host.
    if (!scripted || !environment("QUILLON_HOST").empty()) {
        return makeHostFromEnvironment(options.headless);
    }
    return makeHost("recording", "", "", "");
}

void startGame(eng::DesktopApp& app) {
    driver = std::make_unique<ProgramDriver>(app);
    if (!driver->prepare()) {
        return;  // a bad script: the game does not start
    }
    std::shared_ptr<eng::Host> host = chooseHost(app.getOptions());
    if (app.isHeadless()) {
        driveSandboxByFrames(host);
    }
    // ScriptRunner::hostAnswer() and reportRecordedCalls() take off exactly this one wrapper to
    // reach the host inside.
    auto calls = std::make_shared<eng::CallLogHost>(host);
    // Installed before the game starts, so that calls made during its start are logged too.
    eng::HostBridge::install(calls);
    StateDump::setCallLog(calls);
    // A data directory given by the user is kept; otherwise autoplay is moved to a scratch one
    // before the game starts.
    if (app.getOptions().autoplay() && app.getOptions().dataDir.empty()) {
        driver->useScratchDataDir();
    }
    if (!app.isHeadless()) {
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::SdlMixerAudio>());
        SDL_AddEventWatch(watchBackground, nullptr);
    }
    gameNativeEntry(nullptr);
    GameApplication* game = GameApplication::owned();
    game->setViewProvided(app.getWindow() != nullptr);
    game->run();
    driver->install();
}

// A recording host the user asked for keeps its calls for the end of the run.
void reportRecordedCalls() {
    // The default recording host of a scripted run is not reported, as the variable is then empty.
    if (environment("QUILLON_HOST") != "recording") {
        return;
    }
    auto calls = std::dynamic_pointer_cast<eng::CallLogHost>(eng::HostBridge::installed());
    auto recording = calls ? std::dynamic_pointer_cast<eng::RecordingHost>(calls->inner()) : nullptr;
    if (!recording) {
        return;
    }
    for (const eng::HostCall& call : recording->calls()) {
        eng::log("host call: %s", eng::describe(call).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int status = eng::DesktopApp::main(argc, argv, startGame);
    // Has to come before the bridge is cleared below, because it reads the installed host.
    reportRecordedCalls();
    driver.reset();
    // This and the bridge's null drop the references startGame() handed out, so they are not left
    // to the destruction of statics after main().
    StateDump::setCallLog(nullptr);
    eng::AudioEngine::getInstance().setBackend(nullptr);
    eng::HostBridge::install(nullptr);
    return status;
}
