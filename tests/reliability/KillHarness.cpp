/*
 * Tests that the player's store survives a SIGKILL by running the same script twice from the same
 * starting store. The first run, the twin, works on a copy and goes to its end; its dumps show
 * what the store holds after each step and when each step ended. The second run works on the real
 * data directory and is killed at a moment chosen from those times, after which the store it left
 * is compared with the twin's dumps on either side of the kill. The data directory carries over,
 * so a session starts from what the kill before it left.
 */
#include "reliability/KillHarness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/LogCapture.h"
#include "engine/storage/UserDefault.h"
#include "game/app/StateDump.h"
#include "game/shop/PurchaseItem.h"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the child this
// process's environment.
extern char** environ;

namespace reliability {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// From the map: level 1 (or the current one) played out of shots, the out-of-moves panel
// given up, the level-lost screen closed, back on the map.
// Each part is a step of its own: a level takes a life up front and a win gives it back, so a
// dump between the two keeps a kill there from looking like a lost life.
const std::vector<std::string> kLoseALevel = {"tap level_button\nwait 3\n", "shoot miss 200\nwait 4\n",
                                              "tap btn_offline_close\nwait 7\n", "tap btn_close\nwait 3\n"};
// Unlike kLoseALevel, this does not tap its way back to the map, so makeSession only puts it at
// the end of a session.
const std::vector<std::string> kWinALevel = {"tap level_button\nwait 3\n", "shoot best 200\nwait 20\n"};
const char* const kRefillALife = "clock advance 1800\nwait 2\n";

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A dump that is there (dumps are replaced whole, so one that is there is complete).
json readDump(const std::string& path) {
    // Null stands for a dump that is missing or does not parse; check relies on it to tell how far
    // a run got.
    std::ifstream in(path);
    if (!in) return nullptr;
    json j = json::parse(in, nullptr, false);
    return j.is_discarded() ? json(nullptr) : j;
}

json storeIn(const json& dump) { return dump.is_object() && dump.contains("store") ? dump["store"] : json::object(); }

json valueOr(const json& store, const std::string& key) { return store.contains(key) ? store[key] : json("(absent)"); }

std::string dumpName(const std::string& dir, size_t step) { return dir + "/" + std::to_string(step) + ".json"; }

bool sanitizerReported(const std::string& text) {
    return text.find("ERROR: AddressSanitizer") != std::string::npos ||
           text.find("ERROR: LeakSanitizer") != std::string::npos ||
           text.find("runtime error:") != std::string::npos;
}

}  // namespace

std::string KillFigures::summary() const {
    std::ostringstream s;
    s << sessions << " sessions, " << killed << " killed; " << valuesChecked << " committed values checked, "
      << valuesLost << " lost (" << inFlight << " in flight at the kill, old or new); " << purchasesReported
      << " purchases reported, " << purchasesAtKill << " killed in delivery, " << purchasesLost << " lost, "
      << purchasesDoubled << " doubled";
    return s.str();
}

KillHarness::KillHarness(std::string workDir, std::uint32_t seed)
    : dir_(std::move(workDir)), data_(dir_ + "/data"), random_(seed) {
    fs::create_directories(data_);
}

std::vector<KillHarness::Step> KillHarness::makeSession() {
    // Each session starts three simulated hours after the one before, so the clock never goes back.
    std::time_t start = 1804140000 + std::time_t(session_) * 3 * 3600;  // 2027-03-04 04:00 UTC
    // session_ is already 1 in the first session, because runSession counts it up before calling
    // this.
    std::tm t{};
    gmtime_r(&start, &t);
    char clock[64];
    std::strftime(clock, sizeof clock, "clock set %Y-%m-%d %H:%M:%S\n", &t);
    std::vector<Step> steps = {{std::string(clock) + "wait 5\n"}};

    // Of six equally likely kinds, two buy a coin pack and one each buys the lives bundle, loses a
    // level, moves the clock on or adds nothing. The order of the draws from random_ matters:
    // adding or moving one changes the sessions that a given seed produces.
    std::uniform_int_distribution<int> chunks(2, 5), kind(0, 5), pack(kItemCoins150, kItemCoins10000);
    for (int n = chunks(random_); n > 0; --n) {
        switch (kind(random_)) {
            case 0:
            case 1: {
                int item = pack(random_);
                steps.push_back({"host bought " + std::to_string(item) + "\n"});
                // The delivery is a step of its own, so the dump before it shows the purchase
                // still pending and the one after it shows it delivered. The item number marks the
                // step for checkPurchase.
                steps.push_back({"wait 2\n", item});
                break;
            }
            case 2:
                steps.push_back({"host bought " + std::to_string(kItemLivesBundle) + "\n"});
                steps.push_back({"wait 2\n"});
                break;
            case 3:
                for (const std::string& part : kLoseALevel) steps.push_back({part});
                break;
            case 4: steps.push_back({kRefillALife}); break;
            default: break;  // a quiet stretch on the map
        }
    }
    if (std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
        for (const std::string& part : kWinALevel) steps.push_back({part});
    }
    return steps;
}

