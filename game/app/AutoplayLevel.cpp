/*
 * Steps the board from a scheduled loop and notes, through the listener callbacks, how the level
 * ended.
 */
#include "game/app/AutoplayLevel.h"

#include "engine/core/Ref.h"
#include "game/board/BubbleLayer.h"

AutoplayLevel* AutoplayLevel::create() { return eng::makeRef<AutoplayLevel>(); }

bool AutoplayLevel::init() {
    if (!Layer::init()) return false;
    board_ = BubbleLayer::create();
    if (!board_) return false;
    board_->setListener(this);
    addChild(board_);
    schedule([this](float dt) { loop(dt); }, kLoopInterval, "levelLoop");
    return true;
}

void AutoplayLevel::loop(float dt) {
    board_->updateOkDown(dt);
    tick_ += dt;
    if (tick_ >= 1) {
        // The check gets the time really gathered, which may be a little over 1, and the count
        // restarts from zero.
        board_->updateCheckPass(tick_);
        tick_ = 0;
    }
}

void AutoplayLevel::onLevelPassed(int) { passed_ = true; }

void AutoplayLevel::onShowGameOver(GameOverType) { gameOver_ = true; }

int AutoplayLevel::getStars() const {
    int stars = 0;
    // A threshold of 0 or less earns no star. With 1000, 2000 and 3000, a score of 2500 gives 2.
    for (int threshold : board_->starScores) stars += threshold > 0 && score_ >= threshold;
    return stars;
}
