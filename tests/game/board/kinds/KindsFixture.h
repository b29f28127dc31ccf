#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "game/common/LoadSkeleton.h"
#include "game/board/PlayFixture.h"

// Boards of special bubbles built from text, with a shot put straight into a landing cell so
// that one reaction at a time can be watched; and a real shot where the whole road matters.
class KindsFixture : public playtest::PlayFixture {
protected:
    void TearDown() override {
        PlayFixture::TearDown();
        if (pathsChanged_) {
            eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
            LoadSkeleton::getInstance()->ClearCache();
        }
    }

    // Reads particles and pictures from what the build wrote, for this test only.
    void useBuiltResources() {
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        pathsChanged_ = true;
        eng::FileUtils::getInstance()->addSearchPath(std::string(QUILLON_BINARY_DIR) + "/res", true);
        // Skeletons an earlier test could not read are cached as missing.
        LoadSkeleton::getInstance()->ClearCache();
    }

    // Builds the rows (row 0 unshifted) and lets the board settle in.
    BubbleLayer* buildRows(const std::vector<std::string>& rows, int index = 0, int shots = 30) {
        BubbleLayer* b = build(LevelFixture().parity(true).targets(1).rows(rows), index, shots);
        if (b) waitUntilReady();
        return b;
    }

    // A bubble of the kind put into the cell as a shot that has just snapped there.
    Bubble* land(int row, int column, BubbleType kind) {
        Bubble* shot = Bubble::initWithType(kind);
        shot->setFlag(!board->isShiftedRow(row));
        shot->setRowCol(eng::Vec2(static_cast<float>(row), static_cast<float>(column)));
        shot->setPosition(board->getPointByRowCol(row, column));
        board->addChild(shot, 1);
        board->board[row][column] = shot;
        board->landingCell = BoardCellFlag{row, column, shot->getFlag()};
        board->landedColour = kind;
        return shot;
    }

    // Runs the landing's reactions as the landing resolution does after the pop.
    void react(int row, int column) {
        postShotWait = 0;
        board->diceCells.fill(eng::Vec2(-1, -1));
        board->diceCells[0] = eng::Vec2(static_cast<float>(row), static_cast<float>(column));
        board->diceCellCount = 1;
        board->triggerNeighbourSpecials(row, column, !board->isShiftedRow(row));
    }

    // The delayed reaction of whatever the cell holds.
    void reactLater(int row, int column) {
        CellActionData record{row, column, 0, 0};
        board->runSpecialReaction(nullptr, &record);
    }

    Bubble* at(int row, int column) const { return board->board[row][column]; }

    // Draws the aim line toward a touch point, as a move of the finger does.
    void aimAt(const eng::Vec2& point) {
        board->realCenter = (point - board->readyBubble->getPosition()).normalized();
        board->setLineHide();
        board->updateAuxiliaryLine(point);
    }

private:
    std::vector<std::string> savedPaths_;
    bool pathsChanged_ = false;
};
