#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {
class Scene;
class SkeletonAnimation;
class Text;
class Timeline;
}  // namespace eng

// The kinds of clothing of the dress-up game.
enum ClothingCategory { kJacket = 1, kHair = 2, kShorts = 3, kBoots = 4, kSkirt = 5 };

// The dress-up game: the character on two skeletons (top and bottom pieces, or a one-piece
// skirt set; one of them shows), five lists of clothing to wear or buy for coins or feathers.
// The map keeps it as the panel right of its own; a scene form exists for the loading scene.
class ClothesScene : public eng::Layer {
public:
    static constexpr int kLayoutEntry = 16;
    static constexpr int kBuyPanelTimelineEntry = 57;
    static constexpr int kCoinsPerItem = 50;
    static constexpr int kFeathersPerItem = 40;

    static eng::Scene* createScene();
    bool init() override;
    void show();
    void updateLanguageTexts();
    void onBtnPublicTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnBuyTypesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onBtnWearTypesTouch(eng::Ref* sender, eng::Widget::TouchEventType type);
    void showCosPlayType(int category);
    void showCosPlayBuyType(int index);
    void updateButton();
    void updateCosType();
    void leaveFullSkirt(int otherHalf, const char* otherHalfKey);
    // Puts the skin's attachment for the slot on the skeleton; false, nothing changed, when
    // the name is empty or the slot, the skin or its attachment is missing.
    static bool replacementParts(eng::SkeletonAnimation* skeleton, const std::string& skin, const std::string& slot);

    // Items in a category, and the store keys of an item.
    static int itemCount(int category);
    static std::string ownershipKey(int category, int item);
    static const char* wornKey(int category);

    // --- state, for the map and for tests ---
    int getShowCount() const { return showCount_; }
    bool isBuyPanelOpen() const { return buyPanelOpen_; }
    int getCategory() const { return category_; }
    int getSelectedItem() const { return selectedItem_; }
    eng::SkeletonAnimation* getOutfitSkeleton() const { return outfitSkeleton_; }
    eng::SkeletonAnimation* getDressSkeleton() const { return dressSkeleton_; }
    eng::Node* getWearHint() const { return wearHint_; }
    eng::Node* getList(int category) const { return lists_[static_cast<std::size_t>(category - 1)]; }
    eng::Widget* getBuyButton(int category, int item) const;
    eng::Widget* getWearButton(int category, int item) const;
    eng::Widget* getPanelButton(int tag) const;
    eng::Node* getBuyPanel() const { return buyPanel_; }
    eng::Text* getCoinLabel() const { return coinLabel_; }
    eng::Text* getFeatherLabel() const { return featherLabel_; }
    eng::Text* getCoinPriceLabel() const { return coinPrice_; }
    eng::Text* getFeatherPriceLabel() const { return featherPrice_; }

private:
    struct Item {
        eng::Widget* buy = nullptr;
        eng::Text* buyText = nullptr;
        eng::Widget* wear = nullptr;
        eng::Text* wearText = nullptr;
    };
    const Item* itemOf(int category, int item) const;
    void findWidgets();
    void makeSkeletons();
    void wearStoredItems();
    void showOwnership(bool withHint);
    void closeBuyPanel();
    void buySelected(bool withFeathers);
    void wear(eng::SkeletonAnimation* skeleton, const char* slot, int item);
    class MapLevelLayer* hostMap() const;

    int showCount_ = 0;
    bool buyPanelOpen_ = false;
    int category_ = kJacket;
    int selectedItem_ = 1;
    eng::Node* layout_ = nullptr;
    eng::Timeline* timeline_ = nullptr;
    std::array<eng::Widget*, 6> tabs_{};  // index 1 to 5
    eng::Widget* backButton_ = nullptr;
    eng::Widget* storeButton_ = nullptr;
    eng::Text* coinLabel_ = nullptr;
    eng::Text* featherLabel_ = nullptr;
    std::array<eng::Node*, 5> lists_{};
    std::array<std::vector<Item>, 5> items_{};
    eng::SkeletonAnimation* outfitSkeleton_ = nullptr;
    eng::SkeletonAnimation* dressSkeleton_ = nullptr;
    eng::Node* wearHint_ = nullptr;
    eng::Node* buyPanel_ = nullptr;
    eng::Timeline* buyTimeline_ = nullptr;
    eng::Widget* coinBuy_ = nullptr;
    eng::Widget* featherBuy_ = nullptr;
    eng::Widget* buyClose_ = nullptr;
    eng::Text* coinPrice_ = nullptr;
    eng::Text* featherPrice_ = nullptr;
    eng::Node* preview_ = nullptr;
    eng::Text* buyText_ = nullptr;
};
