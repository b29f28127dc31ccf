/*
 * Runs the dress-up page, where items of five categories are bought with coins or feathers and
 * worn on a character. The settings store holds what is owned, what is worn and the last open tab,
 * so the page is rebuilt from it. Two skeletons stand in the same place, one for a jacket with
 * shorts and one for a full skirt, and one of them is shown. Touch handlers set the category and
 * the selected item, which buying and wearing then read. Widgets must be found and skeletons made
 * before stored clothes can be put on.
 */
#include "game/map/ClothesScene.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "game/app/LoadingLayer.h"
#include "game/common/ButtonTouch.h"
#include "game/common/GameLayout.h"
#include "game/common/HostMessages.h"
#include "game/common/LocalizedText.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/Sound.h"
#include "game/common/UserData.h"
#include "game/dialogs/DialogSkeleton.h"
#include "game/dialogs/DialogWidgets.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"

namespace {

constexpr const char* kClick = "dh_sax_worse";
constexpr const char* kSheet = "gj_mini_jumper.plist";
constexpr const char* kSkel = "thi_hardly/change_cloth/change_cloth.skel";
constexpr const char* kAtlas = "thi_hardly/change_cloth/change_cloth.atlas";
// Text numbers passed to setLocalizedText in updateLanguageTexts.
constexpr int kBuyText = 192;
constexpr int kWearText = 468;
constexpr int kPanelText = 238;

namespace tag {
// Tags 1 to 5 are left free here because the category tabs carry their category number as tag, and
// all these buttons share one touch handler.
constexpr int back = 0;
constexpr int store = 6;
constexpr int closePanel = 7;
constexpr int buyCoins = 8;
constexpr int buyFeathers = 9;
}  // namespace tag

// What differs between categories: the number of items, the format of the ownership key, the
// settings key of the worn item, the skeleton slot that is swapped, and the start of the preview
// frame's name.
struct CategoryInfo {
    int count;
    const char* owned;
    const char* worn;
    const char* slot;
    const char* preview;
};
constexpr CategoryInfo kCategories[5] = {
    {8, "jacket_buy_%d", "up_full_", "change cloth/up1", "under_ui_btn_clothes_"},
    {9, "hair_buy_%d", "hair_full_", "hair", "under_ui_btn_hair_"},
    {8, "shorts_buy_%d", "down_full_", "change cloth/down1", "under_ui_btn_pants_"},
    {10, "boots_buy_%d", "shoes_full_", "change cloth/shoes1", "under_ui_btn_shoes_"},
    {8, "skirt_buy_%d", "skirt_full_", "change cloth/skirt1", "under_ui_btn_set_"},
};

// Categories count from 1 and the table from 0. A category outside 1 to 5 gets the nearest entry,
// so 0 reads the first and 9 the last.
const CategoryInfo& info(int category) { return kCategories[static_cast<std::size_t>(std::clamp(category, 1, 5) - 1)]; }

std::string skinOf(int item) { return "full_" + std::to_string(item); }

// Returns -1 for a sender that is not a node, which matches none of the public button tags.
int tagOf(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? node->getTag() : -1;
}

template <typename T = eng::Widget>
T* entryChild(eng::Node* root, int entry) {
    return dialog::child<T>(root, entry);
}

}  // namespace

// The page's parent is a plain scene here, so hostMap() gives null and the steps that need the map
// are skipped.
eng::Scene* ClothesScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (ClothesScene* layer = eng::makeRef<ClothesScene>()) {
        scene->addChild(layer);
    }
    return scene;
}

int ClothesScene::itemCount(int category) { return info(category).count; }

// Category 2 with item 3 gives "hair_buy_3". The building game's unlock keys have the same form,
// so a changed pattern must be changed there too or unlocked items would stay unowned here.
std::string ClothesScene::ownershipKey(int category, int item) {
    char key[32];
    std::snprintf(key, sizeof key, info(category).owned, item);
    return key;
}

const char* ClothesScene::wornKey(int category) { return info(category).worn; }

