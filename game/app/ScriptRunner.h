#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/app/ScriptParser.h"

// Plays checked script steps against the running game: waits step whole frames, touches and
// the back key go through the event dispatcher, widget taps find the widget in the running
// scene, clock steps move the engine's clock, host steps call the game's exported host
// callbacks, and shots come from the autoplay bot. A step that cannot be done stops the run.
class ScriptRunner {
public:
    struct Hooks {
        std::function<bool()> stepFrame;                        // false: the program is closing
        double frameSeconds = 1.0 / 60;
        std::function<bool(const std::string&)> screenshot;     // false: not written
        std::function<bool(const std::string&)> dump;           // false: not written
    };

    explicit ScriptRunner(Hooks hooks);

    // Runs the steps in order. False with `error` = "line N: ..." at the first step that
    // failed. A program that closes mid-script (window closed, the game quit) ends the run
    // without an error; closed() then says so, and closedAt() names the step it closed in.
    bool run(const std::vector<ScriptStep>& steps, std::string& error);
    bool closed() const { return closed_; }
    // The index of the step the program closed in; the steps after it were not played.
    size_t closedAt() const { return closedAt_; }

private:
    using Handler = bool (ScriptRunner::*)(const ScriptStep&, std::string&);
    static const std::map<std::string, Handler>& handlers();

    bool frames(int count);
    bool wait(const ScriptStep& step, std::string& wrong);
    bool touch(const ScriptStep& step, std::string& wrong);
    bool tap(const ScriptStep& step, std::string& wrong);
    bool back(const ScriptStep& step, std::string& wrong);
    bool key(const ScriptStep& step, std::string& wrong);
    bool hostAnswer(const ScriptStep& step, std::string& wrong);
    bool clockSet(const ScriptStep& step, std::string& wrong);
    bool clockServer(const ScriptStep& step, std::string& wrong);
    bool clockAdvance(const ScriptStep& step, std::string& wrong);
    bool host(const ScriptStep& step, std::string& wrong);
    bool shoot(const ScriptStep& step, std::string& wrong);
    bool screenshot(const ScriptStep& step, std::string& wrong);
    bool dump(const ScriptStep& step, std::string& wrong);

    Hooks hooks_;
    bool closed_ = false;
    size_t closedAt_ = 0;
};
