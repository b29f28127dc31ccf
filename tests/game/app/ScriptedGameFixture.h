#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/LogCapture.h"
#include "game/app/AutoplayLevel.h"
#include "game/board/BubbleLayer.h"
#include "game/board/LevelFixture.h"
#include "game/board/LevelHelpFile.h"
#include "game/common/GameEngineTest.h"

namespace apptest {

// A running scene, a store, a fixed clock and a recording host (GameEngineTest), levels from
// text grids in place of the built-in table, and a frame counter for the runner's hooks.
class ScriptedGameFixture : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        LevelHelpFile::setReader([this](const std::string& path) -> std::optional<LevelHelpFile::Dictionary> {
            auto it = helpFiles.find(path);
            if (it == helpFiles.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        table.reset();
        LevelHelpFile::setReader(nullptr);
        GameEngineTest::TearDown();
    }

    // Installs levels (0-based index -> grid) with `shots` each.
    void installLevels(const std::map<int, LevelFixture>& levels, int shots = 30) {
        table.reset();
        table = std::make_unique<FixtureTable>(levels);
        for (const auto& entry : levels)
            helpFiles["vardel/help_" + std::to_string(entry.first + 1) + ".xml"] = {
                {"remainCount", std::to_string(shots)}};
    }

    // A bare level scene for level `index` (0-based) in the running scene.
    AutoplayLevel* startLevel(int index) {
        UserData::getInstance()->setLevelId(index);
        AutoplayLevel* level = AutoplayLevel::create();
        if (level) scene->addChild(level);
        return level;
    }

    bool step() {
        ++frames;
        runner.stepFrame();
        return true;
    }

    int frames = 0;
    std::unique_ptr<FixtureTable> table;
    std::map<std::string, LevelHelpFile::Dictionary> helpFiles;
    LogCapture log;  // missing art in the test tree is only a log line
};

}  // namespace apptest
