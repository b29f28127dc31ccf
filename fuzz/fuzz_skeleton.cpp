// Skeleton files (our JSON format) against an atlas without pictures.
#include "engine/anim/SkeletonReader.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    eng::SkeletonAtlas atlas;
    eng::RefPtr<eng::SkeletonData> skeleton(eng::SkeletonReader().readJson(fuzzing::text(data, size), atlas, "fuzz.skel"));
    eng::AutoreleasePool::current().drain();
    return 0;
}
