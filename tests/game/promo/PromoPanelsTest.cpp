// The promotion panels' choices with a seeded random source and pictures already in the
// cache (so each arrives at once): which games they show, what a tap changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/net/NotificationCenter.h"
#include "engine/ui/Widget.h"
#include "game/common/Settings.h"
#include "game/promo/BigAdLayer.h"
#include "game/promo/MoresAdNode.h"
#include "game/promo/PromoTestSupport.h"
#include "game/promo/SettingAdNode.h"
#include "game/promo/SmallAdNode.h"

namespace {
// The tests call the touch handlers directly, with this as the phase of a finished tap.
constexpr auto kEnded = eng::Widget::TouchEventType::ENDED;

// Picture address and link both end in the name, so a slot's picture or an opened link is enough
// to tell which game it was.
GameInfo game(const std::string& name) { return GameInfo{"", "http://h/p/" + name, "http://play.example/" + name, "", ""}; }

// Writes the pictures before the list is handed to a panel, so the refresh finds them. Pass false
// for names that are no plain file name, such as "..", for which no picture can be stored.
std::vector<GameInfo> games(const std::vector<std::string>& names, bool cache = true) {
    std::vector<GameInfo> out;
    for (const std::string& n : names) {
        if (cache) PromoFixture::cachePicture(n);
        out.push_back(game(n));
    }
    return out;
}

class PromoPanelsTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        // These counters and the ready flag are static and outlive the panels, so TearDown puts
        // them back by the same positions.
        saved_ = {SmallAdNode::showPlace, SmallAdNode::tickCount, SettingAdNode::refreshTickCount};
        savedReady_ = SmallAdNode::isReady;
        // A fixed seed makes the random choices the same in each run; the checks still accept any
        // valid order and do not rely on one sequence.
        std::srand(7);
    }
    void TearDown() override {
        SmallAdNode::showPlace = saved_[0];
        SmallAdNode::tickCount = saved_[1];
        SettingAdNode::refreshTickCount = saved_[2];
        SmallAdNode::isReady = savedReady_;
        PromoFixture::TearDown();
    }
    // The links handed to the host's openUrl so far, in call order; nothing is really opened.
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const eng::HostArgs& args : callsOf("openUrl")) out.push_back(std::get<std::string>(args.at(0)));
        return out;
    }
    std::array<int, 3> saved_{};
    bool savedReady_ = false;
};

std::vector<std::string> slotNames(const SmallAdNode& ad) {
    std::vector<std::string> out;
    for (const GameInfo& g : ad.getSlotGames()) out.push_back(pictureFileName(g));
    return out;
}

TEST_F(PromoPanelsTest, TheSmallPanelWithOneCandidateShowsItEverywhere) {
    eng::RefPtr<SmallAdNode> ad(eng::makeRef<SmallAdNode>());
    // 135.png stands for our own game and is left out, so g2.png is the sole candidate and fills
    // the current game and all four slots.
    HttpHelper::GamesInfo = games({"135.png", "g2.png"});
    ad->onGamesInfoRefresh(nullptr);
    EXPECT_EQ(pictureFileName(ad->getCurrentGame()), "g2.png");
    EXPECT_EQ(slotNames(*ad), (std::vector<std::string>(4, "g2.png")));
    EXPECT_TRUE(SmallAdNode::isReady) << "five pictures arrived from the cache";
}

TEST_F(PromoPanelsTest, TheSmallPanelWithThreeCandidatesLeavesTheFirstForTheLastSlots) {
    eng::RefPtr<SmallAdNode> ad(eng::makeRef<SmallAdNode>());
    HttpHelper::GamesInfo = games({"a.png", "b.png", "c.png"});
    // Only the order of b and c is random, so both orders are right; a takes the last two slots
    // each time. Repeated refreshes draw again and must keep to this.
    for (int run = 0; run < 5; ++run) {
        ad->onGamesInfoRefresh(nullptr);
        const std::vector<std::string> slots = slotNames(*ad);
        EXPECT_TRUE(slots == (std::vector<std::string>{"b.png", "c.png", "a.png", "a.png"}) ||
                    slots == (std::vector<std::string>{"c.png", "b.png", "a.png", "a.png"}))
            << slots[0] << slots[1] << slots[2] << slots[3];
    }
}

// Only our own game: no candidate, and the previous choice stays instead of a division by 0.
TEST_F(PromoPanelsTest, TheSmallPanelKeepsItsChoiceWhenOnlyOurOwnGameIsListed) {
    eng::RefPtr<SmallAdNode> ad(eng::makeRef<SmallAdNode>());
    HttpHelper::GamesInfo = games({"g3.png"});
    ad->onGamesInfoRefresh(nullptr);
    HttpHelper::GamesInfo = games({"135.png"});
    ad->onGamesInfoRefresh(nullptr);
    EXPECT_EQ(pictureFileName(ad->getCurrentGame()), "g3.png");
    // Names that are not plain file names are no candidates either, so this list counts as empty
    // and the earlier choice stays.
    HttpHelper::GamesInfo = games({"..", "a\\b.png"}, false);
    ad->onGamesInfoRefresh(nullptr);
    EXPECT_EQ(pictureFileName(ad->getCurrentGame()), "g3.png");
}

