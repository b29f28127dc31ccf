#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "game/content/SheetPlist.h"

// A running scene with the built assets on the search path and every sprite sheet loaded, so
// that any layout builds as the game builds it; restores the search paths and the caches.
class BuiltLayoutFixture : public EngineFixture {
protected:
    static inline const std::string kRes = QUILLON_BINARY_DIR "/res";

    void SetUp() override {
        EngineFixture::SetUp();
        savedPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(kRes, true);
        // Layouts may name frames of any sheet the game loads.
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kRes, ec)) {
            SheetPlist sheet;
            if (entry.path().extension() == ".plist" && sheet.load(entry.path().string()))
                eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(entry.path().string());
        }
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        eng::LayoutReader::purgeCache();
        EngineFixture::TearDown();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }

private:
    std::vector<std::string> savedPaths_;
};
