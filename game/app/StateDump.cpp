/*
 * Builds one JSON object that describes the running game and writes it to a file. write() calls
 * capture(), which gathers the screen, texts, clock, key-value store, host calls and board from
 * SceneProbe, the engine and the helpers here. The call log and the score source are shared state
 * kept in function-local statics; they are handed in through the two setters and read at each
 * capture, so they should be set before the first dump that needs them.
 */
#include "game/app/StateDump.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/platform/CallLogHost.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/SceneProbe.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/common/UserData.h"
#include "game/level/GameScene.h"

namespace {

// The static inside the function is made on first use, so it is ready whenever a setter is called.
// Returning a reference lets the setter assign to it.
std::shared_ptr<eng::CallLogHost>& callLog() {
    static std::shared_ptr<eng::CallLogHost> log;
    return log;
}

// There are two ways to have no score: no function is set, or the function answers nullopt.
// board() treats them differently.
std::function<std::optional<int>()>& scoreSource() {
    static std::function<std::optional<int>()> source;
    return source;
}

// Stored values keep their kind: ints and bools as JSON numbers and booleans.
nlohmann::json valueOf(const eng::UserDefault::Entry& e) {
    // stoll and stod throw on text that is no number or is out of range, and the entry is then
    // dumped as a string: an int entry holding "abc" appears as "abc". A bool is true for "1" and
    // "true" and false for any other text.
    try {
        if (e.type == "bool") return e.value == "1" || e.value == "true";
        if (e.type == "int") return std::stoll(e.value);
        if (e.type == "float" || e.type == "double") return std::stod(e.value);
    } catch (const std::exception&) {
        // falls through: kept as the text it is
    }
    return e.value;
}

}  // namespace

nlohmann::json StateDump::store() {
    // Starting from object() makes an empty store come out as {} rather than null.
    nlohmann::json out = nlohmann::json::object();
    for (const eng::UserDefault::Entry& e : eng::UserDefault::getInstance()->allEntries()) out[e.key] = valueOf(e);
    return out;
}

