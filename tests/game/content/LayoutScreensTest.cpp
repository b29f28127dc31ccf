#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "game/content/BuiltLayoutFixture.h"
#include "game/content/LayoutCheck.h"

namespace layoutscreens {

const std::string kFixtures = QUILLON_SOURCE_DIR "/tests/game/content/fixtures";

std::vector<std::string> layoutsIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LayoutScreensTest : public BuiltLayoutFixture {
protected:
    // The layout built at the design size as it rests once open: its "open" animation played
    // out, else its first frame. A root as big as the canvas is a screen; a smaller one is a
    // piece its owner places, checked for its labels and buttons only.
    std::vector<std::string> faultsOf(const std::string& file) {
        eng::Node* root = eng::LayoutReader::createNode(file);
        if (!root) return {"cannot build " + file};
        scene->addChild(root);
        if (eng::Timeline* timeline = eng::LayoutReader::createTimeline(file)) {
            root->runAction(timeline);
            if (timeline->isAnimationInfoExists("open")) {
                timeline->play("open", false);
                for (int i = 0; i < 120; ++i) runner.stepFrame();
            } else {
                timeline->gotoFrameAndPause(0);
                runner.stepFrame();
            }
        }
        LayoutCheck::Options options;
        options.onCanvas = root->getContentSize().width >= 720 && root->getContentSize().height >= 1280;
        std::vector<std::string> faults = LayoutCheck::faults(root, options);
        root->removeFromParent();
        return faults;
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

// Places where a layout holds alternatives that its dialog chooses between at run time, so the
// layout as built shows them together; each with the widget the fault names.
struct Alternative {
    const char* file;
    const char* one;    // the fault names this widget
    const char* other;  // and this one
};
const std::vector<Alternative>& alternatives() {
    static const std::vector<Alternative> list = {
        // the lives dialog's last row shows either its buy button or its free-coins button
        {"buy_lives.json", "lives_4/btn_buy and ", "lives_4/btn_free_coins overlap"},
        // the level-start dialog shows its full or its small panel, and the booster buttons
        // that are unlocked; boosters are not built, so it shows none
        {"game_play.json", "play_panel_full/", "play_panel_small/"},
        {"game_play.json", "/btn_booster and ", "/btn_booster overlap"},
        {"game_play_panel.json", "/btn_booster and ", "/btn_booster overlap"},
    };
    return list;
}

bool chosenAtRunTime(const std::string& file, const std::string& fault) {
    for (const Alternative& a : alternatives())
        if (file == a.file && fault.find(a.one) != std::string::npos && fault.find(a.other) != std::string::npos)
            return true;
    return false;
}

TEST_F(LayoutScreensTest, EveryLayoutKeepsItsWidgetsOnTheCanvasItsTextsInTheirBoxesAndItsButtonsApart) {
    for (const std::string& path : layoutsIn(QUILLON_SOURCE_DIR "/content/layouts")) {
        std::string file = std::filesystem::path(path).filename().string();
        std::vector<std::string> faults;
        for (const std::string& fault : faultsOf(path))
            if (!chosenAtRunTime(file, fault)) faults.push_back(fault);
        EXPECT_TRUE(faults.empty()) << file << ":\n" << joined(faults);
    }
}

// Each fixture shows one fault; the check must name it and nothing else.
TEST_F(LayoutScreensTest, TheCheckFindsAWidgetOffTheCanvasATextTooLongAndOverlappingButtons) {
    struct Case {
        const char* file;
        const char* fault;  // a piece of the one line expected
    };
    for (const Case& c : {Case{"off_canvas.json", "fixture_root/stray_badge: lies off the canvas"},
                          Case{"text_too_long.json", "fixture_root/long_label: \""},
                          Case{"overlapping_buttons.json", "fixture_root/btn_left and fixture_root/btn_right overlap"},
                          Case{"tidy_screen.json", nullptr}}) {
        std::vector<std::string> faults = faultsOf(kFixtures + "/" + c.file);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.file << ":\n" << joined(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.file << ":\n" << joined(faults);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.file << ": " << faults[0];
    }
}

}  // namespace layoutscreens
