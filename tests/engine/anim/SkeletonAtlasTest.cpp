/*
 * Feeds short atlas texts to the parser and checks, for each, whether it loads and whether the log
 * names the atlas. Texts with a bad line fail, while empty ones and missing pictures load but are
 * still logged.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAtlas.h"
#include "engine/render/RenderTestSupport.h"

using eng::SkeletonAtlas;

class SkeletonAtlasTest : public RenderFixture {
protected:
    TempDir dir;
};

TEST_F(SkeletonAtlasTest, EveryFaultLogsTheAtlasName) {
    // The region cases are measured against this 64 x 32 page: x 60 plus width 16 is 76, past its
    // right edge.
    dir.writePngHeader("hero/parts.png", 64, 32);
    const struct {
        const char* name;
        const char* text;
        bool loads;  // a missing picture leaves the skeleton loadable, undrawn
    } cases[] = {
        {"unknown line", "pages parts.png\n", false},
        {"region before a page", "region hand 0 0 16 16\n", false},
        {"region outside its page", "page parts.png\nregion hand 60 0 16 16\n", false},
        {"region without area", "page parts.png\nregion hand 0 0 0 16\n", false},
        {"region with a huge number", "page parts.png\nregion hand 0 0 1e39 16\n", false},
        {"missing page picture", "page gone.png\nregion hand 0 0 16 16\n", true},
        {"missing sheet", "sheet gone.plist\n", true},
        {"emptied", "", true},
        {"only comments", "# nothing else\n\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture logs;
        SkeletonAtlas atlas;
        EXPECT_EQ(atlas.parse(c.text, dir.file("hero") + "/", "hero/hero.atlas"), c.loads);
        EXPECT_TRUE(logs.contains("'hero/hero.atlas'"));
    }
}
