// Choosing a language in the popup re-applies the running screen's texts at once, on the map and
// in a level, as a player sees it through the settings panel.
#include <gtest/gtest.h>

#include <string>

#include "e2e/ScriptedProgram.h"

namespace {

// One row of a check: a widget name plus the text and font that a single dumped entry must hold
// together.
struct Expected {
    const char* widget;
    const char* text;
    const char* font;
};

// Some widget of that name holds the text in the font (names repeat across a screen's layouts).
void expectTexts(const nlohmann::json& dump, std::initializer_list<Expected> expected, const std::string& when) {
    // Passes a row when one entry matches name, text and font at once; the right text in one entry
    // and the right font in another do not add up. Other entries of the same name may hold
    // anything, which is how two rows for txt_box_title can both pass.
    for (const Expected& e : expected) {
        // Collects what the widgets of that name really show, for the failure message; it stays
        // empty when the dump has no such widget.
        std::string held;
        bool found = false;
        for (const auto& t : dump["texts"]) {
            if (t["name"] != e.widget) continue;
            held += " \"" + t["text"].get<std::string>() + "\" (" + t["font"].get<std::string>() + ")";
            found = found || (t["text"] == e.text && t["font"] == e.font);
        }
        EXPECT_TRUE(found) << when << ": no " << e.widget << " shows \"" << e.text << "\" in " << e.font
                           << "; it holds" << held;
    }
}

// To be run on the map: opens the settings, then the language popup, with waits for them to come
// up. It ends in a newline, so further commands can be appended directly.
const char* const kOpenLanguages = R"(
tap btn_setting
wait 1
tap btn_language
wait 1.5
)";

// One run switches twice with the popup left open: English and Chinese are dumped to files, German
// is read from the dump at the end of the run.
TEST(LanguageSwitch, TheMapAndItsPopupsTakeTheChosenLanguageAtOnce) {
    e2e::Player player;
    const std::string dumps = player.file("");
    e2e::ScriptedRun run = player.play(std::string("wait 5\n") + kOpenLanguages +
                                       "dump " + dumps + "english.json\n"
                                       "tap language_2\n"  // Chinese, Simplified
                                       "dump " + dumps + "chinese.json\n"
                                       "tap language_4\n"  // German
                                       "wait 0.1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output();
    ASSERT_EQ(run.dump["screen"], "MapLevelLayer");
    nlohmann::json english = e2e::readJson(dumps + "english.json"), chinese = e2e::readJson(dumps + "chinese.json");
    expectTexts(english, {{"txt_level", "Level   1", "text.ttf"}, {"txt_language", "Language", "text.ttf"},
                          {"txt_title", "Pick a Language", "text.ttf"}, {"txt_ok", "OK", "text.ttf"}},
                "before");
    // No frame passes between the tap and the dump: the texts change with the tap itself.
    expectTexts(chinese, {{"txt_level", "关卡   1", "text.ttf"}, {"txt_language", "语言", "text.ttf"},
                          {"lives_full", "已满", "text.ttf"}, {"txt_box_title", "星星", "text.ttf"},
                          {"txt_box_title", "宝箱", "text.ttf"}, {"txt_map", "地图", "text.ttf"},
                          {"txt_share", "分享", "text.ttf"}, {"txt_title", "选择语言", "text.ttf"},
                          {"txt_ok", "确定", "text.ttf"}},
                "Chinese");
    // The level label reads the same in German as in English, so its row proves the font change
    // alone: text.ttf before, Arial now.
    expectTexts(run.dump, {{"txt_level", "Level   1", "Arial"}, {"txt_language", "Sprache", "Arial"},
                           {"txt_more_games", "Mehr Spiele", "Arial"}, {"txt_title", "Sprache wählen", "Arial"}},
                "German");
    // The stored type matches the number in the tapped widget's name, while the stored position is
    // one lower: language_4 gives 4 and 3.
    EXPECT_EQ(run.dump["store"]["languageType"], 4);
    EXPECT_EQ(run.dump["store"]["languageItemPos"], 3);
}

TEST(LanguageSwitch, TheLevelSceneTakesTheChosenLanguageAtOnce) {
    e2e::Player player;
    // The play guide has to be dismissed by its own button before back can bring up the panel with
    // btn_language. The path guide_btn_group/level_button tells that button from the map's
    // level_button.
    e2e::ScriptedRun run = player.play(std::string("wait 5\ntap level_button\nwait 5\ntap guide_btn_group/level_button\nwait 1\n"
                                                   "back\nwait 1\ntap btn_language\n"
                                                   "wait 1.5\ntap language_3\n"));  // Chinese, Traditional
    ASSERT_EQ(run.exitCode, 0) << run.output();
    ASSERT_EQ(run.dump["screen"], "GameScene");
    // No shot is fired in this script, yet the rows include the rescue and out-of-moves wording:
    // texts the player has not met yet must be switched too.
    expectTexts(run.dump, {{"txt_banner_intro", "準備好了嗎？開始！", "text.ttf"},
                           {"txt_panda_saved", "熊貓寶寶得救了！", "text.ttf"},
                           {"txt_oom_title", "步數用完了！", "text.ttf"},
                           {"txt_banner_title", "你獲得了", "text.ttf"},
                           {"txt_language", "語言", "text.ttf"},
                           {"txt_title", "選擇語言", "text.ttf"}},
                "Chinese, Traditional");
}

}  // namespace
