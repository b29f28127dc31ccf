/*
 * Opens the language popup on a map layer and drives it by calling its touch handlers directly.
 * The popup is a singleton: the map shows it, a tap on an entry stores the choice and has the map
 * refresh its texts, and closing tells the map once the animation is over. The choice is stored
 * twice, as a language number and as the entry's position in the list, and the two numberings
 * differ. Both callbacks to the map depend on the global gameSceneType.
 */
#include "game/common/LanguageLayer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/LogCapture.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/common/NameTable.h"
#include "game/common/PopupTest.h"

namespace {

// A map that counts the text refreshes the popup asks of it.
class CountingMap : public MapLevelLayer {
public:
    // Only counts, so a test can tell how many refreshes were asked for without any real texts on
    // the map.
    void updateLanguageTexts() override { ++refreshes; }
    int refreshes = 0;
};

class LanguageLayerTest : public PopupTest {
protected:
    CountingMap* openOnMap() {
        map = eng::makeRef<CountingMap>();
        scene->addChild(map);
        map->showLanguageLayer();
        return map;
    }
    LanguageLayer* popup() { return LanguageLayer::getInstance(); }
    // Node names count from 1 and entries from 0: entry 0 is "language_1". A name that is not
    // found, or is no widget, comes back as null.
    eng::Widget* entry(int i) {
        return dynamic_cast<eng::Widget*>(
            eng::seekByName(popup()->getList(), "language_" + std::to_string(i + 1)));
    }
    eng::Widget* button(int nameEntry) {
        return dynamic_cast<eng::Widget*>(eng::seekByName(popup()->getRoot(), getUiName(nameEntry)));
    }
    void tapEntry(int i) { popup()->onLanguageItemTouch(entry(i), eng::Widget::TouchEventType::ENDED); }
    // Collects every visible tick, so comparing the result with a single entry also proves that
    // the others are hidden.
    std::vector<int> shownTicks() {
        std::vector<int> out;
        for (int i = 0; i < LanguageLayer::kEntryCount; ++i) {
            if (popup()->getTick(i)->isVisible()) {
                out.push_back(i);
            }
        }
        return out;
    }

