/*
 * Checks the game's own command-line options and then runs the session they ask for. Preparation
 * comes first and either installs the level files or leaves the app with a driver that only
 * reports the error. After launch, install() hands the app a callback that plays a script, one of
 * two autoplay bots or the plain frame loop, then writes the dump and closes the report. The exit
 * status is gathered along the way. The callbacks hold a pointer to this object, so it must live
 * until the run ends.
 */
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
#include "game/app/SceneAutoplay.h"
#include "game/app/ScratchDir.h"
#include "game/app/ScriptRunner.h"
#include "game/app/StateDump.h"
#include "game/board/LevelTable.h"

ProgramDriver::ProgramDriver(eng::DesktopApp& app) : app_(app) {}

ProgramDriver::~ProgramDriver() {
    // Only a scratch directory made by this object is removed; an empty name means the player's
    // own data is in use. The store is destroyed first, so it is not left open on a directory that
    // is gone.
    if (scratchDir_.empty()) return;
    eng::UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(scratchDir_, ec);
}

bool ProgramDriver::prepare() {
    std::string error = checkOptions();
    if (error.empty()) {
        levels_.install();
        return true;
    }
    // The message is captured by copy because the local is gone by the time the app calls the
    // driver.
    app_.setDriver([error](eng::DesktopApp&) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    });
    return false;
}

// What the engine's command line cannot know: the game's levels, its level files, its script.
std::string ProgramDriver::checkOptions() {
    const eng::DesktopOptions& o = app_.getOptions();
    std::string error;
    if (o.autoplay() && o.autoplayTo > LevelTable::kLevelCount) {
        return "--autoplay: the levels run from 1 to " + std::to_string(LevelTable::kLevelCount) + ", not " +
               std::to_string(o.autoplayFrom) + "-" + std::to_string(o.autoplayTo);
    }
    // The first bad file ends the check. Files accepted before it are only held in levels_, since
    // prepare() installs nothing after an error.
    for (const std::string& given : o.levelRecords)
        if (!levels_.addRecord(given, error)) return error;
    for (const std::string& given : o.levelHelps)
        if (!levels_.addHelp(given, error)) return error;
    // Opened last: a run refused for another reason leaves the file alone.
    if (!o.report.empty()) {
        report_.reset(std::fopen(o.report.c_str(), "w"));
        if (!report_) return "--report: cannot write '" + o.report + "'";
    }
    // An empty return means no error. script_ then stays unset, which is how drive() knows to look
    // at the other modes.
    if (o.script.empty()) return "";
    script_ = ScriptParser::load(o.script, error);
    return script_ ? "" : o.script + ": " + error;
}

void ProgramDriver::useScratchDataDir() {
    scratchDir_ = makeScratchDir("quillon-autoplay");
    // scratchDir_ stays empty here, so the destructor deletes nothing.
    if (scratchDir_.empty()) {
        eng::log("autoplay: no scratch directory; the data directory is used");
        return;
    }
    // The old instance goes before the path changes, so that the next use of the store starts from
    // the scratch directory.
    eng::UserDefault::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(scratchDir_);
}

void ProgramDriver::install() {
    app_.setDriver([this](eng::DesktopApp&) { return drive(); });
}

int ProgramDriver::drive() {
    const eng::DesktopOptions& o = app_.getOptions();
    int status = 0;
    // A script takes precedence over autoplay when both are given. The plain loop has no result of
    // its own and leaves the status at 0.
    if (script_) {
        status = runScript();
    } else if (o.autoplay() && o.autoplayScene) {
        double frame = eng::Director::getInstance()->getAnimationInterval();
        SceneAutoplay bot([this] { return app_.stepFrame(); }, frame);
        status = bot.run(o.autoplayFrom, o.autoplayTo, stdout, report_.get());
    } else if (o.autoplay()) {
        double frame = eng::Director::getInstance()->getAnimationInterval();
        Autoplay bot([this] { return app_.stepFrame(); }, frame);
        status = bot.run(o.autoplayFrom, o.autoplayTo, stdout, report_.get());
    } else {
        app_.runFrames();
    }
    // Dump and report failures raise a status of 0 to 1 but never overwrite a failure from the run
    // itself.
    if (!o.dump.empty() && !StateDump::write(o.dump, app_.getSimulatedSeconds())) {
        std::fprintf(stderr, "cannot write the dump '%s'\n", o.dump.c_str());
        if (status == 0) status = 1;
    }
    // Buffered text may reach the disk only at fclose, so a full disk can show up there and its
    // result counts. release() gives up ownership first, or the pointer would close the file
    // again; after a ferror the file stays owned and is closed with this object.
    if (report_ && (std::ferror(report_.get()) || std::fclose(report_.release()) != 0)) {
        std::fprintf(stderr, "cannot write the report '%s'\n", o.report.c_str());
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
    // A run cut short by a quit or a closed window is reported but still counts as success; only a
    // failing script returns 1.
    if (runner.run(*script_, error)) {
        if (runner.closed()) reportClosedScript(runner.closedAt());
        return 0;
    }
    std::fprintf(stderr, "%s: %s\n", app_.getOptions().script.c_str(), error.c_str());
    return 1;
}

// The game quit (or the window closed) before the script's end: say so, and what was left.
void ProgramDriver::reportClosedScript(size_t at) const {
    const std::vector<ScriptStep>& steps = *script_;
    bool quit = eng::Director::getInstance()->isQuitRequested();
    std::string left = "no lines were left";
    if (at + 1 < steps.size()) {
        int first = steps[at + 1].line, last = steps.back().line;
        left = first == last ? "line " + std::to_string(first) + " was not played"
                             : "lines " + std::to_string(first) + " to " + std::to_string(last) + " were not played";
    }
    std::fprintf(stderr, "%s: the %s; the run ended in line %d, and %s\n", app_.getOptions().script.c_str(),
                 quit ? "game was quit" : "window was closed", steps[at].line, left.c_str());
}
