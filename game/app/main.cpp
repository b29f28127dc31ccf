#include <SDL.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingHost.h"
#include "game/app/GameApplication.h"
#include "game/app/HostChoice.h"

namespace {

// The desktop's stand-in for the phone's pause and resume: minimising the window.
int watchBackground(void*, SDL_Event* event) {
    GameApplication* game = GameApplication::owned();
    if (!game) {
        return 0;
    }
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

void startGame(eng::DesktopApp& app) {
    eng::HostBridge::install(makeHostFromEnvironment());
    if (!app.isHeadless()) {
        eng::AudioEngine::getInstance().setBackend(std::make_unique<eng::SdlMixerAudio>());
        SDL_AddEventWatch(watchBackground, nullptr);
    }
    gameNativeEntry(nullptr);
    GameApplication* game = GameApplication::owned();
    game->setViewProvided(app.getWindow() != nullptr);
    game->run();
}

// A recording host keeps its calls for the end of the run.
void reportRecordedCalls() {
    auto recording = std::dynamic_pointer_cast<eng::RecordingHost>(eng::HostBridge::installed());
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
    reportRecordedCalls();
    eng::AudioEngine::getInstance().setBackend(nullptr);
    eng::HostBridge::install(nullptr);
    return status;
}
