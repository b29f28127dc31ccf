/*
 * Feeds short JSON skeletons straight to SkeletonReader and checks numbers at and beyond the
 * limits of the type that will hold them. withEvent wraps an event declaration and an animation
 * key in the least skeleton around them, so a case spells out just the number it is about. A
 * refused file gives null data and a log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonReader.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/storage/LogCapture.h"

using eng::SkeletonAtlas;
using eng::SkeletonData;
using eng::SkeletonReader;

namespace {

// Both arguments are pasted in as raw JSON. An empty key leaves "events": [], which is still
// valid, so a case can test the declaration alone.
std::string withEvent(const std::string& declared, const std::string& key) {
    return R"({"bones": [{"name": "root"}], "events": {"step": )" + declared +
           R"(}, "animations": {"walk": {"events": [)" + key + "]}}}";
}

// Readers hand back autoreleased data; no frame drains it here.
class SkeletonReaderTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().drain(); }
};

}  // namespace

TEST_F(SkeletonReaderTest, NumbersOutsideTheirTypeRefuseTheFileNamingIt) {
    struct Case {
        const char* name;
        std::string json;
    };
    // 1e10 is above 2147483647 and 1e300 above the largest float, about 3.4e38, yet the text stays
    // well-formed JSON: the refusal has to come from the range.
    const Case cases[] = {
        {"event int too big", withEvent(R"({"int": 1e10})", "")},
        {"event int too small", withEvent(R"({"int": -1e10})", "")},
        {"event key int too big", withEvent(R"({"int": 1})", R"({"time": 0, "name": "step", "int": 1e10})")},
        {"bone position beyond a float", R"({"bones": [{"name": "root", "x": 1e300}]})"},
        {"key time beyond a float",
         withEvent(R"({"int": 1})", R"({"time": 1e300, "name": "step"})")},
    };
    SkeletonAtlas atlas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        eng::RefPtr<SkeletonData> data(SkeletonReader().readJson(c.json, atlas, "hero.skel"));
        EXPECT_FALSE(data);
        EXPECT_TRUE(log.contains("'hero.skel'")) << log.joined();
    }
}

TEST_F(SkeletonReaderTest, EventIntsAtTheEdgesOfTheirRangeAreKept) {
    SkeletonAtlas atlas;
    eng::RefPtr<SkeletonData> data(SkeletonReader().readJson(
        withEvent(R"({"int": 2147483647})", R"({"time": 0, "name": "step", "int": -2147483648})"),
        atlas, "hero.skel"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->findEvent("step")->intValue, 2147483647);
}
