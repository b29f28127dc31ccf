#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Runs the real program on seeded scripted sessions of one player, kills each at a seeded
// moment with SIGKILL, and checks the store the next start finds against the session's own
// dumps: a twin of the session, run to its end on a copy of the same data, gives the dump
// that the killed run never wrote.
namespace reliability {

struct KillFigures {
    int sessions = 0;
    int killed = 0;            // killed before the session ended by itself
    int valuesChecked = 0;     // stored values that had to survive a kill
    int valuesLost = 0;
    int inFlight = 0;          // values the killed step was changing, found old or new
    int purchasesReported = 0;
    int purchasesAtKill = 0;   // deliveries the kill fell into
    int purchasesLost = 0;
    int purchasesDoubled = 0;
    std::vector<std::string> faults;  // one line each: what differed and where

    std::string summary() const;
};

class KillHarness {
public:
    KillHarness(std::string workDir, std::uint32_t seed);

    // One more session on the same player's data: generated, run twice, checked.
    void runSession();
    const KillFigures& figures() const { return figures_; }

private:
    struct Step {
        std::string commands;
        int purchase = 0;  // a coin pack whose delivery this step holds
    };
    struct Run {
        int exitStatus = 0;
        bool killed = false;
        double seconds = 0;
    };

    std::vector<Step> makeSession();
    double killMoment(size_t stepCount, const std::string& refDumps, std::filesystem::file_time_type start,
                      double total);
    std::string scriptFor(const std::vector<Step>& steps, const std::string& dumpDir) const;
    Run runProgram(const std::string& dataDir, const std::string& script, const std::string& finalDump,
                   double killAfter);
    void check(const std::vector<Step>& steps, const nlohmann::json& before, const std::string& refDumps,
               const std::string& killDumps);
    void compareStores(const nlohmann::json& found, const nlohmann::json& older, const nlohmann::json& newer,
                       const std::string& where);
    void checkPurchase(const nlohmann::json& found, const nlohmann::json& older, const nlohmann::json& newer,
                       int item, const std::string& where);
    nlohmann::json storeOf(const std::string& dataDir);

    std::string dir_;
    std::string data_;
    std::mt19937 random_;
    int session_ = 0;
    KillFigures figures_;
};

}  // namespace reliability