// Null unless the page was added directly to a map layer; callers test for that.
MapLevelLayer* ClothesScene::hostMap() const { return dynamic_cast<MapLevelLayer*>(getParent()); }

// Order matters: the first-run outfit is stored before the skeletons are dressed from the
// settings, and the starting items are marked as owned before the buttons are chosen. A missing
// layout still counts as success, but ends the setup early.
bool ClothesScene::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(720, 1280));
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    sendJavaMessage(23);
    layout_ = createLayoutNode(getUiName(kLayoutEntry));
    if (!layout_) {
        return true;  // an empty page: nothing to dress
    }
    addChild(layout_);
    timeline_ = createLayoutTimeline(getUiName(kLayoutEntry));
    if (timeline_) {
        layout_->runAction(timeline_);
        timeline_->gotoFrameAndPlay(0, 25, false);
    }
    findWidgets();
    // First run only: item 1 of hair, shorts, jacket and boots, and no full skirt. Clearing the
    // flag keeps later visits from overwriting the player's choice.
    if (getBoolSetting("bFirstCloth", 1)) {
        setIntSetting("hair_full_", 1);
        setIntSetting("skirt_full_", 0);
        setIntSetting("down_full_", 1);
        setIntSetting("up_full_", 1);
        setIntSetting("shoes_full_", 1);
        setBoolSetting("bFirstCloth", false);
    }
    makeSkeletons();
    wearStoredItems();
    // Written on every visit, not just the first. No skirt is among them, so the skirt category
    // starts without a free item.
    for (const char* key : {"jacket_buy_1", "hair_buy_1", "shorts_buy_1", "boots_buy_1"}) {
        setBoolSetting(key, true);
    }
    updateLanguageTexts();
    showOwnership(false);
    showCosPlayType(getIntSetting("oldTouchType", 1));
    if (buyPanel_) {
        buyPanel_->setLocalZOrder(10);
        buyTimeline_ = createLayoutTimeline(getUiName(kBuyPanelTimelineEntry));
        if (buyTimeline_) {
            buyPanel_->runAction(buyTimeline_);
            // Held on its first frame until showCosPlayBuyType plays the opening.
            buyTimeline_->gotoFrameAndPause(0);
        }
    }
    buyPanelOpen_ = false;
    return true;
}

