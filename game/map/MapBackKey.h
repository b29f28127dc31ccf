#pragma once

// What the Back key does on the map: it never leaves the map; it waits while something is
// busy, else closes the topmost popup, else toggles the settings panel. Pure: the map gathers
// the state of its popups and carries the action out.
struct MapBackKeyState {
    // Any of these: nothing happens.
    bool storeVisible = false;
    bool boostersBuyOkVisible = false;
    bool piggyBankVisible = false;
    bool piggyBankSuccessVisible = false;
    bool animationBusy = false;
    bool treasureBoxShowing = false;
    bool limitNoticeOpen = false;
    bool guideShadeVisible = false;
    bool dressUpBuyPanelOpen = false;
    bool levelDialogGiftAnimating = false;
    bool freeCoinsPanelHeld = false;
    bool levelDialogGuideHint = false;
    bool bigAdShown = false;
    // Popups the key closes, in this order.
    bool buyLivesShown = false;
    bool boostersBuyVisible = false;
    bool levelDialogOpen = false;
    bool languageOpen = false;
    // A popup still in its opening or showing frames: nothing happens.
    bool popupAnimating = false;
    bool settingsOpen = false;
    bool settingPanelMoving = false;
};

enum class MapBackKeyAction {
    Nothing,
    CloseBuyLives,
    CloseBoostersBuy,
    CloseLevelDialog,
    CloseLanguage,
    CloseSettings,
    OpenSettings,
};

MapBackKeyAction chooseBackKeyAction(const MapBackKeyState& state);
