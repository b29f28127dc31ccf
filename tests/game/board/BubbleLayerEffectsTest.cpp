/*
 * Tests the board's effects and file output on a bare BubbleLayer: particle dictionaries, pop
 * bursts, the shared pop sound, skeleton files, the end of the fever effect and the XML dumps.
 * Since no level is loaded, the tests set the board's public fields themselves and pass in loose
 * bubbles that are not in the grid. Particle files are written to a temporary folder on the search
 * path, and the same folder receives the dumps. Search paths and dump folders are shared state, so
 * they are put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/FileUtils.h"
#include "game/board/kinds/FeverEffectHost.h"

namespace {
// The particle count doubles as a marker: a test gives each file a different number and can tell
// from it which file a getter handed out.
std::string particlePlist(int maxParticles) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>" + std::to_string(maxParticles) + "</integer>"
           "<key>duration</key><real>0.5</real></dict></plist>\n";
}

// A file that cannot be opened gives an empty string, so a dump that was not written fails the
// text search that follows and does not throw.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stands in for the scene above the board. It records the calls in order as short strings, so a
// test can compare the whole sequence at once.
class FeverScene : public eng::Node, public FeverEffectHost {
public:
    void hideFeverEffect() override { calls.push_back("hide"); }
    void setSeedsState(int state) override { calls.push_back("seeds " + std::to_string(state)); }
    std::vector<std::string> calls;
};
}  // namespace

// A board that never ran its creation step; particle files come from a temporary root.
class BubbleLayerEffectsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        files = eng::FileUtils::getInstance();
        // Saved before the temporary folder is added, because TearDown restores this list.
        savedPaths = files->getSearchPaths();
        files->addSearchPath(assets.path(), true);
        // The board starts with the reference from new. The scene takes its own in addChild and
        // release gives up the first, so from then on the scene alone keeps the board alive.
        board = new BubbleLayer();
        scene->addChild(board);
        board->release();
    }
    void TearDown() override {
        files->setSearchPaths(savedPaths);
        // The folders are static and would otherwise outlive this test's temporary directory.
        BubbleLayer::setDumpFolders("", "");
        BoardFixture::TearDown();
    }

    // Counts the particle systems that are direct children of the board. It is a running total, so
    // a test that shows several pops compares it before and after.
    int bursts() const {
        int n = 0;
        for (eng::Node* child : board->getChildren()) n += dynamic_cast<eng::ParticleSystem*>(child) != nullptr;
        return n;
    }

    // Makes a bubble that is a child of the board but has no grid cell, which is enough for
    // effects that look at its kind, sub type and position.
    Bubble* bubble(BubbleType type, BubbleType sub) {
        Bubble* b = Bubble::create();
        b->setType(type);
        b->setSubType(sub);
        b->setPosition(100, 200);
        board->addChild(b);
        return b;
    }

    TempDir assets;
    eng::FileUtils* files = nullptr;
    std::vector<std::string> savedPaths;
    BubbleLayer* board = nullptr;
};

TEST_F(BubbleLayerEffectsTest, EachDictionaryIsReadOnceAndHandedOutAsACopy) {
    assets.write("eh_nob_placeholder.plist", particlePlist(5));
    assets.write("alone/eh_cas_unboxing.plist", particlePlist(11));
    assets.write("alone/eh_fin_transitive.plist", particlePlist(22));
    assets.write("alone/eh_shy_machine.plist", particlePlist(33));
    EXPECT_EQ(board->getPopPlist().at("maxParticles").asInt(), 5);
    // The file now says 6, yet the getter still answers 5, because the dictionary is kept after
    // the first read. Clearing the returned copy further down must leave that kept dictionary
    // intact as well.
    assets.write("eh_nob_placeholder.plist", particlePlist(6));
    EXPECT_EQ(board->getPopPlist().at("maxParticles").asInt(), 5) << "the file is not read again";
    EXPECT_TRUE(board->particleData.popLoaded);
    eng::ValueMap copy = board->getPopPlist();
    copy.clear();
    EXPECT_FALSE(board->getPopPlist().empty());
    // Getters of several files hand out their main one.
    EXPECT_EQ(board->getCountdownPopPlists().at("maxParticles").asInt(), 11);
    EXPECT_EQ(board->getSkyLanternPlists().at("maxParticles").asInt(), 22);
    EXPECT_EQ(board->getRockPlists().at("maxParticles").asInt(), 33);
    EXPECT_TRUE(board->getJewelPlist().empty()) << "a missing file is an empty dictionary";
}

TEST_F(BubbleLayerEffectsTest, PopBurstsDependOnTheKind) {
    struct Case {
        const char* what;
        BubbleType type, sub;
        int bursts;
    };
    // No particle files are written here, so the counts hold with empty dictionaries too. A mask
    // adds to the bursts of what it covers: a countdown gives 6 and a masked one 8. A leaf cover
    // whose half leaf child is absent gives none.
    const Case cases[] = {
        {"plain", 2, 0, 1},      {"dropped plain", 2, 0, 1}, {"mask", 3, 87, 2},   {"countdown", 127, 0, 6},
        {"masked countdown", 125, 88, 8}, {"spikes", 85, 0, 1}, {"leaf cover without its half leaf", 1, 89, 0}, {"leaf bubble", 116, 0, 2},
        {"sky lantern", 4, 134, 6},
    };
    for (const Case& c : cases) {
        // No frame runs between the two counts, so just the bursts made during the call itself are
        // compared.
        int before = bursts();
        board->showPopParticle(bubble(c.type, c.sub), std::string(c.what) == "dropped plain");
        EXPECT_EQ(bursts() - before, c.bursts) << c.what;
    }
}

TEST_F(BubbleLayerEffectsTest, ASkyLanternsLastBurstFollowsTheBubble) {
    auto burstsAt = [this](const eng::Vec2& at) {
        int n = 0;
        for (eng::Node* child : board->getChildren())
            n += dynamic_cast<eng::ParticleSystem*>(child) && child->getPosition() == at;
        return n;
    };
    assets.write("alone/eh_get_robust.plist", particlePlist(4));
    Bubble* lantern = bubble(1, 134);
    board->showPopParticle(lantern, false);
    // Moved after the pop, so a burst at the new place proves that the position is read when the
    // burst starts, not when it is scheduled. It comes between 0.55 and 0.65 s.
    lantern->setPosition(300, 400);
    runner.advance(0.55);
    EXPECT_EQ(burstsAt({300, 400}), 0);
    runner.advance(0.1);
    EXPECT_EQ(burstsAt({300, 400}), 1);
}

TEST_F(BubbleLayerEffectsTest, PopsWithinFiveTicksShareOneSound) {
    board->tickCount = 10;
    // No frames run, so the count does not advance by itself. The first pop finds 10 and sets it
    // to 0; the other four find 0, which is too soon, and leave it alone.
    for (int i = 0; i < 5; ++i) board->showPopParticle(bubble(2, 0), false);
    EXPECT_EQ(board->tickCount, 0) << "the first pop plays and restarts the count";
    board->tickCount = 4;
    board->showPopParticle(bubble(2, 0), false);
    EXPECT_EQ(board->tickCount, 4) << "too soon for another sound";
}

TEST_F(BubbleLayerEffectsTest, SkeletonFileNamesFollowTheArtSet) {
    EXPECT_EQ(board->getBubbleSkeletonFile(52), "thi_hardly/thi_bake/skeletonBubble_52.skel");
    // The art set changes the folder and keeps the file name, so both sets must use the same
    // numbering.
    board->newBubbleArt = true;
    EXPECT_EQ(board->getBubbleSkeletonFile(52), "thi_hardly/thi_bake_new/skeletonBubble_52.skel");
    EXPECT_EQ(BubbleLayer::getBirdBubbleSkeletonFile(), "thi_hardly/game_bird_bubble.skel");
    EXPECT_EQ(BubbleLayer::passThroughDelay(nullptr, 0.7f), 0.7f);
}

TEST_F(BubbleLayerEffectsTest, EndingTheFeverTellsTheSceneEvenBeforeItWasShown) {
    FeverScene* host = new FeverScene();
    scene->addChild(host);
    host->release();
    // Moving the board to another parent drops the scene's reference first. Without this extra one
    // the board would be destroyed before the host could take it.
    eng::RefPtr<BubbleLayer> keep(board);
    board->removeFromParent();
    host->addChild(board);
    board->endFeverEffect();
    board->endFeverEffect();
    // Ending the effect twice tells the host twice, each time hiding before setting the seeds; the
    // board does not remember that it has already ended.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"hide", "seeds 1", "hide", "seeds 1"}));
    if (board->feverLayout) {
        EXPECT_FALSE(board->feverLayout->isVisible());
    }
}

TEST_F(BubbleLayerEffectsTest, DumpsWriteTheAttemptsColours) {
    BubbleLayer::setDumpFolders(assets.path(), assets.path());
    board->playCounter = 1;
    board->remainingBubbleCount = 4;
    // Five colours are stored, but remainingBubbleCount is 4, so the 9 stays out of the dump.
    // Attempt 0 is written under the key bubbleOrder1, and level index 0 goes to 1.xml.
    board->shotColourTable[0] = {3, 1, 4, 2, 9};
    board->printData(0);
    std::string dump = readFile(assets / "1.xml");
    EXPECT_NE(dump.find("<key>bubbleOrder1</key>"), std::string::npos) << dump;
    EXPECT_NE(dump.find("<string>3, 1, 4, 2, </string>"), std::string::npos) << dump;

    board->shotColourTable[1] = {5, 6, 7};
    // The attempt still being played is cut to the shots really made: two of 5, 6, 7. The finished
    // attempt before it keeps its full four.
    board->dumpShotCount = 2;
    board->printSendFlushData(0);
    dump = readFile(assets / "1.xml");
    EXPECT_NE(dump.find("<string>3, 1, 4, 2, </string>"), std::string::npos) << dump;
    EXPECT_NE(dump.find("<string>5, 6, </string>"), std::string::npos) << dump;

    // At a play counter of 200 neither call writes anything, so no file appears for level index 1.
    board->playCounter = 200;
    board->printData(1);
    board->printSendFlushData(1);
    EXPECT_FALSE(std::filesystem::exists(assets / "2.xml"));
}

TEST_F(BubbleLayerEffectsTest, AHelpFileDumpHoldsEmptySequencesOfTheShotCount) {
    BubbleLayer::setDumpFolders(assets.path(), assets.path());
    std::filesystem::create_directories(assets / "vardel");
    board->remainingBubbleCount = 25;
    board->starScores = {590, 3000, 11000};
    board->bombFill = {0, 0.2f, 0.25f, 0.3f};
    // Level index 4 becomes help_5.xml, counted from 1. Lists end in a comma and a space after the
    // last value too, and the fill values have two decimals, so 0.2 is written as 0.20.
    board->writeXML(4);
    std::string help = readFile(assets / "vardel/help_5.xml");
    EXPECT_NE(help.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos) << help;
    EXPECT_NE(help.find("<plist version=\"1.0\">"), std::string::npos);
    EXPECT_NE(help.find("<!--this is xml comment-->"), std::string::npos);
    EXPECT_NE(help.find("<string>25</string>"), std::string::npos);
    EXPECT_NE(help.find("<string>590, 3000, 11000, </string>"), std::string::npos);
    EXPECT_NE(help.find("<string>0.00, 0.20, 0.25, 0.30, </string>"), std::string::npos);
    std::string empty;
    // A sequence has one zero for each of the 25 remaining bubbles. The opening and closing tags
    // in the search keep a longer list from matching.
    for (int i = 0; i < 25; ++i) empty += "0, ";
    size_t count = 0;
    // Counts the five sequences by searching on from one character past the last match.
    for (size_t at = help.find("<string>" + empty + "</string>"); at != std::string::npos;
         at = help.find("<string>" + empty + "</string>", at + 1))
        ++count;
    EXPECT_EQ(count, 5u);

    // The file reads back as a help file.
    eng::ValueMap map = files->getValueMapFromFile(assets / "vardel/help_5.xml");
    EXPECT_EQ(map.at("remainCount").asString(), "25");
    EXPECT_EQ(map.at("bubbleOrder5").asString(), empty);
}

TEST_F(BubbleLayerEffectsTest, AStoneSkeletonPlaysItsIdleEveryEightSeconds) {
    // The skeleton has a single bone and an idle of 1 s, and the atlas is empty because nothing is
    // drawn from it.
    std::string skel = assets.write("stone.skel", R"({ "bones": [ { "name": "root" } ],
        "animations": { "idle": { "duration": 1 } } })");
    std::string atlas = assets.write("stone.atlas", "");
    eng::SkeletonAnimation* stone = eng::SkeletonAnimation::createWithFile(skel, atlas);
    board->addChild(stone);
    board->showStoneAni(stone);
    board->showStoneAni(stone);
    runner.stepFrame();
    ASSERT_NE(stone->getCurrent(0), nullptr);
    EXPECT_EQ(stone->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_EQ(stone->getNumberOfRunningActions(), 1u) << "a second start replaces the first loop";
    // Clearing the track makes the next start visible: after 7.8 s it is still empty, and 0.3 s
    // later the eight-second loop has filled it again.
    stone->clearTracks();
    runner.advance(7.8);
    EXPECT_EQ(stone->getCurrent(0), nullptr);
    runner.advance(0.3);
    EXPECT_NE(stone->getCurrent(0), nullptr);
    // A null skeleton must be accepted without a crash.
    board->showStoneAni(nullptr);
}