// Looks up the widgets by their layout entries, parents before children, and gives the buttons
// their tags and handlers. The tag is how a shared handler later tells which button was touched.
void ClothesScene::findWidgets() {
    backButton_ = entryChild(layout_, 18);
    for (int c = 1; c <= 5; ++c) {
        tabs_[c] = entryChild(layout_, 18 + c);
    }
    eng::Node* store = entryChild<eng::Node>(layout_, 24);
    storeButton_ = entryChild(store, 25);
    coinLabel_ = entryChild<eng::Text>(store, 27);
    featherLabel_ = entryChild<eng::Text>(entryChild<eng::Node>(layout_, 28), 29);
    auto tagged = [this](eng::Widget* button, int value) {
        if (button) {
            button->setTag(value);
            onWidgetTouch(button, this, &ClothesScene::onBtnPublicTouch);
        }
    };
    tagged(backButton_, tag::back);
    for (int c = 1; c <= 5; ++c) tagged(tabs_[c], c);
    tagged(storeButton_, tag::store);
    UserData* user = UserData::getInstance();
    if (coinLabel_) coinLabel_->setString(std::to_string(user->getGoldCount()));
    if (featherLabel_) featherLabel_->setString(std::to_string(user->getFeatherNum()));
    if (eng::Node* top = entryChild<eng::Node>(layout_, 30)) top->setLocalZOrder(1);
    for (int c = 1; c <= 5; ++c) {
        eng::Node* list = entryChild<eng::Node>(layout_, 30 + c);
        lists_[c - 1] = list;
        if (list) list->setLocalZOrder(1);
        std::vector<Item>& items = items_[c - 1];
        // Sized from the category table, not from the layout, so the loops over itemCount can
        // index it directly.
        items.resize(static_cast<std::size_t>(itemCount(c)));
        for (int i = 1; i <= itemCount(c); ++i) {
            eng::Node* node = dialog::named<eng::Node>(list, "btn_type_" + std::to_string(i));
            Item& item = items[static_cast<std::size_t>(i - 1)];
            item.buy = entryChild(node, 36);
            item.buyText = entryChild<eng::Text>(item.buy, 37);
            item.wear = entryChild(node, 38);
            item.wearText = entryChild<eng::Text>(item.wear, 39);
            if (item.buy) {
                // Item tags count from 0 while items count from 1; the touch handlers add the 1
                // back.
                item.buy->setTag(i - 1);
                onWidgetTouch(item.buy, this, &ClothesScene::onBtnBuyTypesTouch);
            }
            if (item.wear) {
                item.wear->setTag(i - 1);
                onWidgetTouch(item.wear, this, &ClothesScene::onBtnWearTypesTouch);
            }
        }
    }
    buyPanel_ = entryChild<eng::Node>(layout_, 56);
    eng::Node* inner = entryChild<eng::Node>(buyPanel_, 58);
    coinBuy_ = entryChild(inner, 59);
    featherBuy_ = entryChild(inner, 60);
    buyClose_ = entryChild(inner, 61);
    coinPrice_ = entryChild<eng::Text>(coinBuy_, 64);
    featherPrice_ = entryChild<eng::Text>(featherBuy_, 65);
    preview_ = entryChild<eng::Node>(inner, 62);
    buyText_ = entryChild<eng::Text>(inner, 63);
    tagged(coinBuy_, tag::buyCoins);
    tagged(featherBuy_, tag::buyFeathers);
    tagged(buyClose_, tag::closePanel);
}

// Both skeletons come from the same files and get the same place and scale, so swapping them looks
// like a change of clothes. They start hidden, and wearStoredItems shows the right one.
void ClothesScene::makeSkeletons() {
    auto make = [this] {
        eng::SkeletonAnimation* s = makeDialogSkeleton(kSkel, kAtlas);
        s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        s->setPosition(eng::Vec2(360, 820));
        s->setScale(0.97f);
        playSkeletonAnimation(s, 0, "stand", true);
        s->setVisible(false);
        layout_->addChild(s, 10);
        return s;
    };
    outfitSkeleton_ = make();
    dressSkeleton_ = make();
}

// The result is dropped on purpose of simplicity for callers: when the skin or slot is not found,
// the skeleton keeps the part it has.
void ClothesScene::wear(eng::SkeletonAnimation* skeleton, const char* slot, int item) {
    replacementParts(skeleton, skinOf(item), slot);
}

// Hair and boots go on both skeletons, so they stay the same when the visible one changes. A
// stored skirt of 0 means jacket and shorts are worn. With a skirt, the hidden outfit skeleton
// does not get its stored jacket and shorts here; leaveFullSkirt and updateCosType supply them
// later.
void ClothesScene::wearStoredItems() {
    const int hair = getIntSetting("hair_full_", 0);
    wear(outfitSkeleton_, info(kHair).slot, hair);
    wear(dressSkeleton_, info(kHair).slot, hair);
    const int skirt = getIntSetting("skirt_full_", 0);
    if (skirt == 0) {
        outfitSkeleton_->setVisible(true);
        wear(outfitSkeleton_, info(kShorts).slot, getIntSetting("down_full_", 0));
        wear(outfitSkeleton_, info(kJacket).slot, getIntSetting("up_full_", 0));
    } else {
        dressSkeleton_->setVisible(true);
        wear(dressSkeleton_, info(kSkirt).slot, skirt);
    }
    const int boots = getIntSetting("shoes_full_", 0);
    wear(outfitSkeleton_, info(kBoots).slot, boots);
    wear(dressSkeleton_, info(kBoots).slot, boots);
}