TEST_F(PromoPanelsTest, ATapOnASmallPanelIconMarksOnlyThatGame) {
    eng::RefPtr<SmallAdNode> ad(eng::makeRef<SmallAdNode>());
    HttpHelper::GamesInfo = games({"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"});
    ad->onGamesInfoRefresh(nullptr);
    SmallAdNode::showPlace = 2;
    UserData::getInstance()->setMaxLevelId(10);
    ad->show();
    ASSERT_NE(ad->getIconButton(1), nullptr);
    // Copied before the tap, so the checks below name the tapped game whatever the tap does to the
    // slots.
    const GameInfo tapped = ad->getSlotGames()[1];
    ad->onBtnNewGameTouch(ad->getIconButton(1), kEnded);
    EXPECT_FALSE(ad->getIconBadge(1)->isVisible());
    // The key uses the picture's name without its ending: a tap on b.png counts under
    // newGameTouchTimes_b.
    EXPECT_EQ(getIntSetting("newGameTouchTimes_" + pictureStem(pictureFileName(tapped)), 0), 1);
    EXPECT_EQ(opened(), std::vector<std::string>{tapped.linkUrl});
}

TEST_F(PromoPanelsTest, TheBigPopupIgnoresAListOfFourBesidesOurOwnGame) {
    eng::RefPtr<BigAdLayer> big(eng::makeRef<BigAdLayer>());
    big->setVisible(false);  // as its hosts keep it
    // Five entries, but without v135.jpg only four candidates remain, one short of the popup's
    // five slots.
    HttpHelper::BigMoresGamesInfo = games({"1.jpg", "2.jpg", "v135.jpg", "3.jpg", "4.jpg"});
    big->onBigGamesInfoRefresh(nullptr);
    EXPECT_FALSE(big->moresGameActualReady());
    EXPECT_FALSE(big->isStartPictureReady());
    // Without a ready set of games the call still records the mode, but the popup stays hidden.
    big->show(1);
    EXPECT_EQ(big->getShowMode(), 1);
    EXPECT_FALSE(big->isVisible());
}

TEST_F(PromoPanelsTest, TheBigPopupPicksFiveDifferentGamesAndShowsThemInTurn) {
    eng::RefPtr<BigAdLayer> big(eng::makeRef<BigAdLayer>());
    big->intActAction();
    HttpHelper::BigMoresGamesInfo = games({"1.jpg", "2.jpg", "v135.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg"});
    // Set before the refresh, since the popup takes its starting slot from this setting.
    setIntSetting("download_img_index", 3);
    big->onBigGamesInfoRefresh(nullptr);
    ASSERT_TRUE(big->moresGameActualReady());
    ASSERT_TRUE(big->isStartPictureReady());
    // Seven candidates remain for five slots; a set drops repeats, so a size of 5 proves that the
    // picks differ.
    std::set<std::string> slots;
    for (const GameInfo& g : big->getSlotInfo()) slots.insert(pictureFileName(g));
    EXPECT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots.count("v135.jpg"), 0u);
    EXPECT_NE(pictureFileName(big->getStartInfo()), "v135.jpg");
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        // The index is read before show() moves it on, so the list starts at the stored 3 and
        // wraps from 4 to 0. The sixth show() moves it from 3 to 4, which is why the tap below
        // opens slot 4.
        shown.push_back(big->GetAdIndex());
        big->show(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 0, 1, 2, 3}));
    EXPECT_TRUE(big->isVisible());
    big->onBtnDownload(big->getDownloadButton(), kEnded);
    EXPECT_EQ(opened(), std::vector<std::string>{big->getSlotInfo()[4].linkUrl}) << "the slot shown last";
    // A tap in mode 1 leaves this count alone; it is the one the start-up ad reads for its badge.
    EXPECT_EQ(getIntSetting("enterGameTouchTimes_" + pictureStem(pictureFileName(big->getSlotInfo()[4])), 0), 0);
}

