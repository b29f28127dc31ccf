#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/TempDir.h"
#include "engine/storage/UserDefault.h"

namespace e2e {

// One run of the real program with a script, in a data directory that outlives the run so
// that a second run can start where the first stopped.
struct ScriptedRun {
    int exitCode = -1;
    std::string out, err;
    nlohmann::json dump;  // the end-of-run state; null when none was written

    std::string output() const { return "stdout:\n" + out + "\nstderr:\n" + err; }
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// A program of one player: its data directory and the runs made with it.
class Player {
public:
    std::string dataDir() const { return dir_ / "data"; }
    std::string file(const std::string& name) const { return dir_ / name; }
    const TempDir& dir() const { return dir_; }

    // Plays the script (text) headless; `extra` goes on the command line, `env` before it.
    ScriptedRun play(const std::string& script, const std::string& extra = "", const std::string& env = "") {
        std::string name = "script" + std::to_string(++runs_) + ".txt";
        std::string scriptFile = dir_.write(name, script);
        std::string dumpFile = file("dump" + std::to_string(runs_) + ".json");
        return run(env, "--headless --script '" + scriptFile + "' --dump '" + dumpFile + "' --data-dir '" + dataDir() +
                            "' " + extra,
                   dumpFile);
    }

    // Any other run of the program.
    ScriptedRun run(const std::string& env, const std::string& args, const std::string& dumpFile = "") {
        std::string out = file("stdout.txt"), err = file("stderr.txt");
        std::remove(out.c_str());
        std::remove(err.c_str());
        std::string command = env + " '" QUILLON_PROGRAM "' " + args + " >'" + out + "' 2>'" + err + "'";
        int status = std::system(command.c_str());
        ScriptedRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        if (!dumpFile.empty()) r.dump = readJson(dumpFile);
        return r;
    }

private:
    TempDir dir_;
    int runs_ = 0;
};

// How many host calls of a method (and first argument, when given) a dump holds.
inline int hostCallCount(const nlohmann::json& dump, const std::string& method, const nlohmann::json& first = nullptr) {
    int n = 0;
    for (const auto& call : dump["hostCalls"]) {
        if (call["method"] != method) continue;
        if (!first.is_null() && (call["args"].empty() || call["args"][0] != first)) continue;
        ++n;
    }
    return n;
}

// The dump lists the popup among the open ones.
inline bool hasPopup(const nlohmann::json& dump, const std::string& name) {
    const auto& p = dump["popups"];
    return std::find(p.begin(), p.end(), name) != p.end();
}

// After the map's level button, into level 1: its intro, then its play guide, which waits
// for its button on every attempt.
inline const std::string kPastLevelOnesGuide =
    "wait 5\n"
    "tap guide_btn_group/level_button\n"
    "wait 1\n";
// A first launch that writes the store, then the given keys, as a player who got that far;
// resume is the script line that sets the clock where the first launch left it.
inline void preparePlayer(Player& player, const std::vector<std::pair<std::string, int>>& keys, std::string& resume) {
    ScriptedRun first = player.play("wait 5\n", "--seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output();
    eng::UserDefault* store = eng::UserDefault::openAt(player.dataDir() + "/UserDefault.sqlite");
    for (const auto& [key, value] : keys) {
        store->setIntegerForKey(key.c_str(), value);
    }
    eng::UserDefault::destroyInstance();
    resume = "clock set " + first.dump["localTime"].get<std::string>() + "\n";
}

// From the start-up to a running level 1 (the first levels open without the level-start
// dialog), with the board's first shot allowed.
inline const std::string kIntoLevelOne =
    "wait 5\n"
    "tap level_button\n" + kPastLevelOnesGuide;

}  // namespace e2e
