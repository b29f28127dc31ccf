/*
 * Runs particle systems frame by frame and checks how many particles live, where they are and what
 * they draw. Emitters are described by dictionaries, which tests build from one plain base and
 * then adjust, and sixty frames make a second. Tests read either the system's own particle list or
 * the quads recorded from a visit of the scene. Times are counted exactly, so many checks look at
 * the frame just before a change and at the frame of the change itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/storage/FileUtils.h"

using namespace eng;

namespace {

// A plain emitter: straight up, no variance, white squares of size 10.
ValueMap emitter(float duration, int maxParticles, float life, float rate) {
    // The keys are those a particle file uses, so the same map can be written to disk or passed
    // straight in. What is left out, such as colours and speed, falls to the system's defaults.
    ValueMap d;
    d["duration"] = Value(duration);
    d["maxParticles"] = Value(maxParticles);
    d["particleLifespan"] = Value(life);
    d["emissionRate"] = Value(rate);
    d["angle"] = Value(90.0f);
    d["startParticleSize"] = Value(10.0f);
    return d;
}

Vec2 centreOfQuad(const DrawCommand& c, size_t quad) {
    Vec2 sum;
    // Quads lie one after another with four vertices each, so quad n starts at vertex 4n. The mean
    // of the corners is the centre, whatever order they come in.
    for (size_t i = 0; i < 4; ++i) sum += Vec2(c.vertices[quad * 4 + i].x, c.vertices[quad * 4 + i].y);
    return sum * 0.25f;
}

}  // namespace

// Adds a frame counter to the rendering fixture so that tests can name absolute frames.
class ParticleSystemTest : public RenderFixture {
protected:
    ParticleSystem* add(const ValueMap& d) {
        ParticleSystem* p = ParticleSystem::create(d);
        scene->addChild(p);
        return p;
    }
    // Takes the frame to reach, not a number of frames to run; a target already passed does
    // nothing. Frames stepped directly through the runner are not counted here, so a test should
    // not mix the two when exact frames matter.
    void runFramesTo(int last) {
        while (frame < last) {
            ++frame;
            runner.stepFrame();
        }
    }
    std::vector<DrawCommand> drawn() {
        RecordingRenderer r;
        r.beginFrame(Color4B::BLACK);
        scene->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
        return r.commands;
    }
    int frame = 0;
};

// At rate 60 one particle is born per frame, so half a second gives 30, the last on frame 30. Each
// lives 60 frames: on frame 89 only that last one remains, and on frame 90 it dies and the system
// leaves the scene.
TEST_F(ParticleSystemTest, RemovesItselfWhenTheLastParticleOfItsDurationDies) {
    ParticleSystem* p = add(emitter(0.5f, 100, 1.0f, 60));
    p->setAutoRemoveOnFinish(true);
    runFramesTo(29);
    EXPECT_TRUE(p->isActive());
    runFramesTo(30);  // the last emission, then the half second is over
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 30);
    runFramesTo(89);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(p->getParticleCount(), 1);
    runFramesTo(90);  // duration + life
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, CountAliveIsRateTimesLifeAndCappedByMaxParticles) {
    ParticleSystem* steady = add(emitter(-1, 100, 0.5f, 10));
    ParticleSystem* capped = add(emitter(-1, 3, 10.0f, 60));
    runFramesTo(6);
    // At 10 per second a particle is due every 6 frames, so the first appears on frame 6.
    EXPECT_EQ(steady->getParticleCount(), 1);
    for (int until : {120, 125, 126, 600}) {
        runFramesTo(until);
        // Ten per second living half a second makes 5. Frames 125 and 126 lie on either side of a
        // birth and a death, which must happen together to keep the count steady.
        EXPECT_EQ(steady->getParticleCount(), 5) << "frame " << until;
    }
    EXPECT_EQ(capped->getParticleCount(), 3);
    EXPECT_TRUE(capped->isFull());
}

// The last birth before the stop is on frame 600, and with a life of 30 frames that particle dies
// on frame 630. Stopping ends only the emission; removal waits until the living particles are
// gone.
TEST_F(ParticleSystemTest, EndlessSystemRunsUntilStoppedThenPlaysOut) {
    ParticleSystem* p = add(emitter(ParticleSystem::DURATION_INFINITY, 100, 0.5f, 10));
    p->setAutoRemoveOnFinish(true);
    runFramesTo(600);
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    runFramesTo(629);
    EXPECT_EQ(p->getParticleCount(), 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    runFramesTo(630);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// After 120 frames the system has run for 2 seconds, already beyond the new duration of 1, so the
// next frame ends it. A reset then clears both the particles and the elapsed time and makes it
// active again.
TEST_F(ParticleSystemTest, ShorteningTheDurationOfARunningSystemStopsIt) {
    ParticleSystem* p = add(emitter(-1, 100, 0.5f, 10));
    runFramesTo(120);
    p->setDuration(1.0f);
    runFramesTo(121);
    EXPECT_FALSE(p->isActive());
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_EQ(p->getElapsed(), 0);
}

// The plist and the map hold the same values, so one set of checks serves both. The picture is
// named without a folder: the file version looks beside the plist, while the map version needs the
// directory passed in.
TEST_F(ParticleSystemTest, FileAndParsedDictionaryGiveTheSameEmitter) {
    TempDir dir;
    dir.writePngHeader("fx/spark.png", 8, 8);
    ValueMap d = emitter(2, 50, 1.5f, 0);
    d.erase("emissionRate");
    d["emitterType"] = Value(0);
    d["gravityx"] = Value(3.0f);
    d["gravityy"] = Value(-400.0f);
    d["speed"] = Value(120.0f);
    d["speedVariance"] = Value(20.0f);
    d["radialAccelVariance"] = Value(7.0f);
    d["startColorRed"] = Value(0.25f);
    d["startColorVarianceAlpha"] = Value(0.5f);
    d["finishColorBlue"] = Value(0.0f);
    d["finishParticleSize"] = Value(-1.0f);
    d["sourcePositionVariancex"] = Value(12.0f);
    d["textureFileName"] = Value("spark.png");
    d["blendFuncSource"] = Value(770);
    d["blendFuncDestination"] = Value(1);
    std::string plist = dir.file("fx/spark.plist");
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(d, plist));

    ParticleSystem* fromFile = ParticleSystem::create(plist);
    ParticleSystem* fromMap = ParticleSystem::createWithDictionary(d, dir.file("fx/"));
    for (ParticleSystem* p : {fromFile, fromMap}) {
        const ParticleConfig& c = p->getConfig();
        EXPECT_EQ(c.maxParticles, 50);
        // 50 particles over a life of 1.5 seconds gives about 33.3 per second, the rate that fills
        // the system just as the first particles die.
        EXPECT_FLOAT_EQ(c.emissionRate, 50 / 1.5f);  // no rate given: max / life
        EXPECT_EQ(c.gravity, Vec2(3, -400));
        EXPECT_FLOAT_EQ(c.speedVar, 20);
        EXPECT_FLOAT_EQ(c.radialAccelVar, 7);
        EXPECT_FLOAT_EQ(c.startColor.r, 0.25f);
        EXPECT_FLOAT_EQ(c.startColor.g, 1);  // absent channels are white
        EXPECT_FLOAT_EQ(c.startColorVar.a, 0.5f);
        EXPECT_FLOAT_EQ(c.endColor.b, 0);
        EXPECT_EQ(c.endSize, ParticleConfig::kSizeSameAsStart);
        EXPECT_EQ(p->getPosVar(), Vec2(12, 0));
        EXPECT_TRUE(p->isBlendAdditive());
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_EQ(p->getTexture()->getPath(), dir.file("fx/spark.png"));
    }
    d["blendFuncSource"] = Value(1);
    d["blendFuncDestination"] = Value(771);
    LogCapture quiet;  // no directory: the picture is not found, which is beside the point
    EXPECT_FALSE(ParticleSystem::create(d)->isBlendAdditive());
}

// Each system may hold a single particle with a life of 10 seconds, so index 0 is the same
// particle throughout. Both are born on frame 1 and checked 60 frames later. Equal minimum and
// maximum radius keeps the orbit at 50, and 90 degrees per second makes one quarter turn.
TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticlesAsTheyShould) {
    ValueMap fall = emitter(-1, 1, 10, 60);
    fall["speed"] = Value(100.0f);
    fall["gravityy"] = Value(-100.0f);
    ValueMap orbit = emitter(-1, 1, 10, 60);
    orbit["emitterType"] = Value(1);
    orbit["angle"] = Value(0.0f);
    orbit["maxRadius"] = Value(50.0f);
    orbit["minRadius"] = Value(50.0f);
    orbit["rotatePerSecond"] = Value(90.0f);
    ParticleSystem* a = add(fall);
    ParticleSystem* b = add(orbit);
    runFramesTo(1);  // both born now
    runFramesTo(61);
    EXPECT_NEAR(a->getParticles()[0].pos.y, 50, 1.5);  // 100 t - 50 t^2 after one second
    EXPECT_NEAR(a->getParticles()[0].pos.x, 0, 1e-3);
    Vec2 q = b->getParticles()[0].pos;
    EXPECT_NEAR(q.x, 0, 1e-2);  // a quarter turn counter-clockwise from the right
    EXPECT_NEAR(q.y, 50, 1e-2);
}

// The particle is born at x = 100; then the emitter moves to 150 and the parent by 30. FREE
// ignores both moves, RELATIVE follows the parent alone (100 + 30), and GROUPED follows both (150
// + 30).
TEST_F(ParticleSystemTest, PositionTypesDecideWhetherParticlesFollowTheEmitter) {
    struct Case {
        ParticleSystem::PositionType type;
        float afterEmitterMoves, afterParentMoves;
    };
    const Case cases[] = {
        {ParticleSystem::PositionType::FREE, 100, 100},
        {ParticleSystem::PositionType::RELATIVE, 100, 130},
        {ParticleSystem::PositionType::GROUPED, 150, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Clears the previous case's system, so that the first command drawn belongs to the
        // current one.
        scene->removeAllChildren();
        Node* parent = Node::create();
        scene->addChild(parent);
        ParticleSystem* p = ParticleSystem::create(emitter(-1, 1, 100, 60));
        p->setPositionType(c.type);
        p->setPosition(100, 100);
        parent->addChild(p);
        runner.stepFrame();
        ASSERT_EQ(p->getParticleCount(), 1);
        p->setPosition(150, 100);
        EXPECT_NEAR(centreOfQuad(drawn().at(0), 0).x, c.afterEmitterMoves, 1e-3);
        parent->setPosition(30, 0);
        EXPECT_NEAR(centreOfQuad(drawn().at(0), 0).x, c.afterParentMoves, 1e-3);
    }
}

// Channels not given are 1, so red runs from 1 to 0 and blue from 0 to 1. After 30 of 60 frames
// both are halfway, about 128 of 255.
TEST_F(ParticleSystemTest, ColoursRunFromStartToEndAndCanBeSetInCode) {
    ValueMap d = emitter(-1, 1, 1, 60);
    d["startColorBlue"] = Value(0.0f);
    d["finishColorRed"] = Value(0.0f);
    ParticleSystem* p = add(d);
    p->setScale(2);
    runFramesTo(31);  // born on frame 1, half its life later
    DrawCommand c = drawn().at(0);
    EXPECT_NEAR(c.vertices[0].color.r, 128, 2);
    EXPECT_NEAR(c.vertices[0].color.b, 128, 2);
    EXPECT_NEAR(c.vertices[1].x - c.vertices[0].x, 20, 1e-3);  // size 10 at scale 2

    // The reset drops the old particle, so the next one is born with the colours set here. Start
    // and end are equal, which makes the exact comparison independent of its age.
    p->resetSystem();
    p->setStartColor(Color4F(0, 1, 0, 1));
    p->setEndColor(Color4F(0, 1, 0, 1));
    runFramesTo(40);
    EXPECT_EQ(drawn().at(0).vertices[0].color, Color4B(0, 255, 0, 255));
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    ValueMap d = emitter(-1, 20, 2, 30);
    d["angleVariance"] = Value(180.0f);
    d["speed"] = Value(50.0f);
    d["speedVariance"] = Value(40.0f);
    std::vector<Vec2> runs[2];
    for (auto& run : runs) {
        // Seeded before the system is created, so that any random draws made on creation or during
        // the run start from the same point in both rounds.
        std::srand(7);
        ParticleSystem* p = add(d);
        runner.runFrames(30);
        for (const Particle& q : p->getParticles()) run.push_back(q.pos);
        p->removeFromParent();
    }
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

// Every bad definition still yields a system that can be placed in a scene: inactive, with a log
// entry for the reason. Set to remove itself, an empty system has nothing to play out and is gone
// after one frame.
TEST_F(ParticleSystemTest, MissingOrDamagedDefinitionsGiveAnEmptySystem) {
    TempDir dir;
    std::string broken = dir.write("broken.plist", "<plist><dict><key>maxParticles</key>");
    ValueMap noCount = emitter(1, 10, 1, 10);
    noCount.erase("maxParticles");
    ValueMap badType = emitter(1, 10, 1, 10);
    badType["emitterType"] = Value(4);
    struct Case {
        const char* name;
        ParticleSystem* system;
        const char* logged;
    };
    // Has to exist before the cases below, because the systems are created, and their messages
    // logged, while that array is being filled.
    LogCapture logs;
    const Case cases[] = {
        {"missing file", ParticleSystem::create(dir.file("absent.plist")), "not found"},
        {"damaged file", ParticleSystem::create(broken), "cannot use the dictionary"},
        {"no particle count", ParticleSystem::create(noCount), "maxParticles"},
        {"unknown emitter type", ParticleSystem::create(badType), "emitterType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.system, nullptr);
        EXPECT_FALSE(c.system->isActive());
        EXPECT_TRUE(logs.contains(c.logged));
        c.system->setAutoRemoveOnFinish(true);
        scene->addChild(c.system);
    }
    runner.stepFrame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The missing picture is reported at creation, and drawing goes on without a texture. Two
// particles, born one per frame, give 2 * 4 = 8 vertices and, at two triangles per square, 2 * 6 =
// 12 indices.
TEST_F(ParticleSystemTest, AMissingPictureDrawsPlainSquares) {
    ValueMap d = emitter(-1, 2, 1, 60);
    d["textureFileName"] = Value("nowhere.png");
    LogCapture logs;
    add(d);
    EXPECT_TRUE(logs.contains("'nowhere.png' not found"));
    runner.runFrames(2);
    DrawCommand c = drawn().at(0);
    EXPECT_EQ(c.texture, nullptr);
    EXPECT_EQ(c.vertices.size(), 8u);
    EXPECT_EQ(c.indices.size(), 12u);
}
