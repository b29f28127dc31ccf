/*
 * Adds sprite sheets and an offscreen 720 by 1280 canvas to the base fixture, so that tests can
 * save what was drawn or read single pixels back. The Director owns the renderer, and the pointer
 * kept here only borrows it.
 */
#pragma once
#include <string>

#include "KindsFixture.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TestPictures.h"
#include "engine/render/TextureCache.h"

// Draws the board offscreen the way the player sees it, and keeps the pictures where
// QUILLON_TEST_PICTURES points (when set) for people to look at.
class BoardPicturesFixture : public KindsFixture {
protected:
    void SetUp() override {
        KindsFixture::SetUp();
        useBuiltResources();
        for (const char* sheet : {"eh_mul_cascading.plist", "eh_unb_shy.plist", "praise/oran_examination.plist"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        auto output = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_NE(output, nullptr);
        // The raw pointer must be taken before the move, which leaves output empty.
        renderer = output.get();
        eng::Director::getInstance()->setRenderer(std::move(output));
    }
    void TearDown() override {
        // The caches are emptied so that sheets and textures loaded for one test don't carry over
        // into the next.
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        KindsFixture::TearDown();
    }

    void save(const std::string& name) { ASSERT_TRUE(renderer->savePng(testPicturePath(dir.path(), name))); }

    // Sums the three colour channels, from 0 for black to 765 for white.
    int brightness(const eng::Vec2& at) {
        eng::Color4B pixel = renderer->readCanvasPixel(at);
        return int(pixel.r) + pixel.g + pixel.b;
    }
    // A pixel of 40, 30, 20 sums to exactly 90 and still counts as unpainted.
    bool painted(int row, int column) { return brightness(board->getPointByRowCol(row, column)) > 90; }

    eng::SdlRenderer* renderer = nullptr;
};
