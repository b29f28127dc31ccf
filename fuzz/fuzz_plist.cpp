// Property lists as the engine reads them: sprite sheets and particle systems (help files have
// a target of their own).
#include "engine/core/AutoreleasePool.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlistReader.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::quietLog();
    std::string error;
    eng::Value top = eng::PlistReader::parse(reinterpret_cast<const char*>(data), size, error);
    // Only a dictionary at the top goes further; any other input ends after the parse.
    if (top.getType() == eng::Value::Type::MAP) {
        const eng::ValueMap& map = top.asValueMap();
        eng::ParticleConfig particles;
        eng::ParticleConfig::fromDictionary(map, particles, error);
        // A blank page of 64 by 64 pixels at four bytes each, 16384 bytes, so the sheet needs no
        // image file.
        eng::Texture2D* page = eng::Texture2D::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 0));
        std::string sheet = fuzzing::asFile("sheet.plist", data, size);
        // The same bytes are read a second time, now from a file as a sprite sheet.
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet, page);
        // Frames left in the shared cache would carry over to the next input.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    eng::AutoreleasePool::current().drain();
    return 0;
}
