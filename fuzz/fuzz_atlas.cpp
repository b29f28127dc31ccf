// Skeleton atlases: pages, regions and sheets named by a text file.
#include "engine/anim/SkeletonAtlas.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    {
        eng::SkeletonAtlas atlas;
        atlas.parse(fuzzing::text(data, size), fuzzing::scratchDir() + "/", "fuzz.atlas");
        atlas.findPicture("region");
    }
    // Both caches are shared by the whole process, so they are emptied to keep one input from
    // affecting the next. The atlas has already been destroyed at the end of its block.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AutoreleasePool::current().drain();
    return 0;
}
