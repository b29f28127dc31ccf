// The notice over the map after a purchase delivery: the coins, the two-hour lives they
// carried, the mask behind it for three seconds; a silent delivery shows none.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/common/GameLayout.h"
#include "game/common/NameTable.h"
#include "game/common/Settings.h"
#include "game/common/UserData.h"
#include "game/map/MapTestFixture.h"
#include "game/map/RewardNotice.h"

namespace maptest {
namespace {

TEST_F(MapTest, ADeliveryShowsItsCoinsOverTheMapForThreeSeconds) {
    struct Case {
        const char* what;
        bool silent, twoHours;
    };
    // The rows run one after another on the same UserData, each with a map of its own.
    for (const Case& c : {Case{"coins", false, false}, Case{"coins with two hours", false, true},
                          Case{"silent", true, false}}) {
        // Written in every row, also when false, so the two-hour flag of one row does not reach
        // the next.
        setBoolSetting("add2HR", c.twoHours);
        MapLevelLayer* map = addMap();
        RewardNotice* notice = map->getRewardNotice();
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(notice->group(), nullptr);
        map->addGoldNum(1000, c.silent, false, false, false);
        // At 0.8 seconds the notice must be up. The 2.4 seconds further down bring the total to
        // 3.2, just past the three seconds it stays.
        runner.advance(0.8);
        EXPECT_EQ(notice->group()->isVisible(), !c.silent) << c.what;
        EXPECT_EQ(notice->mask()->isVisible(), !c.silent) << c.what;
        if (!c.silent) {
            EXPECT_EQ(notice->coinAmount()->getString(), "1000") << c.what;
        }
        eng::Node* unlimited = findLayoutChild(notice->group(), getUiName(114));
        // This part follows the two-hour flag alone, so it must be hidden for plain coins even
        // while the notice itself is showing.
        EXPECT_EQ(unlimited->isVisible(), c.twoHours) << c.what;
        runner.advance(2.4);
        EXPECT_FALSE(notice->mask()->isVisible()) << c.what;
        EXPECT_FALSE(notice->group()->isVisible()) << c.what;
        // The label must show the new total after a silent delivery too. It is compared with the
        // stored count because the total carries over from row to row.
        EXPECT_EQ(map->getCoinLabel()->getString(), std::to_string(UserData::getInstance()->getGoldCount())) << c.what;
        map->removeFromParent();
    }
}

}  // namespace
}  // namespace maptest
