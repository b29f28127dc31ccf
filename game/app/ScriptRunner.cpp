/*
 * Plays parsed steps one after another by finding each command's handler in a table of member
 * functions. A handler returns true when its step is done; on false it either fills in `wrong` or
 * the program has closed, and run() turns that into an error or a quiet end. Game time passes
 * through frames(), which calls the stepFrame hook and sets closed_ when the hook reports closing;
 * `wait`, `tap` and `shoot` use it, while the other handlers act between two frames. Handlers
 * index step.args without testing, so steps must have passed ScriptParser.
 */
#include "game/app/ScriptRunner.h"

#include "game/common/LocalTime.h"
#include "game/promo/NetTimeData.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/platform/CallLogHost.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "game/app/BotPlayer.h"
#include "game/app/SceneProbe.h"
#include "game/shop/HostCallbacks.h"

namespace {

// Passed to the bot with each shot, so `shoot 5` hands it over anew for every shot rather than
// once for the step.
constexpr double kShotWaitSeconds = 30;

double number(const std::string& word) {
    double value = 0;
    ScriptParser::readNumber(word, value);  // the parser has checked it
    return value;
}

// A word that does not read as an int would give 0, so this relies on the parser's check as
// number() does.
int whole(const std::string& word) {
    int value = 0;
    ScriptParser::readInt(word, value);
    return value;
}

eng::EventDispatcher* input() { return eng::Director::getInstance()->getEventDispatcher(); }

// Needs two words in the step, which the parser ensures for down, move, up and the coordinate form
// of tap.
eng::Vec2 pointOf(const ScriptStep& step) {
    return eng::Vec2(static_cast<float>(number(step.args[0])), static_cast<float>(number(step.args[1])));
}

}  // namespace

ScriptRunner::ScriptRunner(Hooks hooks) : hooks_(std::move(hooks)) {}

const std::map<std::string, ScriptRunner::Handler>& ScriptRunner::handlers() {
    // touch() and host() serve several commands and tell them apart by step.command. A new command
    // pointed at either also needs its own branch there, or it would succeed without doing
    // anything.
    static const std::map<std::string, Handler> table = {
        {"wait", &ScriptRunner::wait},
        {"down", &ScriptRunner::touch},
        {"move", &ScriptRunner::touch},
        {"up", &ScriptRunner::touch},
        {"tap", &ScriptRunner::tap},
        {"back", &ScriptRunner::back},
        {"key", &ScriptRunner::key},
        {"host answer", &ScriptRunner::hostAnswer},
        {"clock set", &ScriptRunner::clockSet},
        {"clock advance", &ScriptRunner::clockAdvance},
        {"clock server", &ScriptRunner::clockServer},
        {"host bought", &ScriptRunner::host},
        {"host video-watched", &ScriptRunner::host},
        {"host video-status", &ScriptRunner::host},
        {"host offerwall-coins", &ScriptRunner::host},
        {"host offerwall-status", &ScriptRunner::host},
        {"host big-ad", &ScriptRunner::host},
        {"shoot", &ScriptRunner::shoot},
        {"screenshot", &ScriptRunner::screenshot},
        {"dump", &ScriptRunner::dump},
    };
    return table;
}

bool ScriptRunner::run(const std::vector<ScriptStep>& steps, std::string& error) {
    for (size_t index = 0; index < steps.size(); ++index) {
        const ScriptStep& step = steps[index];
        auto handler = handlers().find(step.command);
        std::string wrong = handler == handlers().end() ? "unknown command '" + step.command + "'" : "";
        // The handler is called only if the lookup left `wrong` empty, so the end iterator is not
        // dereferenced. A false with no text is an error only while the program is still open.
        if (wrong.empty() && !(this->*handler->second)(step, wrong) && !closed_) {
            if (wrong.empty()) wrong = step.command + " failed";
        }
        // An error text is looked at before closed_, so a step that wrote one fails the run even
        // if the program closed during it.
        if (!wrong.empty()) {
            error = "line " + std::to_string(step.line) + ": " + wrong;
            return false;
        }
        // This also catches a step that returned true although the program closed in it. closed_
        // is not reset, so another run() on the same object would stop after its first step.
        if (closed_) {
            closedAt_ = index;
            return true;
        }
    }
    return true;
}

// Stops at the first frame the hook refuses. A count of 0 steps nothing and is a success.
bool ScriptRunner::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!hooks_.stepFrame()) {
            closed_ = true;
            return false;
        }
    }
    return true;
}