TEST_F(PromoPanelsTest, TheStartUpAdHidesItsBadgeForAGameTappedBefore) {
    eng::RefPtr<BigAdLayer> big(eng::makeRef<BigAdLayer>());
    big->intActAction();
    HttpHelper::BigMoresGamesInfo = games({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"});
    big->onBigGamesInfoRefresh(nullptr);
    // The start game is picked during the refresh, so its key is known only now, and it must be
    // stored before show(2) decides on the badge.
    setIntSetting("enterGameTouchTimes_" + pictureStem(pictureFileName(big->getStartInfo())), 1);
    big->show(2);
    EXPECT_TRUE(big->isStartAdOpen());
    EXPECT_TRUE(big->getStartAdPanel()->isVisible());
    EXPECT_FALSE(big->getNewBadge()->isVisible());
    // Closing hides the whole layer, not just the start-up panel, and sets the mode back to 0.
    big->onBtnClose(big->getStartAdCloseButton(), kEnded);
    EXPECT_FALSE(big->isVisible());
    EXPECT_FALSE(big->isStartAdOpen());
    EXPECT_EQ(big->getShowMode(), 0);
}

// Entry 0 is the head with the large picture, so the four icons are entries 1 to 4; an unfilled
// one gives an empty name.
std::vector<std::string> iconNames(const MoresAdNode& mores) {
    std::vector<std::string> out;
    for (int i = 1; i < 5; ++i) out.push_back(pictureFileName(mores.getEntries()[i]));
    return out;
}

TEST_F(PromoPanelsTest, TheMoreGamesPanelSkipsTheLargePicturesAndTheHeadsIcon) {
    eng::RefPtr<MoresAdNode> mores(eng::makeRef<MoresAdNode>());
    // 12b.jpg becomes the head, 33b.jpg is another large picture and 12.jpg is the head's own
    // icon. That leaves three games for four icons, so the last stays empty.
    HttpHelper::MoresGamesInfo = games({"12b.jpg", "33b.jpg", "12.jpg", "40.jpg", "51.jpg", "66.jpg"});
    mores->onGamesInfoRefresh(nullptr);
    EXPECT_EQ(pictureFileName(mores->getEntries()[0]), "12b.jpg");
    EXPECT_EQ(iconNames(*mores), (std::vector<std::string>{"40.jpg", "51.jpg", "66.jpg", ""}));
    // A tap on 40.jpg opens it and puts it last next time.
    mores->onBtnDownload(mores->getEntryButton(1), kEnded);
    EXPECT_EQ(opened(), std::vector<std::string>{"http://play.example/40.jpg"});
    EXPECT_TRUE(getBoolSetting("moreGameOpened_40.jpg", 0));
    EXPECT_FALSE(hasSetting("40.jpg")) << "no key is the raw server name";
    mores->onGamesInfoRefresh(nullptr);
    // Opened games move behind the unopened ones, and the rest keep their list order.
    EXPECT_EQ(iconNames(*mores), (std::vector<std::string>{"51.jpg", "66.jpg", "40.jpg", ""}));
}

TEST_F(PromoPanelsTest, TheMoreGamesPanelCountsUnopenedGamesAndATapLowersTheCount) {
    eng::RefPtr<MoresAdNode> mores(eng::makeRef<MoresAdNode>());
    HttpHelper::MoresGamesInfo = games({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"});
    mores->onGamesInfoRefresh(nullptr);
    EXPECT_TRUE(mores->moresGameActualReady());
    EXPECT_EQ(iconNames(*mores), (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg", "4.jpg"})) << "no 'b': record 0 too";
    // The count goes by the five listed games, not by the places that show them.
    EXPECT_EQ(mores->getUnopenedCount(), 5);
    mores->intActAction();
    mores->show(0);
    mores->onBtnDownload(mores->getEntryButton(0), kEnded);
    EXPECT_EQ(mores->getUnopenedCount(), 4);
    EXPECT_FALSE(mores->getNewBadge()->isVisible());
    // The first tap stored the game as opened, so a second one finds the mark and leaves the count
    // at 4.
    mores->onBtnDownload(mores->getEntryButton(0), kEnded);
    EXPECT_EQ(mores->getUnopenedCount(), 4) << "a game opened before does not count twice";
}

TEST_F(PromoPanelsTest, TheSettingsPromotionShowsTheLeastTappedGame) {
    eng::RefPtr<SettingAdNode> setting(eng::makeRef<SettingAdNode>());
    HttpHelper::SettingMoresGamesInfo = games({"s1.png", "s2.png", "s3.png"});
    // With s1 at 2 taps and the others at 0, s2 and s3 tie, and the one listed first wins.
    setIntSetting("s1_touch_times", 2);
    setting->onGamesInfoRefresh(nullptr);
    EXPECT_EQ(pictureFileName(setting->getPromotedInfo()), "s2.png");
    EXPECT_TRUE(setting->moresGameActualReady());
    setting->show();
    EXPECT_TRUE(setting->getNewBadge()->isVisible());
    setting->onBtnDownload(setting->getDownloadButton(), kEnded);
    EXPECT_FALSE(setting->getNewBadge()->isVisible());
    EXPECT_EQ(getIntSetting("s2_touch_times", 0), 1);
    EXPECT_EQ(opened(), std::vector<std::string>{"http://play.example/s2.png"});
    // All equal now but s3: the first with the fewest taps.
    for (int tick = 0; tick < 59; ++tick) setting->updateIcon(1);
    EXPECT_EQ(pictureFileName(setting->getPromotedInfo()), "s3.png");
    EXPECT_TRUE(setting->moresGameActualReady()) << "a cached picture is ready again at once";
}

}  // namespace
