#include "game/app/ProgramDriver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/Autoplay.h"
#include "game/app/ScratchDir.h"
#include "game/app/ScriptRunner.h"
#include "game/app/StateDump.h"

ProgramDriver::ProgramDriver(eng::DesktopApp& app) : app_(app) {}

ProgramDriver::~ProgramDriver() {
    if (scratchDir_.empty()) return;
    eng::UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(scratchDir_, ec);
}

bool ProgramDriver::prepare() {
    const std::string& file = app_.getOptions().script;
    if (file.empty()) return true;
    std::string error;
    script_ = ScriptParser::load(file, error);
    if (script_) return true;
    std::string message = file + ": " + error;
    app_.setDriver([message](eng::DesktopApp&) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 2;
    });
    return false;
}

void ProgramDriver::useScratchDataDir() {
    scratchDir_ = makeScratchDir("quillon-autoplay");
    if (scratchDir_.empty()) {
        eng::log("autoplay: no scratch directory; the data directory is used");
        return;
    }
    eng::UserDefault::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(scratchDir_);
}

void ProgramDriver::install() {
    app_.setDriver([this](eng::DesktopApp&) { return drive(); });
}

int ProgramDriver::drive() {
    const eng::DesktopOptions& o = app_.getOptions();
    int status = 0;
    if (script_) {
        status = runScript();
    } else if (o.autoplay()) {
        double frame = eng::Director::getInstance()->getAnimationInterval();
        Autoplay bot([this] { return app_.stepFrame(); }, frame);
        status = bot.run(o.autoplayFrom, o.autoplayTo, stdout);
    } else {
        app_.runFrames();
    }
    if (!o.dump.empty() && !StateDump::write(o.dump, app_.getSimulatedSeconds())) {
        std::fprintf(stderr, "cannot write the dump '%s'\n", o.dump.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

int ProgramDriver::runScript() {
    ScriptRunner::Hooks hooks;
    hooks.stepFrame = [this] { return app_.stepFrame(); };
    hooks.frameSeconds = eng::Director::getInstance()->getAnimationInterval();
    hooks.screenshot = [](const std::string& file) { return eng::DesktopApp::saveScreenshot(file); };
    hooks.dump = [this](const std::string& file) { return StateDump::write(file, app_.getSimulatedSeconds()); };
    ScriptRunner runner(hooks);
    std::string error;
    if (runner.run(*script_, error)) return 0;
    std::fprintf(stderr, "%s: %s\n", app_.getOptions().script.c_str(), error.c_str());
    return 1;
}
