/*
 * Checks which frame an Animate action puts on a sprite at each tick of the runner. The fixture
 * cuts one blank texture into four numbered frames and gives the sprite a fifth, different one to
 * start with. shownPerFrame steps the runner and turns the displayed frame back into its number,
 * so a test can compare a whole stretch of playback with a list, usually built by repeatEach. The
 * runner does the stepping, so an action has to be started on the sprite before the first call.
 */
#include "engine/anim/Animate.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/anim/AnimationCache.h"
#include "engine/render/Sprite.h"

using eng::Animate;
using eng::Animation;
using eng::Rect;
using eng::Sprite;
using eng::SpriteFrame;

class AnimateTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        texture = eng::Texture2D::createBlank(64, 16);
        // The four rects start at x 0, 16, 32 and 48 and so fill the width of 64.
        for (int i = 0; i < 4; ++i) {
            SpriteFrame* f = SpriteFrame::createWithTexture(texture.get(), Rect(float(i * 16), 0, 16, 16));
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(f, "f" + std::to_string(i + 1) + ".png");
            frames.emplace_back(f);
        }
        // Shares its corner with frame 1 but is 8 x 8, so a restored original also shows in the
        // sprite's content size.
        original = SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 8, 8));
        sprite = Sprite::createWithSpriteFrame(original.get());
        scene->addChild(sprite);
    }

    // Which frame the sprite shows (1..4, 0 for the original), after each of `count` frames.
    std::vector<int> shownPerFrame(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            runner.stepFrame();
            // Stays 0 when none of the four numbered frames matches, which the tests read as the
            // original.
            int index = 0;
            for (size_t f = 0; f < frames.size(); ++f)
                if (sprite->isFrameDisplayed(frames[f].get())) index = int(f) + 1;
            shown.push_back(index);
        }
        return shown;
    }

    // repeatEach({1, 2}, 3) gives 1, 1, 1, 2, 2, 2: a list of frames becomes a list of ticks.
    static std::vector<int> repeatEach(const std::vector<int>& values, int times) {
        std::vector<int> out;
        for (int v : values) out.insert(out.end(), size_t(times), v);
        return out;
    }

    // The pointers are borrowed: `frames` has to keep its references while the result is in use.
    std::vector<SpriteFrame*> rawFrames() const {
        std::vector<SpriteFrame*> raw;
        for (const auto& f : frames) raw.push_back(f.get());
        return raw;
    }

    eng::RefPtr<eng::Texture2D> texture;
    std::vector<eng::RefPtr<SpriteFrame>> frames;
    eng::RefPtr<SpriteFrame> original;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesChangeOnTheirTickAt60Fps) {
    // 0.1 s a frame is six ticks; the first frame shows on the first tick.
    Animate* a = Animate::create(Animation::createWithSpriteFrames(rawFrames(), 0.1f));
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    sprite->runAction(a);
    // Four frames of six ticks make 24 entries; the two added below bring the list to the 26 ticks
    // that are run.
    std::vector<int> expected = repeatEach({1, 2, 3, 4}, 6);
    expected.push_back(4);  // the closing tick stays on the last frame
    expected.push_back(4);
    EXPECT_EQ(shownPerFrame(26), expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsAndRestoresTheOriginalFrame) {
    Animation* anim = Animation::createWithSpriteFrames(rawFrames(), 0.05f, 2);
    anim->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(anim));
    // 0.05 s is three ticks, so two loops of four frames take 8 x 3 = 24 ticks, and ticks 25 and
    // 26 show what is left afterwards.
    std::vector<int> expected = repeatEach({1, 2, 3, 4, 1, 2, 3, 4}, 3);
    expected.push_back(0);  // done: back to the frame it had before
    expected.push_back(0);
    EXPECT_EQ(shownPerFrame(26), expected);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 8));
}

TEST_F(AnimateTest, DelayUnitsStretchSingleFrames) {
    std::vector<eng::RefPtr<eng::AnimationFrame>> steps = {
        eng::AnimationFrame::create(frames[0].get(), 2), eng::AnimationFrame::create(frames[1].get(), 1)};
    sprite->runAction(Animate::create(Animation::create(steps, 0.05f)));
    // Two units of 0.05 s: frame 1 for six ticks, then frame 2 for three.
    EXPECT_EQ(shownPerFrame(9), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2}));
}

TEST_F(AnimateTest, ReverseAndCacheByName) {
    // At 1/60 s a frame each tick shows a new one, so four ticks are enough to see the whole
    // order.
    eng::AnimationCache::getInstance()->addAnimation(Animation::createWithSpriteFrames(rawFrames(), 1.0f / 60),
                                                     "walk");
    Animation* walk = eng::AnimationCache::getInstance()->getAnimation("walk");
    ASSERT_NE(walk, nullptr);
    Animate* forward = Animate::create(walk);
    // Only the reversed action is run; `forward` serves as its source.
    sprite->runAction(forward->reverse());
    EXPECT_EQ(shownPerFrame(4), (std::vector<int>{4, 3, 2, 1}));

    // Capturing starts after the lookup that succeeds, so the logged name comes from the one that
    // fails.
    LogCapture logs;
    EXPECT_EQ(eng::AnimationCache::getInstance()->getAnimation("run"), nullptr);
    EXPECT_TRUE(logs.contains("run"));
}

TEST_F(AnimateTest, MissingFramesAreLeftOutAndNonSpritesIgnored) {
    // The middle entry asks the cache for a name the fixture never added; two of the three entries
    // are left in the animation.
    std::vector<SpriteFrame*> withGaps = {frames[0].get(),
                                          eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("gone.png"),
                                          frames[2].get()};
    Animation* anim = Animation::createWithSpriteFrames(withGaps, 0.1f);
    EXPECT_EQ(anim->getFrames().size(), 2u);

    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(anim));
    sprite->runAction(Animate::create(Animation::create()));  // no frames: nothing to show
    // Two frames of 0.1 s last 12 ticks, so 20 ticks carry the action on the plain node past its
    // end.
    runner.runFrames(20);
    EXPECT_TRUE(sprite->isFrameDisplayed(original.get()));
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}
