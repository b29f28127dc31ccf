#pragma once

class CoinsBonusPopup;
class StoreCoinsLayer;

// What the shared popups (settings, language, store, lives, boosters) and the purchase
// delivery ask of the scene that hosts them: the map, the level scene and the jackpot scene
// all offer it.
class PopupHost {
public:
    virtual ~PopupHost() = default;

    virtual void closeSettingLayer() = 0;
    virtual bool isSettingPanelMoving() const = 0;
    virtual void showLanguageLayer() = 0;
    virtual void onLanguageLayerClosed() = 0;
    // Re-applies the scene's texts after a language change.
    virtual void updateLanguageTexts() = 0;
    virtual void showEvaluationLayer() = 0;
    virtual void showMoresGameLayer() = 0;
    virtual bool moresGameActualReady() const = 0;

    // Credits coins that came from outside the scene (a purchase, the offer wall), capped at
    // 999,999,999, with the scene's effects: no notice when silent; the first-purchase pack and
    // the piggy bank add their own steps.
    virtual void addGoldNum(int coins, bool silent, bool starterPack, bool firstPurchaseBonus, bool piggyBank) = 0;
    // A bought pack by index: gift packs 0 to 4 (already granted, shown here), and products
    // 15 and above, which the scene grants and shows.
    virtual void grantPurchaseReward(int index) = 0;
    // The coin total changed elsewhere: the scene's coin counters read it again.
    virtual void updateGoldNum() = 0;
    // The more-games red dot shows n + 1; hidden for 0.
    virtual void updateRedDotNum(int n) = 0;
    // The coin store once the scene has opened it, else null.
    virtual StoreCoinsLayer* getStoreCoinsLayer() const = 0;
    // The host asked for our own big promotion; a scene without one ignores it.
    virtual void showRequestedBigAd() {}
    // The coin store has started to close: the scene refreshes what coins may have changed.
    virtual void onStoreCoinsClosed() {}
    // The piggy-bank popup has closed; the map goes on with what it was about to show.
    virtual void onPiggyBankClosed() {}
    // The rate dialog has closed; the host removes it.
    virtual void onEvaluationClosed() {}
    // The coins bonus popup's OK: the scene shows the counts the pack changed (its coins when
    // `coinsGranted`, else its other goods).
    virtual void onCoinsBonusOk(bool coinsGranted) {
        (void)coinsGranted;
        updateGoldNum();
    }
    // The coins bonus popup is being removed; the scene forgets it.
    virtual void onCoinsBonusClosed(CoinsBonusPopup* popup) { (void)popup; }
};
