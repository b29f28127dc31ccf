/*
 * Fires one shot by feeding touches to the event dispatcher, stepping frames in between. shoot
 * waits until the board is ready, asks BotAimer for a point and hands it to fireAt, which tells
 * from the board's shot counter whether the touches worked.
 */
#include "game/app/BotPlayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "game/board/BubbleLayer.h"

namespace {
bool over(const BubbleLayer* board) {
    // A board without a parent has left the scene and counts as over, whatever its result says.
    return !board->getParent() || board->levelResult != BubbleLayer::LevelResult::Playing;
}
}  // namespace

bool BotPlayer::frame(int count) {
    for (int i = 0; i < count; ++i)
        if (!stepFrame_()) return false;
    return true;
}

BotPlayer::Outcome BotPlayer::shoot(BubbleLayer* rawBoard, BotAimer::Mode mode, double waitSeconds) {
    eng::RefPtr<BubbleLayer> board(rawBoard);  // the frames may take it out of the scene
    // Readiness is tested first, so a ready board costs no frame. While waiting, the end of the
    // level goes before the timeout, and a level that ends at the limit is reported as LevelOver.
    for (double waited = 0; !board->isReadyForShot(); waited += frameSeconds_) {
        if (over(board.get())) return Outcome::LevelOver;
        if (waited >= waitSeconds) return Outcome::NotReady;
        if (!frame()) return Outcome::Closed;
    }
    std::optional<BotAimer::Choice> choice = BotAimer::choose(*board, mode);
    if (!choice) return Outcome::NoAim;
    return fireAt(board.get(), choice->touchPoint);
}

BotPlayer::Outcome BotPlayer::fireAt(BubbleLayer* rawBoard, const eng::Vec2& point) {
    eng::RefPtr<BubbleLayer> board(rawBoard);
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    // The counter is compared right after the lift, with no frame between: 7 before and 8 after is
    // Fired, 7 and 7 is Refused.
    int fired = board->shotsFired;
    // Down and a move at the aim point show the aim line, as under a finger; the lift fires.
    input->dispatchTouchBegan(point);
    if (!frame()) return Outcome::Closed;
    input->dispatchTouchMoved(point);
    if (!frame()) return Outcome::Closed;
    input->dispatchTouchEnded(point);
    return board->shotsFired > fired ? Outcome::Fired : Outcome::Refused;
}

const char* BotPlayer::describe(Outcome outcome) {
    switch (outcome) {
        case Outcome::Fired: return "fired";
        case Outcome::LevelOver: return "the level is over";
        case Outcome::NotReady: return "the board did not take a shot in time";
        case Outcome::NoAim: return "no direction lands anywhere";
        case Outcome::Refused: return "the board did not take the touches (something covers it?)";
        case Outcome::Closed: return "the program is closing";
    }
    return "";
}
