/*
 * Tests the map's state in a fixed order and returns at the first match, so one key press yields
 * one action even when several popups are open.
 */
#include "game/map/MapBackKey.h"

namespace {

bool somethingBusy(const MapBackKeyState& s) {
    return s.storeVisible || s.boostersBuyOkVisible || s.piggyBankVisible || s.piggyBankSuccessVisible ||
           s.animationBusy || s.treasureBoxShowing || s.limitNoticeOpen || s.guideShadeVisible ||
           s.dressUpBuyPanelOpen || s.levelDialogGiftAnimating || s.freeCoinsPanelHeld ||
           s.levelDialogGuideHint || s.bigAdShown;
}

}  // namespace

MapBackKeyAction chooseBackKeyAction(const MapBackKeyState& s) {
    if (somethingBusy(s)) {
        return MapBackKeyAction::Nothing;
    }
    if (s.buyLivesShown) {
        return MapBackKeyAction::CloseBuyLives;
    }
    if (s.boostersBuyVisible) {
        return MapBackKeyAction::CloseBoostersBuy;
    }
    if (s.levelDialogOpen) {
        return MapBackKeyAction::CloseLevelDialog;
    }
    if (s.languageOpen) {
        return MapBackKeyAction::CloseLanguage;
    }
    // Tested after the popups, so an open language panel still closes while the settings panel
    // slides; only the settings toggle waits.
    if (s.popupAnimating || s.settingPanelMoving) {
        return MapBackKeyAction::Nothing;
    }
    return s.settingsOpen ? MapBackKeyAction::CloseSettings : MapBackKeyAction::OpenSettings;
}