// At 1/60 s a frame, `wait 0.51` is 30.6 frames and becomes 31, and `wait 0` steps none. The
// parser's limit of 1000000 s gives 60000000 frames, which still fits an int.
bool ScriptRunner::wait(const ScriptStep& step, std::string&) {
    // Whole frames, at least the time asked for; a hair of slack so that 0.5 s is 30 frames.
    int count = static_cast<int>(std::ceil(number(step.args[0]) / hooks_.frameSeconds - 1e-6));
    return frames(count);
}

// No frame is stepped here, so a `down` and an `up` with no `wait` between them reach the
// dispatcher within the same frame.
bool ScriptRunner::touch(const ScriptStep& step, std::string&) {
    eng::Vec2 p = pointOf(step);
    if (step.command == "down") input()->dispatchTouchBegan(p);
    if (step.command == "move") input()->dispatchTouchMoved(p);
    if (step.command == "up") input()->dispatchTouchEnded(p);
    return true;
}

// A tap is a touch down, one frame, and the lift at the same point.
bool ScriptRunner::tap(const ScriptStep& step, std::string& wrong) {
    eng::Vec2 p;
    if (step.args.size() == 2) {
        p = pointOf(step);
    } else {
        eng::Node* node = SceneProbe::findShownNode(step.args[0]);
        // The first lookup gives null both for a widget out of reach and for one that is not
        // there; this second question picks the message that fits.
        if (!node && SceneProbe::isShownButCovered(step.args[0])) {
            wrong = "tap: '" + step.args[0] +
                    "' is shown, but a tap cannot reach it (a popup takes the touch, or it is scrolled out of view)";
            return false;
        }
        if (!node) {
            wrong = "no widget named '" + step.args[0] + "' is shown in the running scene (" +
                    SceneProbe::screenName() + ")";
            return false;
        }
        // The point is taken before the frame is stepped and the node is not touched afterwards,
        // since that frame may remove it.
        SceneProbe::middleOf(node, p.x, p.y);
    }
    input()->dispatchTouchBegan(p);
    // If the program closes during the frame, the lift is not sent; `wrong` stays empty, so run()
    // sees a close and not a failure.
    if (!frames(1)) return false;
    input()->dispatchTouchEnded(p);
    return true;
}

bool ScriptRunner::back(const ScriptStep&, std::string&) {
    input()->dispatchKeyPressed(eng::KeyCode::Back);
    input()->dispatchKeyReleased(eng::KeyCode::Back);
    return true;
}

// A key as the phone's host sends it: pressed, then released.
bool ScriptRunner::key(const ScriptStep& step, std::string&) {
    // The parser has limited the code to 0 to 65535.
    auto code = static_cast<eng::KeyCode>(whole(step.args[0]));
    input()->dispatchKeyPressed(code);
    input()->dispatchKeyReleased(code);
    return true;
}

// The scripted host answers the int query from now on.
bool ScriptRunner::hostAnswer(const ScriptStep& step, std::string& wrong) {
    // startGame() installs the host wrapped in a CallLogHost, so the wrapper is taken off before
    // asking whether a RecordingHost is underneath. A host installed without the wrapper is tried
    // directly.
    auto calls = std::dynamic_pointer_cast<eng::CallLogHost>(eng::HostBridge::installed());
    auto recording = std::dynamic_pointer_cast<eng::RecordingHost>(calls ? calls->inner() : eng::HostBridge::installed());
    if (!recording) {
        wrong = "host answer: only the scripted host takes answers (unset QUILLON_HOST)";
        return false;
    }
    const std::vector<std::string>& w = step.args;
    // The last two words are argument and answer: with `3 1`, the query called with 3 is to be
    // answered with 1.
    recording->setIntAnswer(eng::HostMethod{w[0], w[1], w[2]}, eng::HostArgs{whole(w[3])}, whole(w[4]));
    return true;
}

bool ScriptRunner::clockSet(const ScriptStep& step, std::string& wrong) {
    const std::string &d = step.args[0], &t = step.args[1];
    // The fixed positions rely on the parser's shape check. "2024-05-06 07:08" is cut into 2024,
    // 5, 6, 7, 8 and 0 seconds.
    int second = t.size() == 8 ? std::stoi(t.substr(6, 2)) : 0;
    if (!eng::Clock::setLocal(std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2)),
                              std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), second)) {
        wrong = "clock set: '" + d + " " + t + "' is not a date and time of day";
        return false;
    }
    return true;
}

