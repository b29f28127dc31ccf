#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/EngineFixture.h"
#include "engine/platform/Clock.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/TempDir.h"
#include "engine/storage/UserDefault.h"
#include "game/common/UserData.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/Settings.h"

// A fresh engine, a key-value store of the test's own and help files from a map (an absent
// one reads as missing), for building boards.
class BoardFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::FileUtils::getInstance()->setWritablePath(dir.path());  // a store reopened late stays here
        eng::UserDefault::openAt(dir / "UserDefault.sqlite");
        LevelHelpFile::setReader([this](const std::string& path) -> std::optional<LevelHelpFile::Dictionary> {
            auto it = helpFiles.find(path);
            if (it == helpFiles.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        LevelHelpFile::setReader(nullptr);
        EngineFixture::TearDown();
        UserData::destroyInstance();
        eng::UserDefault::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath("");
        eng::Clock::useSystem();
    }

    // Runs the creation step for a level (0-based) and puts the board in the scene.
    BubbleLayer* makeBoard(int levelIndex) {
        setIntSetting("levelId", levelIndex);
        BubbleLayer* board = BubbleLayer::create();
        if (board) scene->addChild(board);
        return board;
    }

    int countBubbles(const BubbleLayer* board) const {
        int n = 0;
        for (const auto& row : board->board)
            for (const Bubble* b : row) n += b != nullptr;
        return n;
    }

    LogCapture log;  // keeps the missing-asset lines of a bare test tree out of the output
    TempDir dir;
    std::map<std::string, LevelHelpFile::Dictionary> helpFiles;
};