    CountingMap* map = nullptr;
};

TEST_F(LanguageLayerTest, LayoutHoldsEveryEntry) {
    // Started before the popup opens, to catch the lookups made while its layout is being set up.
    eng::test::LogCapture log;
    openOnMap();
    EXPECT_FALSE(log.contains("no child named"));
    for (int i = 0; i < LanguageLayer::kEntryCount; ++i) {
        ASSERT_NE(entry(i), nullptr) << i;
        EXPECT_EQ(entry(i)->getTag(), i);
        ASSERT_NE(popup()->getTick(i), nullptr) << i;
        EXPECT_EQ(popup()->getTick(i)->getTag(), i);
    }
    EXPECT_EQ(popup()->getParent(), map);
    EXPECT_EQ(popup()->getLocalZOrder(), 10);
}

// Each entry names its language in that language, so a player who cannot read the current
// one still finds their own; the names follow the entries' languages.
TEST_F(LanguageLayerTest, EveryEntryNamesItsOwnLanguage) {
    openOnMap();
    struct Case {
        int entry;
        const char* name;
    };
    const Case cases[] = {{0, "English"}, {1, "简体中文"}, {2, "繁體中文"}, {3, "Deutsch"}, {4, "日本語"},
                          {6, "한국어"}, {8, "Русский"}, {15, "Tiếng Việt"}, {16, "Ελληνικά"}, {19, "Čeština"}};
    for (const Case& c : cases) {
        auto* name = dynamic_cast<eng::Text*>(eng::seekByName(entry(c.entry), "txt_name"));
        ASSERT_NE(name, nullptr) << c.entry;
        EXPECT_EQ(name->getString(), c.name) << c.entry;
    }
    // A set drops duplicates, so its size reaches kEntryCount only if no two entries share a name.
    std::set<std::string> names;
    for (int i = 0; i < LanguageLayer::kEntryCount; ++i) {
        auto* name = dynamic_cast<eng::Text*>(eng::seekByName(entry(i), "txt_name"));
        ASSERT_NE(name, nullptr) << i;
        names.insert(name->getString());
    }
    EXPECT_EQ(names.size(), std::size_t(LanguageLayer::kEntryCount));
}

TEST_F(LanguageLayerTest, CloseButtonStaysClearOfTheTitleBanner) {
    openOnMap();
    popup()->getRoot()->stopAllActions();  // the panel at its full size, as once opened
    eng::Node* close = button(61);
    eng::Node* banner = eng::seekByName(popup()->getRoot(), "title_bar");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(banner, nullptr);
    // Converts two opposite corners to world space. Taking the minimum and the absolute difference
    // keeps the box valid even if a negative scale among the parents swaps the corners.
    auto worldBox = [](eng::Node* n) {
        eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0));
        eng::Vec2 b = n->convertToWorldSpace(eng::Vec2(n->getContentSize().width, n->getContentSize().height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    eng::Rect c = worldBox(close), t = worldBox(banner);
    EXPECT_FALSE(c.intersectsRect(t)) << "close " << c.origin.x << "," << c.origin.y << " " << c.size.width << "x"
                                      << c.size.height << " banner " << t.origin.x << "," << t.origin.y << " "
                                      << t.size.width << "x" << t.size.height;
}

TEST_F(LanguageLayerTest, TappingAnEntryStoresItsLanguageAndRefreshesTheScene) {
    openOnMap();
    struct Case {
        int entry;
        int language;
    };
    // Position and language number are separate values: entry 1 stores language 2 and entry 18
    // stores 45. Code that mixes them up could still pass for entry 0, where both are 0.
    for (const Case& c : {Case{1, 2}, Case{0, 0}, Case{18, 45}, Case{15, 53}}) {
        tapEntry(c.entry);
        // The default of -1 tells a missing key from a stored 0, which is what entry 0 writes.
        EXPECT_EQ(store().getIntegerForKey("languageType", -1), c.language) << c.entry;
        EXPECT_EQ(store().getIntegerForKey("languageItemPos", -1), c.entry);
        EXPECT_EQ(shownTicks(), std::vector<int>{c.entry});
    }
    // One refresh for each of the four taps.
    EXPECT_EQ(map->refreshes, 4);
    EXPECT_TRUE(popup()->isOpen());  // a tap does not close it
    EXPECT_TRUE(callsOf("vexilSendMessage").empty());
}

TEST_F(LanguageLayerTest, OpeningScrollsToTheCurrentEntry) {
    struct Case {
        int position;
        float y;
    };
    // The position has to be stored before the popup opens, since it is read then. The list's
    // inner container sits at -1690 for the first entry and rises towards 0 for later ones,
    // reaching -20 for entry 18.
    for (const Case& c : {Case{18, -20}, Case{3, -1360}, Case{0, -1690}, Case{15, -40}}) {
        UserData::getInstance()->setLanguageItemPos(c.position);
        openOnMap();
        EXPECT_FLOAT_EQ(popup()->getList()->getInnerContainerPosition().y, c.y) << c.position;
        EXPECT_EQ(shownTicks(), std::vector<int>{c.position});
        // Makes the map let go of the popup without waiting for a close animation, so the next
        // round can open it on a new map.
        map->onLanguageLayerClosed();
    }
}

TEST_F(LanguageLayerTest, TitleFitsItsBox) {
    openOnMap();
    auto* title = dynamic_cast<eng::Text*>(eng::seekByName(popup()->getRoot(), getUiName(63)));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Pick a Language");
    eng::Size size = title->getContentSize();
    // The smaller ratio wins, so the title fits both ways: a text of 400 x 40 would get min(0.8,
    // 1.25) = 0.8.
    EXPECT_FLOAT_EQ(title->getScale(), std::min(320 / size.width, 50 / size.height));
}

TEST_F(LanguageLayerTest, ButtonCloseSendsItsMessageAndTellsTheMapAfterTheAnimation) {
    openOnMap();
    eng::Widget* ok = button(70);
    popup()->onBtnOkTouch(ok, eng::Widget::TouchEventType::BEGAN);
    popup()->onBtnOkTouch(ok, eng::Widget::TouchEventType::ENDED);
    // The button is disabled at once, so a second tap during the animation cannot send the message
    // or start the close again.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(callsOf("vexilSendMessage"), (std::vector<eng::HostArgs>{{21}}));
    // The close takes more than 0.3 s and is over by 0.4 s. Until then the popup counts as open,
    // and only afterwards has the map dropped it.
    runner.advance(0.3);
    EXPECT_TRUE(popup()->isOpen());
    runner.advance(0.1);
    EXPECT_FALSE(popup()->isOpen());
    EXPECT_EQ(map->getLanguageLayer(), nullptr);
    EXPECT_EQ(popup()->getParent(), nullptr);
}

TEST_F(LanguageLayerTest, BackKeyCloseSendsNothing) {
    openOnMap();
    // Closes without going through the button's handler, which is where message 21 is sent.
    popup()->close();
    runner.advance(0.5);
    EXPECT_FALSE(popup()->isOpen());
    EXPECT_TRUE(callsOf("vexilSendMessage").empty());
    EXPECT_EQ(map->getLanguageLayer(), nullptr);
}

TEST_F(LanguageLayerTest, WithoutAHostSceneTheChoiceIsStillStored) {
    openOnMap();
    // With this value the popup finds no scene to call back, although the map is still there;
    // storing the choice does not depend on it.
    gameSceneType = 0;
    tapEntry(2);
    EXPECT_EQ(store().getIntegerForKey("languageType"), 1);
    EXPECT_EQ(map->refreshes, 0);
    popup()->close();
    runner.advance(0.5);
    EXPECT_FALSE(popup()->isOpen());
    // The map clears its pointer when it is told of the close. Without that call it still refers
    // to the popup, even though the popup is no longer open.
    EXPECT_EQ(map->getLanguageLayer(), popup());  // nobody was told
}

}  // namespace
