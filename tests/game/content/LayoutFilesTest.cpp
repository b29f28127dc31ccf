#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"
#include "engine/storage/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/LogCapture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "game/common/NameTable.h"
#include "game/content/BuiltLayoutFixture.h"

namespace layoutfiles {

// The board's effect layouts, placed as the board places them: the frame ranges it plays,
// a frame inside them that shows the effect and the frames it rests on, which show nothing.
struct BoardEffect {
    int slot;
    eng::Vec2 position;
    float scale;
    int lastFrame;          // the latest frame the board plays
    int shownFrame;
    std::vector<int> clearFrames;
};

const std::vector<BoardEffect>& boardEffects() {
    static const std::vector<BoardEffect> list = {
        {6, {0, 0}, 1.0f, 101, 30, {0, 101}},          // wonderful: plays 0-101 once and stays
        {8, {360, 640}, 1.0f, 240, 60, {}},              // landing marker: loops 0-240 while shown
        {10, {0, 0}, 1.0f, 187, 40, {0, 92, 187}},       // fever: 0-92 or 95-187
        {12, {360, 640}, 1.8f, 53, 12, {0, 53}},         // sparkling blast: rests on 0, plays 0-53
        {14, {0, 150}, 1.0f, 120, 3, {120}},             // lightning: plays 0-120 and stays shown
    };
    return list;
}

std::vector<std::string> layoutsInContent() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLON_SOURCE_DIR "/content/layouts", ec)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    }
    return names;
}

class LayoutFilesTest : public BuiltLayoutFixture {
protected:
    // The layout in the scene with its timeline running on it.
    eng::Timeline* show(const std::string& file, eng::Node*& root) {
        root = eng::LayoutReader::createNode(file);
        if (!root) return nullptr;
        scene->addChild(root);
        eng::Timeline* timeline = eng::LayoutReader::createTimeline(file);
        if (timeline) root->runAction(timeline);
        return timeline;
    }

    // Painted points of a coarse grid over the canvas.
    static int paintedPoints(const eng::SdlRenderer& renderer) {
        int painted = 0;
        for (int x = 4; x < 720; x += 8)
            for (int y = 4; y < 1280; y += 8) {
                eng::Color4B p = renderer.readCanvasPixel(eng::Vec2(float(x), float(y)));
                painted += int(p.r) + p.g + p.b > 60;
            }
        return painted;
    }

    TempDir pictures;  // where a drawn picture goes
};

TEST_F(LayoutFilesTest, EveryLayoutBuildsAndAnimatesWithoutALogLine) {
    for (const std::string& file : layoutsInContent()) {
        LogCapture log;
        eng::Node* root = nullptr;
        eng::Timeline* timeline = show(file, root);
        ASSERT_NE(root, nullptr) << file << "\n" << log.joined();
        ASSERT_NE(timeline, nullptr) << file;
        timeline->gotoFrameAndPlay(0);
        runner.stepFrame();
        EXPECT_TRUE(log.lines().empty()) << file << ":\n" << log.joined();
        root->removeFromParent();
    }
}

TEST_F(LayoutFilesTest, BoardEffectsShowInTheirRangesAndLeaveNothingWhereTheyRest) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));
    for (const BoardEffect& e : boardEffects()) {
        std::string file = getUiName(e.slot);
        eng::Node* root = nullptr;
        eng::Timeline* timeline = show(file, root);
        ASSERT_NE(timeline, nullptr) << file;
        root->setPosition(e.position);
        root->setScale(e.scale);
        EXPECT_GE(timeline->getDuration(), e.lastFrame) << file;

        timeline->gotoFrameAndPause(e.shownFrame);
        runner.stepFrame();
        EXPECT_GE(paintedPoints(*renderer), 20) << file << " at frame " << e.shownFrame;
        if (e.slot == 6) {
            ASSERT_TRUE(renderer->savePng(testPicturePath(pictures.path(), "layout_wonderful.png")));
        }
        for (int frame : e.clearFrames) {
            timeline->gotoFrameAndPause(frame);
            runner.stepFrame();
            EXPECT_EQ(paintedPoints(*renderer), 0) << file << " at frame " << frame;
        }
        root->removeFromParent();
        runner.stepFrame();
    }
}

}  // namespace layoutfiles
