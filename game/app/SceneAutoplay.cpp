#include "game/app/SceneAutoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/Log.h"
#include "engine/ui/Widget.h"
#include "game/app/AutoplayReport.h"
#include "game/app/BotBoosters.h"
#include "game/app/SceneProbe.h"
#include "game/board/AutoAimer.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelTable.h"
#include "game/board/ShotConstants.h"
#include "game/board/kinds/LanternFootprint.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"
#include "game/level/PropLayer.h"
#include "game/map/MapLevelLayer.h"

namespace {
constexpr double kReachSeconds = 300;   // from the last result to the next level's board in play
constexpr double kShotWaitSeconds = 60;
constexpr double kEndSeconds = 120;     // the won screen's bonus shots and the dialogs
constexpr int kLastLevel = 840;
constexpr int kNoPop = 1;               // the aimer's rating of a landing that pops nothing
constexpr float kMaxDegrees = 63;
constexpr float kReach = 200;
constexpr double kLanternTouchSeconds = 1.6;
constexpr double kDeadSceneSeconds = 30;
constexpr double kAwaitSeconds = 10;    // longest wait for an awaited dialog button
constexpr int kMaxBoosterUses = 3;      // uses of one bar booster in a level

eng::EventDispatcher* input() { return eng::Director::getInstance()->getEventDispatcher(); }

bool playing(const BubbleLayer* b) { return b && b->getParent() && b->levelResult == BubbleLayer::LevelResult::Playing; }

// The button the bot taps in each dialog: on, never buy, never retry.
const std::map<std::string, std::vector<std::string>>& dialogButtons() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"GamePlayLayer", {"btn_play"}},
        {"GamePassLayer", {"btn_next", "btn_close"}},
        {"GameLoseLayer", {"btn_close"}},
        {"PropLayer/outOfMoves", {"btn_offline_close"}},
        {"EvaluationLayer", {"btn_close", "btn_rate_low"}},
        {"GamePassLayer/boostersUnlocked", {"btn_unlock_ok"}},
        {"BoostersBuyLayer", {"btn_close"}},
    };
    return table;
}

// Dialog buttons that come a moment after their dialog: the bot waits for them.
const std::set<std::string>& awaitedButtons() {
    static const std::set<std::string> buttons = {"btn_next"};
    return buttons;
}

// The special kinds of a level's record, by the names the reports use.
std::set<std::string> kindsOf(int levelIndex) {
    struct Name {
        const char* name;
        bool (*type)(int t);
        bool (*attachment)(int a);
    };
    static const Name names[] = {
        {"board lantern", [](int t) { return t >= 6 && t <= 9; }, nullptr},
        {"stone", [](int t) { return t == 11; }, nullptr},
        {"spike rock", [](int t) { return t == 12; }, nullptr},
        {"diamond", [](int t) { return t == 13; }, nullptr},
        {"death", [](int t) { return t == 14; }, nullptr},
        {"question mark", [](int t) { return t == 27; }, nullptr},
        {"linked colour", [](int t) { return BubbleKinds::isLinkedColourMarker(t); }, nullptr},
        {"chain", [](int t) { return BubbleKinds::isChainPiece(t); }, nullptr},
        {"fairy", [](int t) { return BubbleKinds::isFairyMarker(t); }, nullptr},
        {"cloud", [](int t) { return t == 64; }, nullptr},
        {"dark powers", [](int t) { return t == 65; }, nullptr},
        {"gift bag", [](int t) { return BubbleKinds::isGiftBag(t); }, nullptr},
        {"smoke", [](int t) { return BubbleKinds::isSmoke(t); }, nullptr},
        {"cannon", [](int t) { return BubbleKinds::isCannonObstacle(t); }, nullptr},
        {"spikes", [](int t) { return BubbleKinds::isSpikes(t); }, nullptr},
        {"leaves", [](int t) { return t == 116; }, [](int a) { return a == 89; }},
        {"countdown", [](int t) { return BubbleKinds::isCountdown(t); }, nullptr},
        {"bad boon", nullptr, [](int a) { return a == 15; }},
        {"add shots", nullptr, [](int a) { return a == 16; }},
        {"tool", nullptr, [](int a) { return a == 63; }},
        {"mask", nullptr, [](int a) { return a == 87 || a == 88; }},
        {"rock cover", nullptr, [](int a) { return a == 124; }},
        {"placeholder", nullptr, [](int a) { return a == 131 || a == 132; }},
        {"dice", nullptr, [](int a) { return a == 133; }},
        {"sky lantern", nullptr, [](int a) { return a == 134; }},
    };
    std::set<std::string> out;
    LevelRecord r = LevelTable::builtIn().record(levelIndex);
    for (int row = 0; row <= r.lowestTypedRow(); ++row) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            for (const Name& n : names) {
                if ((n.type && n.type(r.type(row, c))) || (n.attachment && n.attachment(r.attachment(row, c))))
                    out.insert(n.name);
            }
        }
    }
    if (out.empty()) out.insert("plain");
    return out;
}

