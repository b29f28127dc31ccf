/*
 * Runs skeleton_tool on a source description and an art folder, and checks the .skel and .atlas
 * files it writes below res, or the message with which it refuses. The fixture's constructor lays
 * down the art the sources refer to: the picture hero/arm.png and the sheet s.plist with two ball
 * frames. One test expands a source with variants and templates; the other feeds in faulty
 * sources, nearly all of them made by withFault().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/ToolRun.h"

namespace {

// A scratch art folder with one loose picture and one sheet of one frame.
struct Fixture {
    std::string dir = ToolRun::scratchDir("skeleton_tool");
    // A source that uses art not listed here is refused, as the cases for "leg.png" and "t.plist"
    // show, so a new picture in a test needs an entry here too.
    Fixture() {
        ToolRun::writeFile(dir + "/art/images.json", R"({"skeletons": [
            {"skeleton": "hero/hero.skel", "picture": "hero/arm.png", "size": [8, 8], "paint": "blob"}]})");
        ToolRun::writeFile(dir + "/art/sheets/s.json", R"({"sheet": "s.plist", "frames": [
            {"name": "ball_1.png", "size": [8, 8], "paint": "dot"}, {"name": "ball_2.png", "size": [8, 8], "paint": "dot"}]})");
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
    ToolRun run(const std::string& source) {
        ToolRun::writeFile(dir + "/source.json", source);
        return ToolRun::run("skeletons/skeleton_tool", dir + "/source.json " + dir + "/art " + dir + "/res");
    }
    // A file that does not exist reads as an empty string, so the check on its content is what
    // fails.
    std::string read(const std::string& resPath) const {
        std::ifstream in(dir + "/res/" + resPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// A valid skeleton with one hole, "%", where each case puts its fault.
std::string withFault(const std::string& fault) {
    // The hole sits before the closing brace, so a fault begins with a comma and adds a member to
    // the object. A fault may repeat a key that is already there, such as "bones"; the case then
    // counts on the later one taking effect.
    std::string text = R"({"skeleton": "hero/hero.skel",
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
        "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
        "skins": {"default": {"arm": {"arm": {"image": "arm.png"}}}},
        "events": {"step": {}},
        "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20}]}}}}
        %})";
    // Only the first percent sign is replaced, so no other may stand earlier in the text.
    return text.replace(text.find('%'), 1, fault);
}

}  // namespace

TEST(SkeletonTool, WritesEachVariantWithItsTemplatesAndPictures) {
    Fixture f;
    // For n = 1 the image becomes ball_1.png and the animation roll_1. "use" brings in the
    // template spin, whose "$length" takes 0.5 from "with", both as the duration and as the time
    // of the second key.
    ToolRun r = f.run(R"({
        "variants": [{"skeleton": "balls/ball_1.skel", "with": {"n": 1}}, {"skeleton": "balls/ball_2.skel", "with": {"n": 2}}],
        "sheets": ["s.plist"],
        "templates": {"spin": {"duration": "$length", "bones": {"ball": {"rotate": [{"time": 0, "angle": 0}, {"time": "$length", "angle": 360}]}}}},
        "bones": [{"name": "root"}, {"name": "ball", "parent": "root"}],
        "slots": [{"name": "ball", "bone": "ball", "attachment": "ball"}, {"name": "arm", "bone": "root", "attachment": "arm"}],
        "skins": {"default": {"ball": {"ball": {"image": "ball_${n}.png"}}, "arm": {"arm": {"image": "hero/arm.png"}}}},
        "events": {"done": {}},
        "animations": {"roll_${n}": {"use": "spin", "with": {"length": 0.5}, "events": [{"time": 0.5, "name": "done"}]}}
    })");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (int n : {1, 2}) {
        std::string stem = "balls/ball_" + std::to_string(n);
        // With exceptions off, a broken or missing file gives a discarded value, which is no
        // object, so the next check reports it with its name.
        nlohmann::json skel = nlohmann::json::parse(f.read(stem + ".skel"), nullptr, false);
        ASSERT_TRUE(skel.is_object()) << stem;
        EXPECT_EQ(skel["skins"]["default"]["ball"]["ball"]["image"], "ball_" + std::to_string(n) + ".png");
        const auto& roll = skel["animations"]["roll_" + std::to_string(n)];
        EXPECT_EQ(roll["duration"], 0.5);
        EXPECT_EQ(roll["bones"]["ball"]["rotate"][1]["time"], 0.5);
        EXPECT_EQ(roll["events"][0]["name"], "done") << "members beside \"use\" join the template's object";
        // The first line is cut off, and what is left must match in full: a page for a ball
        // picture would fail the test.
        EXPECT_EQ(f.read(stem + ".atlas").substr(f.read(stem + ".atlas").find('\n') + 1),
                  "sheet s.plist\npage hero/arm.png\n")
            << "sheet frames need no page; a picture at the res root is a page";
    }
}

TEST(SkeletonTool, RefusesSourcesThatTheGameWouldReadWrongly) {
    struct Case {
        const char* what;
        std::string source, message;
    };
    // In the case of keys out of order, 1 comes before 0.5; in the short animation the duration
    // 0.2 ends before the key at 0.5. The "$turn" template is used without "with", so nothing
    // binds the variable. The last two sources do without withFault(): one names an output that
    // does not end in .skel, the other is not JSON at all.
    const std::vector<Case> cases = {
        {"misspelt bone key", withFault(R"(, "bones": [{"name": "root", "rotaton": 5}])"), "unknown key \"rotaton\""},
        {"parent after child", withFault(R"(, "bones": [{"name": "arm", "parent": "root"}, {"name": "root"}])"), "listed before it"},
        {"unknown bone keyed", withFault(R"(, "animations": {"a": {"bones": {"leg": {"rotate": []}}}})"), "unknown bone \"leg\""},
        {"unknown attachment keyed", withFault(R"(, "animations": {"a": {"slots": {"arm": {"attachment": [{"time": 0, "name": "fist"}]}}}})"), "\"fist\" is in no skin"},
        {"set-up attachment in no skin", withFault(R"(, "slots": [{"name": "arm", "bone": "arm", "attachment": "fist"}])"), "set-up attachment \"fist\""},
        {"keys out of order", withFault(R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 9}]}}}})"), "run in order"},
        {"duration before last key", withFault(R"(, "animations": {"a": {"duration": 0.2, "bones": {"arm": {"rotate": [{"time": 0.5, "angle": 9}]}}}})"), "ends before its last key"},
        {"undeclared event", withFault(R"(, "animations": {"a": {"events": [{"time": 0, "name": "jump"}]}})"), "\"jump\" is not declared"},
        {"picture the art lacks", withFault(R"(, "skins": {"default": {"arm": {"arm": {"image": "leg.png"}}}})"), "picture \"leg.png\""},
        {"sheet the art lacks", withFault(R"(, "sheets": ["t.plist"])"), "sheet \"t.plist\""},
        {"unbound variable", withFault(R"(, "templates": {"t": {"angle": "$turn"}}, "animations": {"a": {"bones": {"arm": {"rotate": [{"use": "t"}]}}}})"), "\"$turn\" has no value"},
        {"unknown template", withFault(R"(, "animations": {"a": {"use": "nope"}})"), "unknown template \"nope\""},
        {"template using itself", withFault(R"(, "templates": {"t": {"use": "t"}}, "animations": {"a": {"use": "t"}})"), "uses itself"},
        {"bad colour", withFault(R"(, "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "red"}])"), "\"color\" must be"},
        {"not a .skel", R"({"skeleton": "hero/hero.json", "bones": [{"name": "root"}]})", "must name a .skel"},
        {"not JSON", "{", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Fixture f;
        ToolRun r = f.run(c.source);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.what << ": " << r.errors;
    }
}