// A dump numbered like its step closes each step, so the file i.json proves that step i finished,
// and its write time says when.
std::string KillHarness::scriptFor(const std::vector<Step>& steps, const std::string& dumpDir) const {
    std::string script;
    for (size_t i = 0; i < steps.size(); ++i) script += steps[i].commands + "dump " + dumpName(dumpDir, i) + "\n";
    return script;
}

// A negative killAfter lets the program run to its end; otherwise it is killed once that many
// seconds have passed. The script, stdout.txt and stderr.txt are overwritten by the next run, so
// the caller must read them before it starts another.
KillHarness::Run KillHarness::runProgram(const std::string& dataDir, const std::string& script,
                                         const std::string& finalDump, double killAfter) {
    std::string scriptFile = dir_ + "/script.txt";
    std::ofstream(scriptFile, std::ios::trunc) << script;
    // The twin and the killed run of one session get the same seed; otherwise their dumps could
    // not be compared.
    std::string seed = std::to_string(session_ + 1);
    std::vector<std::string> args = {QUILLON_PROGRAM, "--headless",  "--seed", seed, "--data-dir", dataDir,
                                     "--script",      scriptFile,    "--dump", finalDump};
    // These pointers lead into the strings of args, which must not change or go away before the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (dir_ + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Run run;
    // Taken before the spawn, so the program's start-up counts towards killAfter just as it counts
    // in the twin's dump times.
    auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&files);
        run.exitStatus = -1;
        return run;
    }
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, killAfter >= 0 ? WNOHANG : 0);
        if (done == pid) break;
        if (killAfter >= 0 && elapsed() >= killAfter) {
            kill(pid, SIGKILL);
            // Waiting for the killed process makes sure it is gone before the store is opened
            // here. A program that ended just before the signal still gets killed set, so check
            // goes by the final dump and not by this flag.
            waitpid(pid, &status, 0);
            run.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.seconds = elapsed();
    // A signal is given as a negative number, so SIGKILL gives -9, and any value below zero means
    // the program did not exit by itself.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

json KillHarness::storeOf(const std::string& dataDir) {
    // In place before the store is opened, so that lines logged while opening it become faults.
    LogCapture log;
    json store = json::object();
    eng::UserDefault::openAt(dataDir + "/" + eng::UserDefault::kFileName);
    store = StateDump::store();
    eng::UserDefault::destroyInstance();
    for (const std::string& line : log.lines()) figures_.faults.push_back("store at the restart: " + line);
    return store;
}

// A seeded moment inside a seeded step of the twin (its dumps' times mark the steps' ends),
// so that short steps, such as a delivery, are hit as often as long ones.
double KillHarness::killMoment(size_t stepCount, const std::string& refDumps, fs::file_time_type start,
                               double total) {
    std::vector<double> ends;
    for (size_t i = 0; i < stepCount; ++i) {
        std::error_code ec;
        // File times are on the same clock as the start that runSession takes, so the difference
        // is the step's end in seconds.
        auto written = fs::last_write_time(dumpName(refDumps, i), ec);
        if (ec) break;
        ends.push_back(std::chrono::duration<double>(written - start).count());
    }
    // The stretch from the last dump to the program's exit counts as one more step, which also
    // keeps the list from being empty.
    ends.push_back(total);
    // The step is drawn first and the moment within it second. With ends at 2.0, 2.1 and 9.0, the
    // middle step lasts 0.1 seconds yet is drawn one time in three; a draw of 0.5 inside it gives
    // 2.05.
    size_t step = std::uniform_int_distribution<size_t>(0, ends.size() - 1)(random_);
    double begin = step == 0 ? 0.0 : ends[step - 1];
    // A file time may lie slightly before the start or after the measured total; the step then
    // shrinks to nothing instead of having a negative length.
    double end = std::max(begin, ends[step]);
    return begin + std::uniform_real_distribution<double>(0.0, 1.0)(random_) * (end - begin);
}

void KillHarness::runSession() {
    ++session_;
    ++figures_.sessions;
    std::vector<Step> steps = makeSession();
    std::string twin = dir_ + "/twin", refDumps = dir_ + "/twin-dumps", killDumps = dir_ + "/dumps";
    for (const std::string& d : {twin, refDumps, killDumps}) {
        // Dumps left from the session before would pass for steps finished in this one, and the
        // recursive copy below fails on files that already exist.
        fs::remove_all(d);
        fs::create_directories(d);
    }
    fs::copy(data_, twin, fs::copy_options::recursive);
    // Read from the copy, so that the harness does not open the real store ahead of the killed
    // run.
    json before = storeOf(twin);

    auto twinStart = fs::file_time_type::clock::now();
    Run ref = runProgram(twin, scriptFor(steps, refDumps), refDumps + "/final.json", -1);
    std::string where = "session " + std::to_string(session_);
    if (sanitizerReported(slurp(dir_ + "/stderr.txt")) || ref.exitStatus < 0)
        figures_.faults.push_back(where + ": the uninterrupted twin failed: " + slurp(dir_ + "/stderr.txt"));

    double moment = killMoment(steps.size(), refDumps, twinStart, ref.seconds);
    Run cut = runProgram(data_, scriptFor(steps, killDumps), killDumps + "/final.json", moment);
    if (cut.killed) ++figures_.killed;
    if (!cut.killed && sanitizerReported(slurp(dir_ + "/stderr.txt")))
        figures_.faults.push_back(where + ": " + slurp(dir_ + "/stderr.txt"));
    check(steps, before, refDumps, killDumps);
}

void KillHarness::check(const std::vector<Step>& steps, const json& before, const std::string& refDumps,
                        const std::string& killDumps) {
    std::string where = "session " + std::to_string(session_);
    for (const auto& entry : fs::directory_iterator(data_)) {
        if (entry.path().filename().string().find(".bad-") != std::string::npos)
            figures_.faults.push_back(where + ": the store was set aside: " + entry.path().string());
    }
    json final = readDump(killDumps + "/final.json");
    json refFinal = readDump(refDumps + "/final.json");
    // The last step whose dump the killed run wrote; its twin wrote the same.
    long last = -1;
    while (size_t(last + 1) < steps.size() && !readDump(dumpName(killDumps, size_t(last + 1))).is_null()) ++last;
    // The twin can only say what the store should hold if both runs went the same way, so the
    // dumps they share must agree.
    for (long i = 0; i <= last; ++i) {
        if (storeIn(readDump(dumpName(killDumps, size_t(i)))) != storeIn(readDump(dumpName(refDumps, size_t(i)))))
            figures_.faults.push_back(where + ": dump " + std::to_string(i) + " differs from its twin's");
    }
    for (size_t i = 0; i < steps.size() && long(i) <= last; ++i) {
        if (steps[i].commands.rfind("host bought", 0) == 0) ++figures_.purchasesReported;
    }
    json found = storeOf(data_);
    if (!final.is_null()) {  // it ran to its end before the kill came
        // With the same store given as old and new, no value counts as changing and each one must
        // match.
        compareStores(found, storeIn(refFinal), storeIn(refFinal), where + " (not killed)");
        return;
    }
    // A kill in the first step leaves last at -1, and the store from before the session is the
    // older one. After the last step's dump there is no next one: with 3 steps and last at 2,
    // 3.json is missing and the twin's final dump takes its place.
    json older = last < 0 ? before : storeIn(readDump(dumpName(refDumps, size_t(last))));
    json next = readDump(dumpName(refDumps, size_t(last + 1)));
    json newer = storeIn(next.is_null() ? refFinal : next);
    std::string at = where + ", killed in step " + std::to_string(last + 1);
    compareStores(found, older, newer, at);
    if (size_t(last + 1) < steps.size() && steps[size_t(last + 1)].purchase != 0)
        checkPurchase(found, older, newer, steps[size_t(last + 1)].purchase, at);
}

// A value both dumps around the kill agree on was committed before it and never changed
// after it: the store must hold it. A value the step was changing may be old or new.
void KillHarness::compareStores(const json& found, const json& older, const json& newer, const std::string& where) {
    // Keys come from both dumps, so one that the step adds or removes is compared too.
    std::map<std::string, bool> keys;
    for (const json* store : {&older, &newer})
        for (auto it = store->begin(); it != store->end(); ++it) keys[it.key()] = true;
    for (const auto& [key, unused] : keys) {
        (void)unused;
        json o = valueOr(older, key), n = valueOr(newer, key), f = valueOr(found, key);
        if (o == n) {
            ++figures_.valuesChecked;
            if (f != o) {
                ++figures_.valuesLost;
                figures_.faults.push_back(where + ": \"" + key + "\" is " + f.dump() + ", committed as " + o.dump());
            }
        } else if (f != o && f != n) {
            ++figures_.inFlight;
        }
    }
}

// Coins plus the coins still pending in the mailbox stay the same through a delivery: a kill
// inside it must find the purchase pending or delivered, not gone and not twice.
void KillHarness::checkPurchase(const json& found, const json& older, const json& newer, int item,
                                const std::string& where) {
    std::string pendingKey = "game_bought_item_" + std::to_string(item);
    // The pack's item number is turned into a table index, which needs the coin packs to be
    // numbered in a row from kItemCoins150, in the table's order.
    long long coins = kCoinPackCoins[size_t(item - kItemCoins150)];
    auto total = [&](const json& store) {
        return store.value("goldCount", 0LL) + coins * store.value(pendingKey, 0LL);
    };
    if (total(older) != total(newer)) return;  // something else moved the coins too
    ++figures_.purchasesAtKill;
    // For a pack of 150, 1000 coins with one pending make 1150, as do 1150 coins with none
    // pending. Finding 1000 and none pending is a loss; 1150 and one still pending make 1300, a
    // purchase that would be paid out twice.
    long long t = total(found);
    if (t == total(older)) return;
    if (t < total(older)) ++figures_.purchasesLost;
    else ++figures_.purchasesDoubled;
    figures_.faults.push_back(where + ": product " + std::to_string(item) + " left coins + pending at " +
                              std::to_string(t) + ", not " + std::to_string(total(older)));
}

}  // namespace reliability