LanternEffect effectOf(int lantern) {
    switch (lantern) {
        case PropLayer::kRed: return LanternEffect::Red;
        case PropLayer::kGreen: return LanternEffect::Green;
        case PropLayer::kYellow: return LanternEffect::Yellow;
        default: return LanternEffect::Blue;
    }
}

// The aim whose landing's lantern footprint frees most rescue targets, then clears most cells.
std::optional<eng::Vec2> lanternAim(const BubbleLayer& board, LanternEffect effect) {
    std::optional<eng::Vec2> best;
    std::pair<int, int> bestWorth{-1, -1};
    eng::Vec2 from = board.readyBubble ? board.readyBubble->getPosition() : ShotConstants::kCannon;
    for (float degrees = -kMaxDegrees; degrees <= kMaxDegrees; degrees += 1.0f) {
        float radians = degrees / 57.29578f;
        eng::Vec2 point = ShotConstants::kCannon + eng::Vec2(std::sin(radians), std::cos(radians)) * kReach;
        BubbleLayer::ShotPrediction shot = board.predictShot((point - from).normalized());
        if (!shot.found || board.isNextToDeathBubble(shot.cell.row, shot.cell.column, !board.isShiftedRow(shot.cell.row)))
            continue;
        int targets = 0;
        std::vector<GridCell> cells = board.lanternFootprint(effect, shot.cell.row, shot.cell.column, !board.isShiftedRow(shot.cell.row));
        for (const GridCell& cell : cells) {
            const Bubble* bubble = board.board[cell.row][cell.column];
            targets += bubble && bubble->getSubType() == BubbleKinds::kRescueTarget;
        }
        std::pair<int, int> worth{targets, static_cast<int>(cells.size())};
        if (worth > bestWorth) bestWorth = worth, best = point;
    }
    return best;
}

// What keeps a board from taking a shot, for the report of a stuck level.
std::string boardState(const BubbleLayer& b, const PropLayer* hud) {
    std::string out = std::string("canShoot ") + (b.canShoot ? "1" : "0") + ", ready bubble " + (b.readyBubble ? "1" : "0") +
                      ", flying " + (b.shotFlying || b.leftShotFlying || b.rightShotFlying ? "1" : "0") + ", toggles " +
                      (b.stateTogglesRunning ? "1" : "0") + ", levelWon " + (b.levelWon ? "1" : "0");
    out += ", shots left " + std::to_string(b.getRemainingBubbleCount()) + ", saved " +
           std::to_string(b.getNormalBubbleSubPandaCount()) + " of " + std::to_string(b.targetCount) + ", entering " +
           (b.boardEntering ? "1" : "0") + ", queue moving " + (b.queueMoving ? "1" : "0") + ", touch " +
           (b.touchListener && b.touchListener->isEnabled() ? "1" : "0");
    if (auto* scene = dynamic_cast<GameScene*>(b.getParent())) out += std::string(", scene takes touches ") + (scene->checkCanTouch() ? "1" : "0");
    if (hud) out += std::string(", lantern in use ") + (hud->lanternInUse ? "1" : "0");
    out += "; touchable:";
    for (const SceneProbe::Touchable& t : SceneProbe::touchables()) out += " " + t.name;
    return out;
}

int starsOf(const BubbleLayer& board, int score) {
    int stars = 0;
    for (int s : board.starScores) stars += s > 0 && score >= s;
    return stars;
}
}  // namespace

SceneAutoplay::SceneAutoplay(BotPlayer::StepFrame stepFrame, double frameSeconds)
    : stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {}

