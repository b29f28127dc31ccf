/*
 * Checks the first-use guides of the level-start dialog and the skulls it shows on hard levels.
 * The choice of a guide is tested without a dialog, by giving a level id and a booster row to a
 * static lookup, first with rows made by hand and then with rows computed from the built-in level
 * table. The other tests open a real dialog on a fake map and let 0.4 s pass so that the guide is
 * up before they look. A guide is spent through the settings store, so tests that want it again
 * begin with a fresh store.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "game/board/LevelTable.h"
#include "game/common/Localization.h"
#include "game/common/Settings.h"
#include "game/dialogs/DialogTest.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/dialogs/GamePlayLayer.h"
#include "game/dialogs/HardLevels.h"

namespace dialogtest {
namespace {

using B = PreLevelBooster;

// Each openAt() makes a new map and a new dialog and overwrites both pointers, so a test that
// opens in a loop removes the old map from its parent at the end of each round.
class GamePlayLayerGuidesTest : public DialogTest {
protected:
    GamePlayLayer* openAt(int levelId, bool daily = false) {
        UserData::getInstance()->setLevelId(levelId);
        map = addHost<FakeMap>();
        dialog = eng::makeRef<GamePlayLayer>();
        map->addChild(dialog, 3);
        dialog->InitActAction();
        dialog->show(false, daily);
        runner.advance(0.4f);  // the first-use step, a third of a second after show
        return dialog;
    }
    // Gives the name of the animation on track 0, or an empty string when there is no skeleton or
    // nothing plays, so a check against "" covers both.
    static std::string current(eng::SkeletonAnimation* s) {
        eng::TrackEntry* e = s ? s->getCurrent(0) : nullptr;
        return e ? e->getAnimationName() : "";
    }

    FakeMap* map = nullptr;
    GamePlayLayer* dialog = nullptr;
};

// Which guide a level id shows for a row (the row's own rule: enabled and placed), the shown
// flags and the free keys.
TEST_F(GamePlayLayerGuidesTest, AGuideShowsOnItsLevelForAnOfferedBoosterOnce) {
    struct Case {
        const char* what;
        int levelId;
        BoosterRow row;
        const char* storedTrue;  // one key stored true first, or null
        int guideBooster;        // the PreLevelBooster of the guide; -1 none
    };
    // Judging by the rows built here, the flags stand for swap, bad boon, death, dark powers, and
    // then lightning and the extra bubbles, which are set alike in each row. A set flag enables a
    // booster but does not promise it a slot: `deathOnly` enables death, yet the row does not
    // place it and level 91 shows no guide.
    const BoosterRow swapOnly = computeBoosterRow(true, false, false, false, false, false);
    const BoosterRow lightning = computeBoosterRow(true, false, false, false, true, true);
    const BoosterRow deathOnly = computeBoosterRow(false, false, true, false, true, true);
    const BoosterRow badBoonDeath = computeBoosterRow(true, true, true, false, true, true);
    const BoosterRow darkDeath = computeBoosterRow(true, false, true, true, true, true);
    const BoosterRow darkBadBoon = computeBoosterRow(true, true, false, true, true, true);
    // A guide needs its own level id, its booster placed on the row and its shown flag still
    // unset. Lightning, the extra bubbles and dark powers also lose their guide once their free
    // key is set, while the swap guide shows regardless of its key.
    for (const Case& c : {
             Case{"swap on 16", 16, swapOnly, nullptr, int(B::Swap)},
             Case{"swap shown once", 16, swapOnly, "bShowSwapGuide", -1},
             Case{"the swap guide ignores its free key", 16, swapOnly, "btn_super_swap_free", int(B::Swap)},
             Case{"no swap on 16", 16, deathOnly, nullptr, -1},
             Case{"swap on another level", 17, swapOnly, nullptr, -1},
             Case{"lightning on 19", 19, lightning, nullptr, int(B::Lightning)},
             Case{"lightning already free", 19, lightning, "btn_lightning_free", -1},
             Case{"lightning locked", 19, swapOnly, nullptr, -1},
             Case{"extra bubbles on 23", 23, lightning, nullptr, int(B::ExtraBubbles)},
             Case{"23 with death: no extra bubbles", 23, deathOnly, nullptr, -1},
             Case{"extra bubbles already free", 23, lightning, "btn_add_bubble_free", -1},
             Case{"bad boon on 71", 71, badBoonDeath, nullptr, int(B::BadBoon)},
             Case{"bad boon shown once", 71, badBoonDeath, "bShowBadBoonGuide", -1},
             Case{"death on 91", 91, badBoonDeath, nullptr, int(B::Death)},
             Case{"death enabled but off the row", 91, deathOnly, nullptr, -1},
             Case{"dark powers on 161", 161, darkBadBoon, nullptr, int(B::DarkPowers)},
             Case{"dark powers behind death", 161, darkDeath, nullptr, -1},
             Case{"dark powers already free", 161, darkBadBoon, "btn_dark_powers_free", -1},
         }) {
        // Without this a key stored true for one case would still be set in the next.
        freshStore();
        if (c.storedTrue) setBoolSetting(c.storedTrue, true);
        const GamePlayLayer::FirstUseGuide* guide = GamePlayLayer::firstUseGuideFor(c.levelId, c.row);
        EXPECT_EQ(guide ? int(guide->booster) : -1, c.guideBooster) << c.what;
    }
}

// The generated levels give each guide's level the booster it introduces, placed on the row
// (with lightning and the extra bubbles unlocked by then).
void expectGuidesShowOn(std::initializer_list<int> ids) {
    // Both unlocks have to be stored before the rows are computed, because the row is built from
    // the level record together with what the player has opened.
    setBoolSetting("bOpenLightning", true);
    setBoolSetting("bOpenAdd3Bubbles", true);
    for (int id : ids) {
        const BoosterRow row = computeBoosterRow(LevelTable::builtIn().record(id));
        // A non-fatal check lets the loop go on, so one run names each id that lacks its guide.
        const GamePlayLayer::FirstUseGuide* guide = GamePlayLayer::firstUseGuideFor(id, row);
        EXPECT_NE(guide, nullptr) << "level id " << id << " offers no booster its guide points at";
    }
}

TEST_F(GamePlayLayerGuidesTest, TheGeneratedGuideLevelsPlaceTheirGuidesBooster) { expectGuidesShowOn({16, 23, 71, 91}); }

// Off until the level schedule gives id 19 no bad boon (which takes lightning's place) and id
// 161 dark powers without death (which takes the third slot from them).
TEST_F(GamePlayLayerGuidesTest, TheLightningAndDarkPowersLevelsPlaceTheirGuidesBooster) {
    expectGuidesShowOn({19, 161});
}

TEST_F(GamePlayLayerGuidesTest, AGuideMakesItsBoosterFreeAtItsTapAndHidesTheSmallPromotion) {
    const int id = 16;
    // Stops with a clear message if the current level table no longer offers the swap here; the
    // checks below would otherwise fail on a missing overlay.
    if (!GamePlayLayer::firstUseGuideFor(id, computeBoosterRow(LevelTable::current().record(id)))) {
        FAIL() << "level id 16 offers no super swap";
    }
    // With nothing in stock an ordinary tap would ask for a purchase, which makes the effect of
    // the guide visible.
    UserData::getInstance()->setSuperSwapCount(0);
    openAt(id);
    ASSERT_NE(dialog->getGuideOverlay(), nullptr);
    // The shown flag is stored as soon as the guide appears, before the tap, so a player who
    // closes the dialog without tapping does not get it again.
    EXPECT_TRUE(getBoolSetting("bShowSwapGuide", 0));
    EXPECT_TRUE(dialog->isGuideArmed(B::Swap));
    EXPECT_EQ(map->smallAdHides, 1);
    EXPECT_EQ(map->smallAdShows, 0);
    EXPECT_EQ(getIntSetting("play_show_double_seeds_times", 0), 1);
    // The booster is lifted to order 100 while the guide is up and is back at 1 on the next
    // opening.
    EXPECT_EQ(dialog->getBoosterNode(B::Swap)->getLocalZOrder(), 100);
    EXPECT_EQ(dialog->getGuideFinger()->getPosition(), eng::Vec2(163, 486));
    ASSERT_NE(dialog->getGuideText(), nullptr);
    EXPECT_EQ(dialog->getGuideText()->getString(), localizedString(462, 0, 0));

    // takeGuideStep() answers whether the guide claims a tap. It does so once, for its own
    // booster, and sets the free key then; later taps get false and follow the ordinary rules.
    EXPECT_FALSE(dialog->takeGuideStep(B::Lightning));  // not this guide's booster
    EXPECT_TRUE(dialog->takeGuideStep(B::Swap));         // stock 0: free instead of the purchase popup
    EXPECT_TRUE(getBoolSetting("btn_super_swap_free", 0));
    EXPECT_FALSE(dialog->takeGuideStep(B::Swap));  // spent
    runner.advance(0.4f);
    EXPECT_EQ(dialog->getGuideOverlay(), nullptr);

    // The guide was shown once: the next opening shows the small promotion instead.
    dialog->InitActAction();
    dialog->show(false, false);
    runner.advance(0.4f);
    EXPECT_EQ(dialog->getGuideOverlay(), nullptr);
    EXPECT_EQ(map->smallAdShows, 1);
    EXPECT_EQ(dialog->getBoosterNode(B::Swap)->getLocalZOrder(), 1);
    // The opening counter goes up with or without a guide, from 1 to 2 here.
    EXPECT_EQ(getIntSetting("play_show_double_seeds_times", 0), 2);
}

TEST_F(GamePlayLayerGuidesTest, BothClosePathsTakeAGuideThatIsStillUp) {
    // The close button and closeLayerAni() are separate ways out, and each has to take down the
    // overlay and the finger itself. No time passes before the checks, so waiting for the closing
    // animation to remove them would fail.
    for (bool backKey : {false, true}) {
        // The first round stored the swap guide as shown, so the second needs an empty store to
        // see it again.
        freshStore();
        openAt(16);
        ASSERT_NE(dialog->getGuideOverlay(), nullptr) << backKey;
        if (backKey) {
            dialog->closeLayerAni();
        } else {
            press(dialog, &GamePlayLayer::onBtnClose, dialog->getCloseButton());
        }
        EXPECT_EQ(dialog->getGuideOverlay(), nullptr) << backKey;
        EXPECT_EQ(dialog->getGuideFinger(), nullptr) << backKey;
        map->removeFromParent();
    }
}

TEST_F(GamePlayLayerGuidesTest, SkullsOpenOnAHardLevelOutsideTheDailyChallenge) {
    struct Case {
        int levelId;
        bool daily;
        bool skulls;
    };
    // Level id 15 is hard, but its skulls stay away when the dialog opens as the daily challenge.
    // Ids 293 and 294 lie on either side of a hard level's edge.
    for (const Case& c : {Case{15, false, true}, Case{15, true, false}, Case{16, false, false}, Case{293, false, true},
                          Case{294, false, false}}) {
        freshStore();
        UserData::getInstance()->setDailyLevelId(40);
        openAt(c.levelId, c.daily);
        ASSERT_NE(dialog->getHardBadge(), nullptr);
        EXPECT_EQ(dialog->getHardBadge()->isVisible(), c.skulls) << c.levelId << " " << c.daily;
        // Without skulls nothing may be playing on the track at all, hence the empty name.
        EXPECT_EQ(current(dialog->getSkull(1)), c.skulls ? "open_l" : "") << c.levelId << " " << c.daily;
        map->removeFromParent();
    }
}

TEST_F(GamePlayLayerGuidesTest, ATappedSkullShakesAfterItsOpening) {
    openAt(15);
    eng::SkeletonAnimation* left = dialog->getSkull(1);
    eng::SkeletonAnimation* right = dialog->getSkull(2);
    eng::Widget* leftButton = dialog::child(dialog->getHardBadge(), 381);
    eng::Widget* rightButton = dialog::child(dialog->getHardBadge(), 382);
    // BEGAN only darkens the skull; ENDED restores its colour and adds the shake.
    dialog->onBtnHardSkullTouch(leftButton, eng::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(left->getColor(), eng::Color3B(213, 213, 213));
    dialog->onBtnHardSkullTouch(leftButton, eng::Widget::TouchEventType::ENDED);
    EXPECT_EQ(left->getColor(), eng::Color3B(255, 255, 255));
    ASSERT_NE(left->getCurrent(0), nullptr);
    EXPECT_EQ(left->getCurrent(0)->getAnimationName(), "open_l");
    // The shake is queued behind the opening, which is still the current animation 0.4 s after
    // show(). Setting it directly would cut the opening short.
    ASSERT_NE(left->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(left->getCurrent(0)->getNext()->getAnimationName(), "touch_l");
    press(dialog, &GamePlayLayer::onBtnHardSkullTouch, rightButton);
    ASSERT_NE(right->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(right->getCurrent(0)->getNext()->getAnimationName(), "touch_r");
}

}  // namespace
}  // namespace dialogtest