// Both numbers count from 1; anything out of range gives null, which the two button getters pass
// on.
const ClothesScene::Item* ClothesScene::itemOf(int category, int item) const {
    if (category < 1 || category > 5) return nullptr;
    const auto& items = items_[static_cast<std::size_t>(category - 1)];
    return item >= 1 && item <= static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(item - 1)] : nullptr;
}

eng::Widget* ClothesScene::getBuyButton(int category, int item) const {
    const Item* found = itemOf(category, item);
    return found ? found->buy : nullptr;
}

eng::Widget* ClothesScene::getWearButton(int category, int item) const {
    const Item* found = itemOf(category, item);
    return found ? found->wear : nullptr;
}

eng::Widget* ClothesScene::getPanelButton(int tagValue) const {
    switch (tagValue) {
        case tag::back: return backButton_;
        case tag::store: return storeButton_;
        case tag::closePanel: return buyClose_;
        case tag::buyCoins: return coinBuy_;
        case tag::buyFeathers: return featherBuy_;
        default: return tagValue >= 1 && tagValue <= 5 ? tabs_[static_cast<std::size_t>(tagValue)] : nullptr;
    }
}

// Shows either the wear or the buy button of an item, by its ownership key. With withHint, an
// unowned jacket also brings up the finger hint on the second jacket's wear button.
void ClothesScene::showOwnership(bool withHint) {
    for (int c = 1; c <= 5; ++c) {
        for (int i = 1; i <= itemCount(c); ++i) {
            const Item& item = items_[c - 1][static_cast<std::size_t>(i - 1)];
            const bool owned = getBoolSetting(ownershipKey(c, i), 0);
            dialog::setShown(item.wear, owned);
            dialog::setShown(item.buy, !owned);
            if (withHint && c == kJacket && !owned && !wearHint_ && !getBoolSetting("firstWear", 0)) {
                eng::Widget* target = getWearButton(kJacket, 2);
                // Leaves firstWear unset, so the hint can still appear on a later showing.
                if (!target) continue;
                eng::SkeletonAnimation* hint = makeDialogSkeleton("thi_hardly/thi_table/finger.skel",
                                                                  "thi_hardly/thi_table/finger.atlas", 1.2f);
                playSkeletonAnimation(hint, 0, "animation", true);
                hint->setPosition(eng::Vec2(105, 60));
                hint->setRotation(-30);
                hint->setScale(0.85f);
                target->addChild(hint, 100);
                wearHint_ = hint;
                // Stored as soon as the hint is placed, so it is not made again on later visits,
                // even if the player ignored it.
                setBoolSetting("firstWear", true);
            }
        }
    }
}

// Ownership and the open tab are read again, since the settings may have changed after init.
void ClothesScene::show() {
    ++showCount_;
    const int c = getIntSetting("oldTouchType", 1);
    showOwnership(true);
    showCosPlayType(c);
}

void ClothesScene::updateButton() { showOwnership(false); }

// Sets the category that buying and wearing act on, so it must match the visible list. A value
// outside 1 to 5 leaves all five lists hidden.
void ClothesScene::showCosPlayType(int t) {
    category_ = t;
    for (int c = 1; c <= 5; ++c) {
        dialog::setShown(lists_[c - 1], false);
        if (tabs_[c]) tabs_[c]->setLocalZOrder(0);
    }
    if (t >= 1 && t <= 5) {
        if (tabs_[t]) tabs_[t]->setLocalZOrder(1);
        dialog::setShown(lists_[t - 1], true);
    }
}

