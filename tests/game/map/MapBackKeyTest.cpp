/*
 * Checks which single action chooseBackKeyAction picks for a given MapBackKeyState. The first test
 * raises one busy flag at a time and expects no action, and the second walks down a table from the
 * topmost popup to the bare map. Both build a new state per case, and the bare map row relies on
 * the busy flags starting out false.
 */
#include "game/map/MapBackKey.h"

#include <gtest/gtest.h>

namespace {

using Action = MapBackKeyAction;

TEST(MapBackKeyTest, SomethingBusyMakesTheKeyDoNothing) {
    // Pointers to members let one loop raise a different flag in each pass, so a new busy flag is
    // tested only once it is listed here.
    bool MapBackKeyState::*busy[] = {
        &MapBackKeyState::storeVisible,         &MapBackKeyState::boostersBuyOkVisible,
        &MapBackKeyState::piggyBankVisible,     &MapBackKeyState::piggyBankSuccessVisible,
        &MapBackKeyState::animationBusy,        &MapBackKeyState::treasureBoxShowing,
        &MapBackKeyState::limitNoticeOpen,      &MapBackKeyState::guideShadeVisible,
        &MapBackKeyState::dressUpBuyPanelOpen,  &MapBackKeyState::levelDialogGiftAnimating,
        &MapBackKeyState::freeCoinsPanelHeld,   &MapBackKeyState::levelDialogGuideHint,
        &MapBackKeyState::bigAdShown,
    };
    for (auto field : busy) {
        MapBackKeyState s;
        s.buyLivesShown = true;  // even over a popup the key would close
        s.*field = true;
        EXPECT_EQ(chooseBackKeyAction(s), Action::Nothing);
    }
}

TEST(MapBackKeyTest, TheTopmostPopupClosesFirst) {
    struct Case {
        const char* what;
        bool lives, boosters, dialog, language, animating, open, moving;
        Action action;
    };
    // popupAnimating is weaker than an open popup: the level dialog row has it set and still
    // closes the dialog, while the row with nothing else set does nothing. settingPanelMoving
    // blocks both directions, closing the open settings and opening them from the bare map.
    const Case cases[] = {
        {"everything", true, true, true, true, true, true, false, Action::CloseBuyLives},
        {"boosters over the dialog", false, true, true, true, false, false, false, Action::CloseBoostersBuy},
        {"level dialog", false, false, true, true, true, false, false, Action::CloseLevelDialog},
        {"language", false, false, false, true, true, true, false, Action::CloseLanguage},
        {"a popup opening", false, false, false, false, true, false, false, Action::Nothing},
        {"settings open", false, false, false, false, false, true, false, Action::CloseSettings},
        {"settings sliding", false, false, false, false, false, true, true, Action::Nothing},
        {"bare map", false, false, false, false, false, false, false, Action::OpenSettings},
        {"bare map, panel sliding back", false, false, false, false, false, false, true, Action::Nothing},
    };
    for (const Case& c : cases) {
        MapBackKeyState s;
        s.buyLivesShown = c.lives;
        s.boostersBuyVisible = c.boosters;
        s.levelDialogOpen = c.dialog;
        s.languageOpen = c.language;
        s.popupAnimating = c.animating;
        s.settingsOpen = c.open;
        s.settingPanelMoving = c.moving;
        EXPECT_EQ(chooseBackKeyAction(s), c.action) << c.what;
    }
}

}  // namespace
