/*
 * Checks which texture TextureCache gives for a name, how it refuses damaged pictures and what it
 * drops when cleaning up. Pictures are small files in a temporary directory, loaded through
 * addImage by full path or through the search paths of the shared FileUtils. Textures are compared
 * by pointer, since one file must give one object.
 */
#include "RenderTestSupport.h"

using eng::Texture2D;
using eng::TextureCache;

class TextureCacheTest : public RenderFixture {
protected:
    TempDir dir;
    LogCapture logs;
    // The caches are made afresh in SetUp, so look them up on use.
    TextureCache& cache() { return *TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, OneTexturePerFileWhicheverNameFindsIt) {
    std::string full = dir.writePngHeader("res/bg.png", 720, 1280);
    eng::FileUtils::getInstance()->addSearchPath(dir.file("res"));
    Texture2D* byName = cache().addImage("bg.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getPixelsWide(), 720);
    EXPECT_EQ(byName->getPixelsHigh(), 1280);
    // The full path and the short name lead to the same entry, so the count below stays at 1.
    EXPECT_EQ(cache().addImage(full), byName);
    EXPECT_EQ(cache().getTextureForKey("bg.png"), byName);
    EXPECT_EQ(cache().getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, ANameFollowsTheSearchPathsAndTheCache) {
    dir.writePngHeader("base/title.png", 100, 40);
    dir.writePngHeader("localized/title.png", 120, 40);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->addSearchPath(dir.file("base"));
    Texture2D* base = cache().addImage("title.png");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(cache().addImage("title.png"), base);
    // From here the same name means another file, though it was already cached for the first one.
    // The widths 100 and 120 tell the two apart.
    files->addSearchPath(dir.file("localized"), true);  // a language's pictures go first
    Texture2D* localized = cache().addImage("title.png");
    ASSERT_NE(localized, nullptr);
    EXPECT_EQ(localized->getPixelsWide(), 120);
    cache().removeTexture(localized);
    eng::RefPtr<Texture2D> again(cache().addImage("title.png"));
    ASSERT_NE(again.get(), nullptr);
    // The base picture was never removed, so it and the new localized one make 2.
    EXPECT_EQ(cache().getTextureCount(), 2u) << "made again, not a dangling one";
}

TEST_F(TextureCacheTest, MissingOrDamagedImageLogsAndGivesNull) {
    dir.write("broken.png", "not a png at all");
    EXPECT_EQ(cache().addImage(dir.file("absent.png")), nullptr);
    EXPECT_TRUE(logs.contains("absent.png"));
    EXPECT_EQ(cache().addImage(dir.file("broken.png")), nullptr);
    EXPECT_TRUE(logs.contains("broken.png"));
    EXPECT_EQ(cache().addImage(""), nullptr);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, EveryKindOfDamagedPictureLogsItsNameAndGivesNull) {
    // The cut cases are made from these bytes, so they are right up to the point where they end.
    std::string whole = eng::FileUtils::getInstance()->getStringFromFile(dir.writePngHeader("whole.png", 8, 8));
    std::string huge = eng::FileUtils::getInstance()->getStringFromFile(dir.writePngHeader("huge.png", 100000, 8));
    // The last case gives its length because a zero byte inside the literal would otherwise end
    // the string there.
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"empty.png", ""},
        {"cut-in-header.png", whole.substr(0, 20)},
        {"cut-before-end.png", whole.substr(0, whole.size() - 6)},
        {"huge.png", huge},
        {"random.png", std::string("\x89PNG\x13\x77\xfe\x00garbage garbage garbage", 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, lines from earlier cases would stay in the capture and blur which picture
        // logged what.
        logs.lines.clear();
        EXPECT_EQ(cache().addImage(dir.write(c.file, c.bytes)), nullptr);
        EXPECT_TRUE(logs.contains(c.file));
    }
    // The uncut file loads, so the refusals above come from the damage and not from the way the
    // test pictures are written.
    EXPECT_NE(cache().addImage(dir.file("whole.png")), nullptr);
}

TEST_F(TextureCacheTest, UnusedTexturesGoWhileUsedOnesStay) {
    eng::RefPtr<Texture2D> held(Texture2D::createBlank(2, 2));
    cache().addTexture(held.get(), "held");
    cache().addTexture(Texture2D::createBlank(2, 2), "loose");
    // Until the pool is drained its reference still makes "loose" look used, and the clean-up
    // would leave it in the cache.
    runner.stepFrame();  // drains the autorelease pool
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey("held"), held.get());
    EXPECT_EQ(cache().getTextureForKey("loose"), nullptr);
    EXPECT_EQ(cache().getKeyForTexture(held.get()), "held");
}