void ClothesScene::onBtnPublicTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    const int t = tagOf(sender);
    if (t == tag::back) {
        gameBackType = 0;
        if (getBoolSetting("bOpenLoading", 0)) {
            eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetMap, 0));
        } else {
            eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.5f, MapLevelLayer::createScene()));
        }
    } else if (t >= 1 && t <= 5) {
        // Remembered so that init and show reopen the same tab.
        setIntSetting("oldTouchType", t);
        showCosPlayType(t);
    } else if (t == tag::store) {
        if (MapLevelLayer* map = hostMap()) map->showStoreCoinsLayer();
    } else if (t == tag::closePanel) {
        // Disabled so a second tap cannot restart the closing animation; showCosPlayBuyType
        // enables it again.
        dialog::setEnabled(buyClose_, false);
        closeBuyPanel();
    } else if (t == tag::buyCoins) {
        buySelected(false);
    } else if (t == tag::buyFeathers) {
        buySelected(true);
    }
}

// Plays the closing part of the timeline, frames 90 to 110; opening uses 0 to 56. The selected
// item is kept, because buySelected still needs it afterwards.
void ClothesScene::closeBuyPanel() {
    sendJavaMessage(21);
    if (buyTimeline_) buyTimeline_->gotoFrameAndPlay(90, 110, false);
    buyPanelOpen_ = false;
}

// The price grows with the item number, so item 3 costs three times the unit price, and a balance
// that is exactly enough leaves 0 and still buys. A bought item is stored as owned, put on at
// once, and then paid for.
void ClothesScene::buySelected(bool withFeathers) {
    UserData* user = UserData::getInstance();
    if (!withFeathers) {
        const int left = user->getGoldCount() - selectedItem_ * kCoinsPerItem;
        // Too few coins: the panel stays open with its coin button enabled, so the player can try
        // again after visiting the store.
        if (left < 0) {
            if (MapLevelLayer* map = hostMap()) map->showStoreCoinsLayer();
            return;
        }
        dialog::setEnabled(coinBuy_, false);
        setBoolSetting(ownershipKey(category_, selectedItem_), true);
        closeBuyPanel();
        updateButton();
        updateCosType();
        user->setGoldCount(left);
        if (coinLabel_) coinLabel_->setString(std::to_string(left));
        if (MapLevelLayer* map = hostMap()) map->updateGoldNum();
        return;
    }
    const int left = user->getFeatherNum() - selectedItem_ * kFeathersPerItem;
    // Disabled before the balance is checked, unlike the coin button, because both outcomes leave
    // the panel: too few feathers switch to the map scene, enough close it.
    dialog::setEnabled(featherBuy_, false);
    if (left < 0) {
        gameBackType = 4;
        eng::Director::getInstance()->replaceScene(LoadingLayer::createWithTargetScene(kTargetMap, 0));
        return;
    }
    setBoolSetting(ownershipKey(category_, selectedItem_), true);
    closeBuyPanel();
    updateButton();
    updateCosType();
    user->setFeatherNum(left);
    if (featherLabel_) featherLabel_->setString(std::to_string(left));
}

void ClothesScene::onBtnBuyTypesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    sendJavaMessage(21);
    sendJavaMessage(20);
    showCosPlayBuyType(tagOf(sender));
}

// Takes the button's tag, which counts from 0: tag 2 selects item 3. The clamp keeps the selection
// within the category, so -1 becomes item 1.
void ClothesScene::showCosPlayBuyType(int index) {
    // An earlier purchase or close may have left these disabled.
    for (eng::Widget* button : {coinBuy_, featherBuy_, buyClose_}) dialog::setEnabled(button, true);
    selectedItem_ = std::clamp(index + 1, 1, itemCount(category_));
    if (buyTimeline_) buyTimeline_->gotoFrameAndPlay(0, 56, false);
    buyPanelOpen_ = true;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(preview_)) {
        // Hair item 3 gives "img_cosplay/under_ui_btn_hair_3.png".
        sprite->setSpriteFrame("img_cosplay/" + std::string(info(category_).preview) + std::to_string(selectedItem_) + ".png");
    }
    if (coinPrice_) coinPrice_->setString(std::to_string(selectedItem_ * kCoinsPerItem));
    if (featherPrice_) featherPrice_->setString(std::to_string(selectedItem_ * kFeathersPerItem));
}