// The server's answer, as if it came now with the script clock's time.
bool ScriptRunner::clockServer(const ScriptStep&, std::string&) {
    NetTimeData::m_year = getYear();
    NetTimeData::m_month = getMonth();
    NetTimeData::m_day = getDayOfMonth();
    NetTimeData::m_hour = getHour();
    NetTimeData::m_minute = getMinute();
    NetTimeData::m_second = getSecond();
    // m_time goes back to 0 along with the new date and time, and isReady is set last, once the
    // fields above are filled.
    NetTimeData::m_time = 0;
    NetTimeData::isReady = true;
    return true;
}

// Moves the clock without stepping a frame. A negative number is passed on as it is.
bool ScriptRunner::clockAdvance(const ScriptStep& step, std::string&) {
    eng::Clock::advance(number(step.args[0]));
    return true;
}

// What a phone host does from its own threads, done here on the main thread between frames.
bool ScriptRunner::host(const ScriptStep& step, std::string&) {
    eng::NativeCallbacks callbacks = gameHostCallbacks();
    const std::string& what = step.command;
    // Commands without a value get a 0 that their branch does not use.
    int value = step.args.empty() ? 0 : whole(step.args[0]);
    if (what == "host bought") callbacks.notifyItemBought(nullptr, nullptr, value);
    if (what == "host video-watched") callbacks.sendVideoWatched(nullptr, nullptr);
    if (what == "host video-status") callbacks.sendVideoStatus(nullptr, nullptr, value);
    if (what == "host offerwall-coins") callbacks.notifyOfferwallCoinsGot(nullptr, nullptr, value);
    if (what == "host offerwall-status") callbacks.sendOfferwallStatus(nullptr, nullptr, value);
    if (what == "host big-ad") callbacks.notifyShowOurBigAd(nullptr, nullptr);
    return true;
}

// "shoot [best|miss] [COUNT]": the bot's shots; the level ending first ends the step quietly.
bool ScriptRunner::shoot(const ScriptStep& step, std::string& wrong) {
    BotAimer::Mode mode = BotAimer::Mode::Best;
    int count = 1;
    // No words means one best shot. The parser has ensured that a mode comes before the count, so
    // `miss 3` gives Miss and 3.
    for (const std::string& word : step.args) {
        if (word == "miss") mode = BotAimer::Mode::Miss;
        if (word != "best" && word != "miss") count = whole(word);
    }
    // The bot steps frames through frames(), so a close in the middle of a shot sets closed_ like
    // any other.
    BotPlayer bot([this] { return frames(1); }, hooks_.frameSeconds);
    for (int i = 0; i < count; ++i) {
        // Looked up again before each shot, because the frames of the previous one may have ended
        // the level and taken its board away.
        BubbleLayer* board = SceneProbe::runningBoard();
        if (!board) {
            if (i > 0) return true;  // the level ended and its scene went
            wrong = "shoot: no level is running (the running screen is " + SceneProbe::screenName() + ")";
            return false;
        }
        BotPlayer::Outcome outcome = bot.shoot(board, mode, kShotWaitSeconds);
        if (outcome == BotPlayer::Outcome::LevelOver) return true;
        // For Closed the text stays empty and run() ends without an error. Other outcomes name the
        // shot counted from 1.
        if (outcome != BotPlayer::Outcome::Fired) {
            if (outcome != BotPlayer::Outcome::Closed)
                wrong = "shoot: shot " + std::to_string(i + 1) + ": " + BotPlayer::describe(outcome);
            return false;
        }
    }
    return true;
}

bool ScriptRunner::screenshot(const ScriptStep& step, std::string& wrong) {
    // Calling an empty std::function throws, so the hook is tested first; an unset hook is
    // reported like a failed write.
    if (hooks_.screenshot && hooks_.screenshot(step.args[0])) return true;
    wrong = "screenshot: cannot write '" + step.args[0] + "'";
    return false;
}

// Same rule as screenshot(): no hook counts as not written and stops the run.
bool ScriptRunner::dump(const ScriptStep& step, std::string& wrong) {
    if (hooks_.dump && hooks_.dump(step.args[0])) return true;
    wrong = "dump: cannot write '" + step.args[0] + "'";
    return false;
}
