/*
 * Opens the dress-up layer through the map's clothes tab and checks what the player owns, what is
 * worn and which character is shown. Ownership lives in the "_buy_" settings and the worn item
 * numbers in the "_full_" settings, and a new visit dresses the character from them. Two skeletons
 * share the stage, one for jacket and shorts and one for skirts, and only one is visible at a
 * time. Taps go straight to the handlers, with the button's tag choosing between category, back,
 * close and payment.
 */
#include "game/map/ClothesScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/ui/Text.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapTestFixture.h"

namespace {

using maptest::MapTest;

constexpr auto kEnded = eng::Widget::TouchEventType::ENDED;

// The dress-up layer as the map's clothes tab opens it.
class ClothesSceneTest : public MapTest {
protected:
    // The settings are written before any map exists, so that the map finds the clothes tab
    // already unlocked when it arrives.
    void SetUp() override {
        MapTest::SetUp();
        UserData* user = UserData::getInstance();
        user->setLevelId(30);
        user->setMaxLevelId(30);
        user->setLivesNum(5);
        user->setOldTime(now());
        setBoolSetting("bShowFarm", true);
        setBoolSetting("firstClothes", true);
        setBoolSetting("bEnjoy", true);
    }
    // Returns null when the map has no clothes panel or a panel of another type, because of the
    // dynamic_cast. Every call adds a new map, so a test that opens twice removes the first map
    // before it.
    ClothesScene* openClothes() {
        map = addMap();
        runner.runFrames(2);
        map->onBtnClothesTouch(nullptr, kEnded);
        runner.advance(0.6);
        return dynamic_cast<ClothesScene*>(map->getClothesPanel());
    }
    // Tags as the tests use them: 0 leaves the scene, the category constants switch the list, 7
    // closes the buy panel, 8 pays with coins and 9 with feathers.
    void tap(ClothesScene* c, int tag) { c->onBtnPublicTouch(c->getPanelButton(tag), kEnded); }
    // The attachment the skin holds for the slot, as the character would wear it.
    static const eng::Attachment* skinPart(eng::SkeletonAnimation* s, const std::string& skin, const std::string& slot) {
        // The lookup uses the slot's setup data and not what hangs on it now, so the result does
        // not change when the character changes clothes. Null comes back if either the slot or the
        // skin is unknown.
        const eng::Slot* found = s->findSlot(slot);
        const eng::Skin* k = s->getSkeletonData()->findSkin(skin);
        return found && k ? k->getAttachment(found->getData().index, found->getData().attachmentName) : nullptr;
    }
    // The slot must exist, since the result of the search is used without a check.
    static const eng::Attachment* worn(eng::SkeletonAnimation* s, const std::string& slot) {
        return s->findSlot(slot)->getAttachment();
    }
    MapLevelLayer* map = nullptr;
};

// The fallback passed to each getter is chosen to differ from the expected value, so a key that
// was never written fails. The skirt falls back to -1 where 0 is expected, and bFirstCloth falls
// back to true where false is expected. A skirt number of 0 means no skirt is worn.
TEST_F(ClothesSceneTest, AFirstVisitOwnsAndWearsTheFirstItems) {
    ClothesScene* clothes = openClothes();
    ASSERT_NE(clothes, nullptr);
    for (const char* key : {"up_full_", "down_full_", "hair_full_", "shoes_full_"}) {
        EXPECT_EQ(getIntSetting(key, 0), 1) << key;
    }
    EXPECT_EQ(getIntSetting("skirt_full_", -1), 0);
    for (const char* key : {"jacket_buy_1", "hair_buy_1", "shorts_buy_1", "boots_buy_1"}) {
        EXPECT_TRUE(getBoolSetting(key, 0)) << key;
    }
    EXPECT_FALSE(getBoolSetting("skirt_buy_1", 0));
    EXPECT_FALSE(getBoolSetting("bFirstCloth", 1));
    EXPECT_EQ(clothes->getCategory(), kJacket);
    EXPECT_TRUE(clothes->getList(kJacket)->isVisible());
    EXPECT_FALSE(clothes->getList(kHair)->isVisible());
    EXPECT_TRUE(clothes->getOutfitSkeleton()->isVisible());
    EXPECT_FALSE(clothes->getDressSkeleton()->isVisible());
    EXPECT_TRUE(clothes->getWearButton(kJacket, 1)->isVisible());
    EXPECT_FALSE(clothes->getWearButton(kJacket, 2)->isVisible());
    EXPECT_TRUE(clothes->getBuyButton(kJacket, 2)->isVisible());
}

// Each price is tried with the exact amount and with one less. A refused purchase must leave both
// balances untouched, and the two currencies fail differently: coins open the store above the
// still open buy panel, feathers set the back type to 4.
TEST_F(ClothesSceneTest, BootsTenCostFiveHundredCoinsOrFourHundredFeathers) {
    struct Case {
        const char* what;
        int coins, feathers;
        bool withFeathers, bought;
        int coinsAfter, feathersAfter;
    };
    const Case cases[] = {
        {"500 coins", 500, 0, false, true, 0, 0},
        {"499 coins", 499, 0, false, false, 499, 0},
        {"400 feathers", 0, 400, true, true, 0, 0},
        {"399 feathers", 0, 399, true, false, 0, 399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData* user = UserData::getInstance();
        user->setGoldCount(c.coins);
        user->setFeatherNum(c.feathers);
        // The rounds share one set of settings, so the boots bought in an earlier round have to be
        // taken away again, and the back type reset, before the scene opens.
        setBoolSetting("boots_buy_10", false);
        gameBackType = 0;
        ClothesScene* clothes = openClothes();
        tap(clothes, kBoots);
        clothes->onBtnBuyTypesTouch(clothes->getBuyButton(kBoots, 10), kEnded);
        EXPECT_TRUE(clothes->isBuyPanelOpen());
        EXPECT_EQ(clothes->getCoinPriceLabel()->getString(), "500");
        EXPECT_EQ(clothes->getFeatherPriceLabel()->getString(), "400");
        tap(clothes, c.withFeathers ? 9 : 8);
        EXPECT_EQ(getBoolSetting("boots_buy_10", 0), c.bought);
        EXPECT_EQ(user->getGoldCount(), c.coinsAfter);
        EXPECT_EQ(user->getFeatherNum(), c.feathersAfter);
        if (c.bought) {
            EXPECT_FALSE(clothes->isBuyPanelOpen());
            EXPECT_EQ(getIntSetting("shoes_full_", 0), 10) << "the bought boots are worn";
            EXPECT_TRUE(clothes->getWearButton(kBoots, 10)->isVisible());
        } else if (!c.withFeathers) {
            EXPECT_NE(map->getStoreCoinsLayer(), nullptr) << "too few coins: the store";
            EXPECT_TRUE(clothes->isBuyPanelOpen());
            EXPECT_TRUE(clothes->getPanelButton(8)->isEnabled());
        } else {
            EXPECT_EQ(gameBackType, 4) << "too few feathers: back to the map's feather offer";
        }
        // Drops this round's map together with its panels; the next round opens a new one on its
        // own balances.
        map->removeFromParent();
        runner.runFrames(1);
    }
}

// Hair and boots are put on both skeletons, which is why a switch between skirt and outfit does
// not lose them. If only the visible one were dressed, the other would appear with its old hair
// and shoes after the swap.
TEST_F(ClothesSceneTest, HairAndBootsStayWhenASkirtAndAnOutfitSwap) {
    // Ownership is set beforehand, so this test goes through the wear buttons without a purchase.
    for (const char* key : {"hair_buy_3", "boots_buy_4", "skirt_buy_2", "jacket_buy_4"}) setBoolSetting(key, true);
    ClothesScene* clothes = openClothes();
    eng::SkeletonAnimation* outfit = clothes->getOutfitSkeleton();
    eng::SkeletonAnimation* dress = clothes->getDressSkeleton();
    tap(clothes, kHair);
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kHair, 3), kEnded);
    tap(clothes, kBoots);
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kBoots, 4), kEnded);
    for (eng::SkeletonAnimation* s : {outfit, dress}) {
        EXPECT_EQ(worn(s, "hair"), skinPart(s, "full_3", "hair"));
        EXPECT_EQ(worn(s, "change cloth/shoes1"), skinPart(s, "full_4", "change cloth/shoes1"));
    }
    tap(clothes, kSkirt);
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kSkirt, 2), kEnded);
    EXPECT_FALSE(outfit->isVisible());
    EXPECT_TRUE(dress->isVisible());
    EXPECT_EQ(worn(dress, "change cloth/skirt1"), skinPart(dress, "full_2", "change cloth/skirt1"));
    EXPECT_EQ(getIntSetting("skirt_full_", 0), 2);
    // Choosing a jacket ends the skirt: its stored number returns to 0 and the outfit skeleton is
    // shown. The shorts were not touched by the skirt, so number 1 from the first visit is still
    // stored and is worn again.
    tap(clothes, kJacket);
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kJacket, 4), kEnded);
    EXPECT_TRUE(outfit->isVisible());
    EXPECT_FALSE(dress->isVisible());
    EXPECT_EQ(getIntSetting("skirt_full_", -1), 0);
    EXPECT_EQ(worn(outfit, "change cloth/up1"), skinPart(outfit, "full_4", "change cloth/up1"));
    EXPECT_EQ(worn(outfit, "change cloth/down1"), skinPart(outfit, "full_1", "change cloth/down1"))
        << "the stored shorts come back";
    EXPECT_EQ(worn(outfit, "hair"), skinPart(outfit, "full_3", "hair"));
    EXPECT_EQ(worn(outfit, "change cloth/shoes1"), skinPart(outfit, "full_4", "change cloth/shoes1"));

    // The next visit dresses the character from the store.
    map->removeFromParent();
    runner.runFrames(1);
    clothes = openClothes();
    EXPECT_EQ(worn(clothes->getOutfitSkeleton(), "change cloth/up1"),
              skinPart(clothes->getOutfitSkeleton(), "full_4", "change cloth/up1"));
    EXPECT_EQ(worn(clothes->getDressSkeleton(), "hair"), skinPart(clothes->getDressSkeleton(), "full_3", "hair"));
}