bool SceneAutoplay::frame() {
    if (closed_ || !stepFrame_()) {
        closed_ = true;
        return false;
    }
    ++frames_;
    return true;
}

bool SceneAutoplay::wait(double seconds) {
    for (double t = 0; t < seconds; t += frameSeconds_)
        if (!frame()) return false;
    return true;
}

bool SceneAutoplay::tapNode(eng::Node* node) {
    if (!node) return false;
    eng::Vec2 p;
    SceneProbe::middleOf(node, p.x, p.y);
    input()->dispatchTouchBegan(p);
    if (!frame()) return false;
    input()->dispatchTouchEnded(p);
    return true;
}

// A guide may wait for the player's swap (the swap tip): tap the waiting bubble beside the cannon.
bool SceneAutoplay::tapWaitingBubble() {
    eng::Vec2 waiting(400, 212);
    input()->dispatchTouchBegan(waiting);
    if (!frame()) return false;
    input()->dispatchTouchEnded(waiting);
    return true;
}

bool SceneAutoplay::tap(const std::string& name) { return tapNode(SceneProbe::findShownNode(name)); }

// A known dialog's button; any other popup is closed by a "close" button or the back key.
bool SceneAutoplay::tapThroughPopup(const std::string& popup) {
    // The swap tip closes only when the player swaps: it has no button of its own.
    if (popup == "PropLayer/tipsGuide") return tapWaitingBubble();
    auto known = dialogButtons().find(popup);
    if (known != dialogButtons().end()) {
        for (const std::string& button : known->second) {
            if (tap(button)) {
                awaitedSeconds_ = 0;
                return true;
            }
            // The won screen's Next comes after the count-ups, which bring the gift or unlock
            // popup: a player waits for it rather than closing the screen.
            if (awaitedButtons().count(button) && (awaitedSeconds_ += 0.5) < kAwaitSeconds) return false;
        }
    }
    awaitedSeconds_ = 0;
    std::vector<SceneProbe::Touchable> touchables = SceneProbe::touchables();
    for (const SceneProbe::Touchable& t : touchables) {
        if (t.name.find("close") != std::string::npos) return tap(t.name);
    }
    // No close button: the last button drawn (on top), never the dim behind it. The back key
    // is no way out here: on some screens it quits the game.
    for (auto t = touchables.rbegin(); t != touchables.rend(); ++t) {
        if (t->name.find("dim") == std::string::npos) return tap(t->name);
    }
    return false;
}

bool SceneAutoplay::stepTowards(int level) {
    UserData* user = UserData::getInstance();
    user->setLivesNum(user->getMaxLivesNum());
    std::vector<std::string> popups = SceneProbe::openPopups();
    std::string screen = SceneProbe::screenName();
    if (!popups.empty()) {
        tapThroughPopup(popups.back());
        return wait(0.5);
    }
    // A finished level whose scene shows nothing to tap and never moves on: note it, and go
    // back to the map by hand so the run goes on.
    if (screen == "GameScene" && !playing(SceneProbe::runningBoard())) {
        deadSceneSeconds_ += 0.1;
        if (deadSceneSeconds_ > kDeadSceneSeconds) {
            std::string what;
            for (const SceneProbe::Touchable& t : SceneProbe::touchables()) what += " " + t.name;
            std::fprintf(stderr, "autoplay: level %d: the finished level's scene stands still (touchable:%s); back to the map\n",
                         level - 1, what.c_str());
            ++deadScenes_;
            deadSceneSeconds_ = 0;
            eng::Director::getInstance()->replaceScene(MapLevelLayer::createScene());
        }
        return wait(0.1);
    }
    deadSceneSeconds_ = 0;
    if (screen == "MapLevelLayer") {
        if (user->getLevelId() < level - 1) {
            input()->dispatchKeyPressed(static_cast<eng::KeyCode>(MapLevelLayer::kLevelAdvanceKeyCode));
            input()->dispatchKeyReleased(static_cast<eng::KeyCode>(MapLevelLayer::kLevelAdvanceKeyCode));
            return frame();
        }
        tap("level_button");
        return wait(0.5);
    }
    return wait(0.1);
}

