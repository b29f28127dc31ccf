// Bitmap-font descriptions (.fnt text files).
#include "engine/core/AutoreleasePool.h"
#include "engine/render/BMFontConfiguration.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    std::string file = fuzzing::asFile("font.fnt", data, size);
    // Each input is written to the same path, so an entry cached under that path must not answer
    // for the new bytes.
    eng::BMFontConfiguration::purgeCache();
    eng::BMFontConfiguration::getOrLoad(file);
    eng::BMFontConfiguration::purgeCache();
    eng::AutoreleasePool::current().drain();
    return 0;
}