void ClothesScene::onBtnWearTypesTouch(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!buttonTouchEnded(sender, type)) {
        return;
    }
    playEffect(kClick);
    selectedItem_ = tagOf(sender) + 1;
    updateCosType();
}

// Choosing a top or a bottom while the full skirt is worn puts back the other half worn before it.
void ClothesScene::leaveFullSkirt(int otherHalf, const char* otherHalfKey) {
    // Example: jacket 3 and shorts 2 are stored and skirt 4 is worn. Choosing jacket 5 puts shorts
    // 2 back on the outfit skeleton and sets the skirt to 0, so the next visit shows the outfit
    // again.
    if (getIntSetting("skirt_full_", 0) == 0) return;
    wear(outfitSkeleton_, info(otherHalf).slot, getIntSetting(otherHalfKey, 0));
    setIntSetting("skirt_full_", 0);
}

// Puts on the selected item of the current category and stores it as worn. Ownership is not
// checked here: the calls come from an item's wear button, shown for owned items, or follow a
// purchase.
void ClothesScene::updateCosType() {
    const int n = selectedItem_;
    const CategoryInfo& c = info(category_);
    // Keeps the two skeletons exclusive: showing one hides the other.
    auto showOutfit = [this](bool outfit) {
        dialog::setShown(outfitSkeleton_, outfit);
        dialog::setShown(dressSkeleton_, !outfit);
    };
    switch (category_) {
        case kJacket:
            wear(outfitSkeleton_, c.slot, n);
            setIntSetting(c.worn, n);
            showOutfit(true);
            // The first jacket put on answers the hint. The pointer is cleared because the node
            // may be gone once it leaves its parent.
            if (n != 0 && wearHint_) {
                wearHint_->setVisible(false);
                wearHint_->removeFromParent();
                wearHint_ = nullptr;
            }
            leaveFullSkirt(kShorts, "down_full_");
            break;
        // Worn with either outfit, so both skeletons change and the visible one stays.
        case kHair:
        case kBoots:
            wear(outfitSkeleton_, c.slot, n);
            wear(dressSkeleton_, c.slot, n);
            setIntSetting(c.worn, n);
            break;
        case kShorts:
            wear(outfitSkeleton_, c.slot, n);
            setIntSetting(c.worn, n);
            showOutfit(true);
            leaveFullSkirt(kJacket, "up_full_");
            break;
        // The stored jacket and shorts are left untouched, which is what lets leaveFullSkirt bring
        // them back.
        case kSkirt:
            showOutfit(false);
            wear(dressSkeleton_, c.slot, n);
            setIntSetting(c.worn, n);
            break;
        default:
            break;
    }
}

// Swaps the attachment of one slot instead of setting a whole skin, so parts of different skins
// can be worn together. False means nothing was changed.
bool ClothesScene::replacementParts(eng::SkeletonAnimation* skeleton, const std::string& skin, const std::string& slotName) {
    if (skin.empty() || !skeleton || !skeleton->getSkeleton()) {
        return false;
    }
    eng::Slot* slot = skeleton->findSlot(slotName);
    if (!slot) {
        return false;
    }
    const eng::SkeletonData* data = skeleton->getSkeletonData();
    const eng::Skin* found = data ? data->findSkin(skin) : nullptr;
    // The lookup uses the slot's own index and default attachment name, so a skin has to hold its
    // part under that same name. Jacket 3 looks in skin "full_3" for the part of slot "change
    // cloth/up1".
    const eng::Attachment* attachment =
        found ? found->getAttachment(slot->getData().index, slot->getData().attachmentName) : nullptr;
    if (!attachment) {
        return false;
    }
    slot->setAttachment(attachment);
    return true;
}

// Needs the items and labels from findWidgets, so init calls it after them.
void ClothesScene::updateLanguageTexts() {
    for (const auto& items : items_) {
        for (const Item& item : items) {
            setLocalizedText(item.buyText, kBuyText);
            setLocalizedText(item.wearText, kWearText);
        }
    }
    setLocalizedText(buyText_, kPanelText);
}