bool SceneAutoplay::fireLantern(BubbleLayer* board, PropLayer* hud, std::map<std::string, int>& used) {
    for (int i = 0; i < PropLayer::kLanterns; ++i) {
        PropLayer::Lantern& lantern = hud->lanterns[static_cast<size_t>(i)];
        if (!lantern.lanternReady || hud->lanternInUse || !lantern.button || !lantern.button->isVisible()) continue;
        if (!tapNode(lantern.button)) return false;
        // A full lantern comes through the purchase popup at no price: take it there.
        for (double t = 0; t < 1; t += frameSeconds_) {
            std::vector<std::string> popups = SceneProbe::openPopups();
            if (!popups.empty() && popups.back() == "BoostersBuyLayer") {
                int coins = UserData::getInstance()->getGoldCount();
                if (!tap("btn_buy_lantern")) return false;
                if (UserData::getInstance()->getGoldCount() < coins) eng::log("autoplay: a full lantern cost coins");
                break;
            }
            if (!frame()) return false;
        }
        // The lantern reaches the cannon 1.4 s after the press; the board takes no touch before.
        if (!wait(kLanternTouchSeconds)) return false;
        for (double t = 0; t < 5 && !board->isReadyForShot() && playing(board); t += frameSeconds_)
            if (!frame()) return false;
        if (!hud->lanternInUse || !board->isReadyForShot()) return false;
        std::optional<eng::Vec2> aim = lanternAim(*board, effectOf(i));
        if (!aim) return false;
        BotPlayer bot([this] { return frame(); }, frameSeconds_);
        if (bot.fireAt(board, *aim) == BotPlayer::Outcome::Fired) {
            ++used["lantern"];
            return true;
        }
        return false;
    }
    return false;
}

// In the table's order, the first booster the bar offers for free that the press arms or
// spends; one that does nothing when pressed is not tried again in this level.
bool SceneAutoplay::takeBooster(BubbleLayer* board, PropLayer* hud, std::map<std::string, int>& used) {
    AutoAimer::Choice best = AutoAimer::choose(*board);
    const bool plainShotPops = best.found && best.score > kNoPop;
    // The free booster the first-use hand points at is taken as a player follows the hand.
    const eng::Node* pointed =
        hud->firstUsePointer && hud->firstUsePointer->isVisible() ? hud->firstUsePointer->getParent() : nullptr;
    if (plainShotPops && !pointed) return false;
    // The board takes the next shot before the last one's end-of-shot sequence is over, and
    // that sequence's last step disarms the board's aimed boosters while the bar still holds
    // them armed: a booster is pressed only once the shots before it are over.
    for (double t = 0; board->shotsFinished < board->shotsFired; t += frameSeconds_)
        if (t > kShotWaitSeconds || !frame() || !board->isReadyForShot()) return false;
    for (const BotBoosters::Row& row : BotBoosters::rows()) {
        // A free booster of its introducing level is unlimited and its shot costs none: a few
        // a level, or a board it cannot clear would take it for ever.
        if (refused_.count(row.name) || used[row.name] >= kMaxBoosterUses || !BotBoosters::isOffered(*hud, row)) continue;
        auto i = static_cast<size_t>(row.button);
        if (plainShotPops && hud->boosters[i].button != pointed) continue;
        int coins = UserData::getInstance()->getGoldCount(), stock = row.stock();
        if (!tapNode(hud->boosters[i].button) || !wait(0.5)) return false;
        if (UserData::getInstance()->getGoldCount() < coins) eng::log("autoplay: %s was bought", row.name);
        if (hud->toolArmed[i] || hud->toolUsed[i] || row.stock() < stock) {
            ++used[row.name];
            return true;
        }
        refused_.insert(row.name);
    }
    return false;
}

// The colour tip waits for the colour bubble it points at: the bot presses it there, a use
// of the booster the level introduces.
bool SceneAutoplay::takeGuidedBooster(const std::string& popup, PropLayer* hud, std::map<std::string, int>& used) {
    if (popup != "PropLayer/tipsGuide" || !hud || !hud->colourGuideActive()) return false;
    size_t button = PropLayer::kColourBubble;
    if (!tapNode(hud->boosters[button].button) || !wait(0.3)) return false;
    if (!hud->toolArmed[button] && !hud->toolRequest[button]) return false;
    ++used["colour bubble"];
    available_.insert("colour bubble");
    return true;
}