namespace {

nlohmann::json hostCalls() {
    nlohmann::json out = nlohmann::json::array();
    // With no log set, the dump has an empty list, so readers can loop over it without testing for
    // null.
    if (!callLog()) return out;
    for (const eng::CallLogHost::Entry& e : callLog()->entries()) {
        nlohmann::json args = nlohmann::json::array();
        for (const eng::HostArg& arg : e.call.args) {
            // An argument that is not an int is taken to be a string; std::get would throw for
            // another kind, so a new kind of HostArg needs a branch here.
            if (const int* i = std::get_if<int>(&arg)) args.push_back(*i);
            else args.push_back(std::get<std::string>(arg));
        }
        nlohmann::json call = {{"class", e.call.method.className}, {"method", e.call.method.name},
                               {"signature", e.call.method.signature}, {"args", args}, {"found", e.found}};
        // The key is left out when the call got no answer, so a reader must test for it.
        if (e.answer) call["answer"] = *e.answer;
        out.push_back(call);
    }
    return out;
}

std::string localTimeText() {
    std::tm t = eng::Clock::localTime();
    char text[64];
    // tm counts years from 1900 and months from 0: 124 and 4 print as 2024 and 05. The time is the
    // engine clock's, which the script's clock steps move.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

const char* resultOf(const BubbleLayer& b) {
    switch (b.levelResult) {
        case BubbleLayer::LevelResult::Won: return "won";
        case BubbleLayer::LevelResult::Lost: return "lost";
        // Playing leaves the switch for the return below, which also gives any other value a
        // result.
        case BubbleLayer::LevelResult::Playing: break;
    }
    return "playing";
}

}  // namespace

// The log is kept alive by this pointer until another one, or null, replaces it.
void StateDump::setCallLog(std::shared_ptr<eng::CallLogHost> log) { callLog() = std::move(log); }

void StateDump::setScoreSource(std::function<std::optional<int>()> source) { scoreSource() = std::move(source); }

nlohmann::json StateDump::board(const BubbleLayer& b) {
    nlohmann::json cells = nlohmann::json::array();
    // getLastGridRow() is itself a row to dump, hence <=. Empty cells are skipped, so `cells`
    // lists just the bubbles, each with its own row and column.
    for (int row = 0; row <= b.getLastGridRow(); ++row) {
        for (int column = 0; column < BubbleLayer::kColumns; ++column) {
            const Bubble* bubble = b.bubbleAt(row, column);
            if (!bubble) continue;
            nlohmann::json cell = {{"row", row}, {"column", column}, {"type", bubble->getType()}};
            // Left out when 0, so a missing subType means 0.
            if (bubble->getSubType() != 0) cell["subType"] = bubble->getSubType();
            cells.push_back(cell);
        }
    }
    // A source that is set has the last word: if it answers nullopt the score is null, and the
    // player store below is not asked.
    std::optional<int> score = scoreSource() ? scoreSource()() : std::nullopt;
    // The level scene's display keeps the running score in the player store.
    if (!scoreSource() && dynamic_cast<const GameScene*>(b.getParent())) score = UserData::getInstance()->getScore();
    nlohmann::json out = {
        {"level", b.getLevel() + 1},
        {"result", resultOf(b)},
        {"shotsLeft", b.getRemainingBubbleCount()},
        {"shotsFired", b.shotsFired},
        {"targetsSaved", b.getNormalBubbleSubPandaCount()},
        {"targets", b.targetCount},
        {"starScores", {b.starScores[0], b.starScores[1], b.starScores[2]}},
        {"score", score ? nlohmann::json(*score) : nlohmann::json()},
        {"loaded", b.readyBubble ? b.readyBubble->getType() : 0},
        {"cells", cells},
    };
    return out;
}

namespace {
nlohmann::json touchables() {
    nlohmann::json out = nlohmann::json::array();
    for (const SceneProbe::Touchable& t : SceneProbe::touchables())
        out.push_back({{"name", t.name}, {"x", std::lround(t.x)}, {"y", std::lround(t.y)}});
    return out;
}
nlohmann::json shownTexts() {
    nlohmann::json out = nlohmann::json::array();
    for (const SceneProbe::ShownText& t : SceneProbe::shownTexts())
        out.push_back({{"name", t.name}, {"text", t.text}, {"font", t.font}, {"shown", t.shown}});
    return out;
}
// Where the player's data is kept, and whether it outlives the run.
nlohmann::json dataStore() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    return {{"path", store->getPath()}, {"persistent", store->isPersistent()}};
}
}  // namespace

nlohmann::json StateDump::capture(double simulatedSeconds) {
    BubbleLayer* running = SceneProbe::runningBoard();
    nlohmann::json out = {
        {"screen", SceneProbe::screenName()},
        {"popups", SceneProbe::openPopups()},
        {"touchable", touchables()},
        {"texts", shownTexts()},
        {"simulatedSeconds", simulatedSeconds},
        {"localTime", localTimeText()},
        {"dataStore", dataStore()},
        {"store", store()},
        {"hostCalls", hostCalls()},
        {"board", running ? board(*running) : nlohmann::json()},
    };
    if (std::string to = SceneProbe::fadingTo(); !to.empty()) out["fadingTo"] = to;
    return out;
}

// Replaced in one step: a run killed while it writes leaves the previous dump or none, never
// half of one.
bool StateDump::write(const std::string& file, double simulatedSeconds) {
    // The whole text is built before the file is touched. The 2 is the indent of the JSON, and the
    // newline ends its last line.
    if (!eng::FileUtils::getInstance()->writeStringToFile(capture(simulatedSeconds).dump(2) + "\n", file)) {
        eng::log("dump: cannot write '%s'", file.c_str());
        return false;
    }
    return true;
}
