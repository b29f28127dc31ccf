/*
 * Plays a range of levels with the bot and reports how each one went. For each level run calls
 * playLevel, which builds a bare board scene, lets a BotPlayer fire until a shot ends in something
 * other than Fired or the host finishes, then waits for the result. Frames stepped here and by the
 * bot both pass through frame(), which counts them and remembers a close. Level times come from
 * that count; the real clock serves only the summary.
 */
#include "game/app/Autoplay.h"

#include <chrono>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "game/app/AutoplayLevel.h"
#include "game/app/AutoplayReport.h"
#include "game/app/StateDump.h"
#include "game/board/BubbleLayer.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"

namespace {
constexpr double kShotWaitSeconds = 60;   // longer than any effect chain of one shot
constexpr double kEndWaitSeconds = 60;    // the won screen's moment, the bonus shots
constexpr int kLastLevel = 840;

const char* nameOf(Autoplay::Outcome outcome) {
    switch (outcome) {
        case Autoplay::Outcome::Won: return "won";
        case Autoplay::Outcome::Lost: return "lost";
        case Autoplay::Outcome::Stuck: return "STUCK";
    }
    return "";
}

// A fresh attempt at the level: as the level-start dialog leaves it.
void prepareLevel(int level) {
    // Levels count from 1 here and the stored id from 0, so level 1 is stored as 0.
    UserData::getInstance()->setLevelId(level - 1);
    setBoolSetting("bDailychallenge", false);
    setBoolSetting("bStatistics", false);
    setBoolSetting("bUseTool", false);
}
}  // namespace

Autoplay::Autoplay(BotPlayer::StepFrame stepFrame, double frameSeconds)
    : stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {}

// The closed state latches: after one false from stepFrame_ it is not called again, and the failed
// frame is not counted.
bool Autoplay::frame() {
    if (closed_ || !stepFrame_()) {
        closed_ = true;
        return false;
    }
    ++frames_;
    return true;
}

// The result is tested before the time, so a finished host returns true without a frame. With
// frames of 0.5 s and a limit of 60, at most 120 frames are stepped.
bool Autoplay::settle(AutoplayLevel* host, double seconds) {
    for (double t = 0; !host->isFinished(); t += frameSeconds_)
        if (t >= seconds || !frame()) return false;
    return true;
}

Autoplay::LevelReport Autoplay::playLevel(int level) {
    LevelReport report;
    report.level = level;
    long startFrame = frames_;
    prepareLevel(level);
    // This reference keeps the host readable for the report below, whatever the frames do to the
    // scene.
    eng::RefPtr<AutoplayLevel> host(AutoplayLevel::create());
    if (!host) {
        report.why = "the board could not be built";
        return report;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(host.get());
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    // The lambda holds a bare pointer to the host, so the source has to be cleared before this
    // function returns and drops its reference.
    StateDump::setScoreSource([h = host.get()]() -> std::optional<int> { return h->getScore(); });

    BotPlayer bot([this] { return frame(); }, frameSeconds_);
    BubbleLayer* board = host->getBoard();
    report.shotsGiven = board->getRemainingBubbleCount();
    BotPlayer::Outcome outcome = BotPlayer::Outcome::Fired;
    while (outcome == BotPlayer::Outcome::Fired && !host->isFinished())
        outcome = bot.shoot(board, BotAimer::Mode::Best, kShotWaitSeconds);
    // The board can have a result before the host is told of it, so either sign counts as an end,
    // and settle then gives the hand-over time to arrive.
    bool ended = outcome == BotPlayer::Outcome::LevelOver || host->isFinished();
    if (ended && settle(host.get(), kEndWaitSeconds)) {
        report.outcome = host->isPassed() ? Outcome::Won : Outcome::Lost;
    } else {
        // The outcome keeps its default, Stuck, and only the reason is added.
        report.why = ended ? "the level has a result but the board never handed it over" : BotPlayer::describe(outcome);
    }
    report.shots = board->shotsFired;
    report.score = host->getScore();
    report.stars = host->getStars();
    report.seconds = static_cast<double>(frames_ - startFrame) * frameSeconds_;
    StateDump::setScoreSource(nullptr);
    return report;
}

std::string Autoplay::describe(const LevelReport& r) {
    char line[256];
    std::snprintf(line, sizeof line, "level %d: %s, %d of %d shots, score %d, %d stars, %.1f s", r.level,
                  nameOf(r.outcome), r.shots, r.shotsGiven, r.score, r.stars, r.seconds);
    return r.why.empty() ? line : std::string(line) + " (" + r.why + ")";
}

void Autoplay::Totals::add(const LevelReport& r) {
    won += r.outcome == Outcome::Won;
    lost += r.outcome == Outcome::Lost;
    stuck += r.outcome == Outcome::Stuck;
    stars += r.stars;
    fired += r.shots;
    given += r.shotsGiven;
    simulated += r.seconds;
}

// Each ratio with a zero divisor prints as 0. With 8 won and 2 lost the rate is 80.0%; 210 shots
// fired of 300 given is 70%.
void Autoplay::Totals::print(std::FILE* out, int from, int to, const char* how, double wall) const {
    int played = won + lost + stuck;
    std::fprintf(out,
                 "autoplay %d-%d%s: %d played, %d won (%.1f%%), %d lost, %d stuck, %d stars, %.0f%% of the shots "
                 "used; %.1f simulated s in %.2f wall s (%.0f x)\n",
                 from, to, how, played, won, played ? 100.0 * won / played : 0.0, lost, stuck, stars,
                 given ? 100.0 * double(fired) / double(given) : 0.0, simulated, wall,
                 wall > 0 ? simulated / wall : 0.0);
}

int Autoplay::run(int from, int to, std::FILE* out, std::FILE* reportFile) {
    if (to > kLastLevel) to = kLastLevel;
    auto start = std::chrono::steady_clock::now();
    Totals totals;
    AutoplayReport report(reportFile, {});
    report.writeHeader();
    for (int level = from; level <= to && !closed_; ++level) {
        LevelReport r = playLevel(level);
        // A level during which the program closed is left out of the output, the report and the
        // totals.
        if (closed_) break;
        std::fprintf(out, "%s\n", describe(r).c_str());
        std::fflush(out);
        report.write(r);
        totals.add(r);
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals.print(out, from, to, "", wall);
    return totals.stuck == 0 && !closed_ ? 0 : 1;
}