void SceneAutoplay::playShots(BubbleLayer* rawBoard, Autoplay::LevelReport& report, std::map<std::string, int>& used) {
    eng::RefPtr<BubbleLayer> board(rawBoard);
    auto* scene = dynamic_cast<GameScene*>(board->getParent());
    PropLayer* hud = scene ? scene->propLayer : nullptr;
    BotPlayer bot([this] { return frame(); }, frameSeconds_);
    double idle = 0;
    while (playing(board.get()) && !closed_) {
        std::vector<std::string> popups = SceneProbe::openPopups();
        if (!popups.empty()) {
            // A popup the bot cannot close must not hold the run for ever.
            if ((idle += 0.3) > kShotWaitSeconds) {
                report.why = "the popup " + popups.back() + " did not close: " + boardState(*board, hud);
                return;
            }
            if (!takeGuidedBooster(popups.back(), hud, used)) tapThroughPopup(popups.back());
            wait(0.3);
            continue;
        }
        if (!board->isReadyForShot()) {
            if ((idle += frameSeconds_) > kShotWaitSeconds) {
                report.why = "the board did not take a shot in time: " + boardState(*board, hud);
                return;
            }
            frame();
            continue;
        }
        // What the bar has in stock or free while the board waits for a shot.
        for (const BotBoosters::Row& row : BotBoosters::rows())
            if (hud && BotBoosters::isOffered(*hud, row)) available_.insert(row.name);
        if (hud && fireLantern(board.get(), hud, used)) {
            idle = 0;
            continue;
        }
        // A booster taken goes with this shot: the next one is the booster's or a plain one.
        if (hud) takeBooster(board.get(), hud, used);
        if (!playing(board.get())) break;
        // The aimer keeps an armed fireball clear of the walls, which the board refuses.
        BotPlayer::Outcome outcome = bot.shoot(board.get(), BotAimer::Mode::Best, kShotWaitSeconds);
        if (outcome == BotPlayer::Outcome::Refused) tapWaitingBubble();
        // Only a shot taken resets the wait: a board that looks ready but refuses every shot
        // is stuck, not played for ever.
        if (outcome == BotPlayer::Outcome::Fired) idle = 0;
        if (outcome != BotPlayer::Outcome::Fired && outcome != BotPlayer::Outcome::LevelOver) {
            // Something may cover the board for a moment (a banner); try again a little later.
            if (!wait(0.5) || (idle += 0.5) > kShotWaitSeconds) {
                report.why = BotPlayer::describe(outcome);
                return;
            }
        }
    }
}

Autoplay::LevelReport SceneAutoplay::playLevel(int level) {
    Autoplay::LevelReport report;
    report.level = level;
    long start = frames_;
    BubbleLayer* board = nullptr;
    for (double t = 0; t < kReachSeconds && !closed_; t = double(frames_ - start) * frameSeconds_) {
        BubbleLayer* b = SceneProbe::runningBoard();
        if (SceneProbe::screenName() == "GameScene" && playing(b) && b->getLevel() == level - 1) {
            board = b;
            break;
        }
        if (!stepTowards(level)) break;
    }
    if (!board) {
        report.why = "the level never started (screen " + SceneProbe::screenName() + ")";
        return report;
    }
    eng::RefPtr<BubbleLayer> held(board);
    auto* scene = dynamic_cast<GameScene*>(board->getParent());
    if (scene && scene->propLayer) {
        for (const BotBoosters::Row& row : BotBoosters::rows()) {
            if (!scene->propLayer->toolShown[static_cast<size_t>(row.button)]) continue;
            report.onBar.emplace_back(row.name);
        }
    }
    report.shotsGiven = board->getRemainingBubbleCount();
    std::map<std::string, int> used;
    refused_.clear();
    available_.clear();
    playShots(board, report, used);
    if (playing(held.get()) && !closed_) abandonLevel();
    if (board->levelResult != BubbleLayer::LevelResult::Playing && report.why.empty()) {
        report.outcome = board->levelResult == BubbleLayer::LevelResult::Won ? Autoplay::Outcome::Won : Autoplay::Outcome::Lost;
        // The won screen's bonus shots count for the score: wait for the result's dialog, not
        // for a tip that the last shot brought up and that stands over the finished board.
        const std::vector<std::string> before = SceneProbe::openPopups();
        auto resultShown = [&before] {
            for (const std::string& popup : SceneProbe::openPopups())
                if (std::find(before.begin(), before.end(), popup) == before.end()) return true;
            return false;
        };
        for (double t = 0; t < kEndSeconds && !resultShown() && held->getParent(); t += frameSeconds_)
            if (!frame()) break;
    }
    report.shots = held->shotsFired;
    report.score = UserData::getInstance()->getScore();
    report.stars = report.outcome == Autoplay::Outcome::Won ? starsOf(*held, report.score) : 0;
    report.seconds = double(frames_ - start) * frameSeconds_;
    report.boosters = used;
    report.refused.assign(refused_.begin(), refused_.end());
    report.available.assign(available_.begin(), available_.end());
    tally(level, report);
    return report;
}