// Replacing a part returns false for an unknown slot, an unknown skin, a skin that has no part for
// this slot, and a null skeleton. In these cases the old attachment stays, so the character is not
// left with a gap.
TEST_F(ClothesSceneTest, AMissingPartLeavesTheCharacterAsItIs) {
    ClothesScene* clothes = openClothes();
    eng::SkeletonAnimation* outfit = clothes->getOutfitSkeleton();
    const eng::Attachment* before = worn(outfit, "change cloth/up1");
    // Without this check the later comparison could hold for an empty slot and prove nothing.
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(ClothesScene::replacementParts(outfit, "", "change cloth/up1"));
    EXPECT_FALSE(ClothesScene::replacementParts(outfit, "full_2", "no such slot"));
    EXPECT_FALSE(ClothesScene::replacementParts(outfit, "full_99", "change cloth/up1"));
    EXPECT_FALSE(ClothesScene::replacementParts(outfit, "full_9", "change cloth/up1")) << "only 8 jackets";
    EXPECT_FALSE(ClothesScene::replacementParts(nullptr, "full_2", "change cloth/up1"));
    EXPECT_EQ(worn(outfit, "change cloth/up1"), before);
    // The same slot with a part that does exist must change, which shows that the refusals above
    // came from their arguments and not from the slot.
    EXPECT_TRUE(ClothesScene::replacementParts(outfit, "full_2", "change cloth/up1"));
    EXPECT_NE(worn(outfit, "change cloth/up1"), before);
}

