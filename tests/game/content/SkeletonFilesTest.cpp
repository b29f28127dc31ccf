/*
 * Tests the built skeleton files in three steps: each one found in the res folder must read
 * without a log line, those in the played() table must contain the animations listed there, and
 * the same ones must leave paint on an offscreen canvas. The fixture puts the res folder on the
 * search path, so a skeleton is named by its path without extension, and read() adds the endings
 * for the skeleton and its atlas. Search paths and render caches are shared by the whole process,
 * so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/TestPictures.h"
#include "engine/storage/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonReader.h"
#include "engine/core/EngineFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/LogCapture.h"

namespace skeletonfiles {

const std::string kRes = QUILLON_BINARY_DIR "/res";

// Every skeleton the game loads, with the animations it plays on it.
struct Played {
    std::string skeleton;  // stem under res
    std::vector<std::string> animations;
};

// The drawing test plays the first animation of each entry, so no list may be empty. It also lays
// the entries out by index, so a longer table needs more rows on the canvas.
const std::vector<Played>& played() {
    static const std::vector<Played> list = {
        {"thi_hardly/game_bird",
         {"animation", "sitAni", "landAni", "littleCryAni", "airLandingAni", "landingAni", "leftLittleHappyAni",
          "rightLittleHappy2Ani"}},
        {"thi_hardly/game_bird_bubble", {"happy", "go_to_bed", "jump", "Wink"}},
        {"thi_hardly/prop1", {"oppen1", "oppen2"}},
        {"thi_hardly/thi_modeling/dice", {"bule", "red", "yellow", "green", "perpul", "cyan"}},
        {"thi_hardly/elves/elves", {"1_idle", "2_hit", "animation", "4_last"}},
        {"thi_hardly/thi_delighted/in_the_game_win_light", {"animation"}},
        {"thi_hardly/thi_bake/skeletonBubble_1", {"idle"}},
        {"thi_hardly/thi_bake_new/skeletonBubble_71", {"idle"}},
    };
    return list;
}

std::vector<std::string> skeletonStemsInRes() {
    std::vector<std::string> stems;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(kRes, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".skel") {
            std::string rel = std::filesystem::relative(it->path(), kRes).string();
            // Cuts the 5 characters of ".skel": "thi_hardly/prop1.skel" becomes
            // "thi_hardly/prop1".
            stems.push_back(rel.substr(0, rel.size() - 5));
        }
    }
    return stems;
}

class SkeletonFilesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        // The flag puts the res folder in front of the other search paths.
        eng::FileUtils::getInstance()->addSearchPath(kRes, true);
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineFixture::TearDown();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }

    static eng::RefPtr<eng::SkeletonData> read(const std::string& stem) {
        eng::SkeletonReader reader;
        return eng::RefPtr<eng::SkeletonData>(reader.readFiles(stem + ".skel", stem + ".atlas"));
    }

    TempDir pictures;  // where a drawn picture goes

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(SkeletonFilesTest, EverySkeletonInResReadsWithAllItsPictures) {
    std::vector<std::string> stems = skeletonStemsInRes();
    // Guards the loop below against passing on an empty or half-built folder.
    EXPECT_GE(stems.size(), played().size());
    for (const std::string& stem : stems) {
        // A new capture for each skeleton ties the logged lines to the file that caused them.
        LogCapture log;
        eng::RefPtr<eng::SkeletonData> data = read(stem);
        EXPECT_NE(data.get(), nullptr) << stem << "\n" << log.joined();
        EXPECT_TRUE(log.lines().empty()) << stem << ":\n" << log.joined();
    }
}

TEST_F(SkeletonFilesTest, TheAnimationsTheGamePlaysAreInTheirSkeletons) {
    for (const Played& p : played()) {
        eng::RefPtr<eng::SkeletonData> data = read(p.skeleton);
        // Stops the test here, since the lookups below go through the pointer.
        ASSERT_NE(data.get(), nullptr) << p.skeleton;
        for (const std::string& name : p.animations) {
            const eng::SkeletonClip* clip = data->findAnimation(name);
            EXPECT_NE(clip, nullptr) << p.skeleton << " lacks \"" << name << "\"";
        }
    }
}

// Each skeleton, a moment into its first animation, in a cell of its own; the picture is
// written next to the build for people to look at.
TEST_F(SkeletonFilesTest, EachSkeletonDrawsSomethingAroundItsOrigin) {
    auto output = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_NE(output, nullptr);
    // The director takes over ownership below, so a plain pointer is kept for saving the picture
    // and reading pixels.
    eng::SdlRenderer* renderer = output.get();
    eng::Director::getInstance()->setRenderer(std::move(output));

    std::vector<eng::Vec2> origins;
    for (std::size_t i = 0; i < played().size(); ++i) {
        const Played& p = played()[i];
        eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithData(read(p.skeleton).get());
        ASSERT_FALSE(s->isEmpty()) << p.skeleton;
        // Three cells to a row, 240 apart, with rows 300 apart going down: index 4 lands at x =
        // 120 + 240 = 360, y = 1100 - 300 = 800.
        eng::Vec2 origin(120.0f + 240.0f * static_cast<float>(i % 3), 1100.0f - 300.0f * static_cast<float>(i / 3));
        s->setPosition(origin);
        s->setAnimation(0, p.animations[0], true);
        scene->addChild(s);
        origins.push_back(origin);
    }
    // All skeletons are in the scene by now, so this one advance moves and draws them together;
    // the pixels read below come from its result.
    runner.advance(0.5);
    ASSERT_TRUE(renderer->savePng(testPicturePath(pictures.path(), "skeletons.png")));

    for (std::size_t i = 0; i < origins.size(); ++i) {
        int painted = 0;
        // Samples 11 x 16 = 176 points around the origin, reaching further up (40) than down (20).
        for (int dx = -20; dx <= 20; dx += 4)
            for (int dy = -20; dy <= 40; dy += 4) {
                eng::Color4B pixel = renderer->readCanvasPixel(origins[i] + eng::Vec2(float(dx), float(dy)));
                // The sum is compared first, so each point adds 1 or 0. A pixel of 20, 20, 20 sums
                // to 60 and still counts as background.
                painted += int(pixel.r) + pixel.g + pixel.b > 60;
            }
        EXPECT_GE(painted, 10) << played()[i].skeleton;
    }
}

}  // namespace skeletonfiles