// The last level's dialogs are tapped through to the map as after any other, so that their
// grants (the won screen's gift or unlock) apply before the run ends.
void SceneAutoplay::leaveLastLevel() {
    for (double t = 0; t < kEndSeconds && !closed_; t += 0.5) {
        std::vector<std::string> popups = SceneProbe::openPopups();
        if (popups.empty() && SceneProbe::screenName() == "MapLevelLayer") return;
        if (!popups.empty()) tapThroughPopup(popups.back());
        if (!wait(0.5)) return;
    }
}

// A level whose board stopped taking shots is left the way a player leaves it: the settings
// from the back key, Quit there and Quit again on the level's quit panel.
void SceneAutoplay::abandonLevel() {
    input()->dispatchKeyPressed(eng::KeyCode::Back);
    input()->dispatchKeyReleased(eng::KeyCode::Back);
    if (!wait(1)) return;
    tap("btn_quit");
    if (!wait(1)) return;
    tap("btn_quit");
    if (!wait(2) || !playing(SceneProbe::runningBoard())) return;
    // The board takes no touch and the settings do not come: back to the map by hand, so the
    // run goes on (a player would have to restart the game here).
    eng::Director::getInstance()->replaceScene(MapLevelLayer::createScene());
    wait(2);
}

void SceneAutoplay::tally(int level, const Autoplay::LevelReport& report) {
    bool won = report.outcome == Autoplay::Outcome::Won;
    for (const std::string& kind : kindsOf(level - 1)) {
        ++kinds_[kind].levels;
        kinds_[kind].won += won;
    }
    for (const std::string& name : report.onBar) {
        ++boosters_[name].levels;
        boosters_[name].won += won;
    }
    for (const std::string& name : report.available) ++boosters_[name].available;
    for (const auto& [name, count] : report.boosters) boosters_[name].uses += count;
}

int SceneAutoplay::run(int from, int to, std::FILE* out, std::FILE* reportFile) {
    if (to > kLastLevel) to = kLastLevel;
    setBoolSetting("bShowElves", true);
    auto start = std::chrono::steady_clock::now();
    Autoplay::Totals totals;
    AutoplayReport report(reportFile, AutoplayReport::sceneBoosters());
    report.writeHeader();
    for (int level = from; level <= to && !closed_; ++level) {
        Autoplay::LevelReport r = playLevel(level);
        if (closed_) break;
        std::fprintf(out, "%s\n", Autoplay::describe(r).c_str());
        std::fflush(out);
        report.write(r);
        totals.add(r);
    }
    leaveLastLevel();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals.print(out, from, to, " through the level scene", wall);
    if (deadScenes_ > 0) std::fprintf(out, "%d finished levels stood still and were left for the map by hand\n", deadScenes_);
    for (const auto& [name, t] : kinds_)
        std::fprintf(out, "kind %s: %d levels, %.0f%% won\n", name.c_str(), t.levels, t.levels ? 100.0 * t.won / t.levels : 0.0);
    for (const auto& [name, t] : boosters_)
        std::fprintf(out, "booster %s: offered in %d levels (in stock or free in %d), %.0f%% won there, %d uses\n",
                     name.c_str(), t.levels, t.available, t.levels ? 100.0 * t.won / t.levels : 0.0, t.uses);
    return totals.stuck == 0 && !closed_ ? 0 : 1;
}