// The hint hangs on the wear button of jacket 2, but wearing jacket 1 removes it as well.
// firstWear is already stored when the hint appears, and that keeps it from coming back on a later
// visit. Calling show() again must keep the same node instead of stacking a second one.
TEST_F(ClothesSceneTest, TheWearHintShowsOnceAndGoesWithTheFirstJacket) {
    ClothesScene* clothes = openClothes();
    eng::Node* hint = clothes->getWearHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getParent(), clothes->getWearButton(kJacket, 2));
    EXPECT_TRUE(getBoolSetting("firstWear", 0));
    clothes->show();
    EXPECT_EQ(clothes->getWearHint(), hint) << "one hint";
    clothes->onBtnWearTypesTouch(clothes->getWearButton(kJacket, 1), kEnded);
    EXPECT_EQ(clothes->getWearHint(), nullptr);
    map->removeFromParent();
    runner.runFrames(1);
    clothes = openClothes();
    EXPECT_EQ(clothes->getWearHint(), nullptr) << "not on a later visit";
}

// show() reads ownership again, so a jacket unlocked while the scene already exists appears
// without building a new one. jacket_buy_2 is the key the first finished building sets.
TEST_F(ClothesSceneTest, ReopeningShowsWhatTheBuildingsUnlocked) {
    ClothesScene* clothes = openClothes();
    EXPECT_FALSE(clothes->getWearButton(kJacket, 2)->isVisible());
    setBoolSetting("jacket_buy_2", true);
    clothes->show();
    EXPECT_TRUE(clothes->getWearButton(kJacket, 2)->isVisible());
    EXPECT_FALSE(clothes->getBuyButton(kJacket, 2)->isVisible());
}

// The key event arrives at the map, not at this scene, so the map has to hold back its settings
// dialog while the buy panel is open. Both halves are needed: blocked while open, and working
// again after the close.
TEST_F(ClothesSceneTest, TheBackKeyWaitsWhileTheBuyPanelIsOpen) {
    ClothesScene* clothes = openClothes();
    clothes->onBtnBuyTypesTouch(clothes->getBuyButton(kJacket, 3), kEnded);
    ASSERT_TRUE(clothes->isBuyPanelOpen());
    map->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_FALSE(map->isSettingOpen());
    tap(clothes, 7);
    EXPECT_FALSE(clothes->isBuyPanelOpen());
    EXPECT_FALSE(getBoolSetting("jacket_buy_3", 0)) << "closed: nothing bought";
    map->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_TRUE(map->isSettingOpen()) << "closed: the key works again";
}

TEST_F(ClothesSceneTest, TheBackButtonLeavesForANewMap) {
    ClothesScene* clothes = openClothes();
    // Starts from a value other than 0, so that the reset by the back button can be seen.
    gameBackType = 3;
    tap(clothes, 0);
    EXPECT_EQ(gameBackType, 0);
    runner.advance(1.0);
    // The fixture's scene was running until now; a different running scene after a second shows
    // that it was replaced.
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), scene);
}

}  // namespace
