/*
 * Builds a tiny game in a scratch folder (one source file, a table and four line files of texts,
 * an empty layouts folder) and runs textcheck_tool on it with the built fonts. A test changes the
 * fixture's source or overrides first and then calls run(), which writes everything out, so later
 * changes have no effect on the result. The tests cover texts that must pass, texts that must be
 * refused, and how the tool finds out which text ids the source can show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/ToolRun.h"

namespace {

// A small game (its sources), its texts for every offered language and the built fonts.
struct CheckFixture {
    std::string dir = ToolRun::scratchDir("textcheck");
    // id -> text for every language; `overrides` changes one language's text.
    std::map<int, std::string> texts = {{5, "Level %d"}, {6, "Play"}, {7, "A#B"}};
    // An empty string counts as an override too, which is how a case makes a missing text.
    std::map<std::pair<int, int>, std::string> overrides;  // (language, id) -> text
    // Shows ids in three ways: as a number, through a constant defined further down, and through a
    // name in a namespace. Two constants are called replay, and only text::replay, 7, has a text;
    // mistaking it for entry::replay, 1200, would ask for an id without one.
    std::string source = "void f(eng::Text* t, bool won) {\n"
                         "    setLocalizedText(t, 5);\n"
                         "    setLocalizedText(t, won ? kPlay : text::replay);\n"
                         "}\n"
                         "constexpr int kPlay = 6;\n"
                         "namespace entry { constexpr int replay = 1200; }  // a widget's name entry\n"
                         "namespace text { constexpr int replay = 7; }\n";

    ~CheckFixture() { std::filesystem::remove_all(dir); }

    std::string textFor(int language, int id) const {
        auto o = overrides.find({language, id});
        return o != overrides.end() ? o->second : texts.at(id);
    }
    ToolRun run() {
        ToolRun::writeFile(dir + "/game/screen/Screen.cpp", source);
        std::string main;
        for (const auto& [id, text] : texts) {
            main += std::to_string(id);
            // Languages 0 to 23 share one table, a column each; the four below have a file of
            // their own. An override for a language outside both sets would not be written
            // anywhere.
            for (int column = 0; column < 24; ++column) main += "\t" + textFor(column, id);
            main += "\n";
        }
        ToolRun::writeFile(dir + "/texts/bird.tsv", main);
        for (int language : {31, 45, 53, 62}) {
            std::string lines;
            for (const auto& entry : texts) lines += std::to_string(entry.first) + "\t" + textFor(language, entry.first) + "\n";
            ToolRun::writeFile(dir + "/texts/lang" + std::to_string(language) + ".tsv", lines);
        }
        std::filesystem::create_directories(dir + "/layouts");
        // The fonts are taken from the build's res folder, so they have to be built before these
        // tests run.
        const std::string res = std::string(QUILLON_BINARY_DIR) + "/res";
        return ToolRun::run("textcheck_tool", dir + "/game " + dir + "/texts " + dir + "/layouts " + res +
                                                  "/text.ttf " + res + "/fonts/Arial.ttf " + dir + "/ids.txt");
    }
    std::string ids() const {
        std::ifstream in(dir + "/ids.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST(TextCheckTool, PassesWrittenTextsAndListsTheIdsTheCodeCanShow) {
    CheckFixture f;
    f.overrides[{3, 6}] = "プレイ";  // text.ttf has the kana
    f.overrides[{8, 6}] = "Играть";   // Arial has Cyrillic
    ToolRun r = f.run();
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(f.ids().find("5\n6\n7\n"), std::string::npos) << f.ids();
}

TEST(TextCheckTool, FailsTheBuildOnTextsTheGameWouldShowWrong) {
    struct Case {
        const char* what;
        int language, id;
        std::string text;
        std::string message;
    };
    // Language 13 lies in the main table and 53 in a line file, so a missing text is tried in both
    // forms. "A#B" holds one line break and "AB" none. "Úroveň %s" has as many markers as "Level
    // %d", but of another kind.
    const std::vector<Case> cases = {
        {"no text in a language", 13, 6, "", "language 13, text id 6: no text"},
        {"a line file lacks it", 53, 7, "", "language 53, text id 7: no text"},
        {"a marker lost", 4, 5, "Level", "language 4, text id 5: format markers none, the English has %d"},
        {"a marker of another kind", 62, 5, "Úroveň %s", "language 62, text id 5: format markers %s"},
        {"a line break lost", 9, 7, "AB", "language 9, text id 7: 0 line breaks ('#'), the English has 1"},
        {"a character its font lacks", 4, 6, "开始", "language 4, text id 6: Arial has no glyph for \"开始\""},
    };
    for (const Case& c : cases) {
        CheckFixture f;
        f.overrides[{c.language, c.id}] = c.text;
        ToolRun r = f.run();
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.what << ": " << r.errors;
    }
}

TEST(TextCheckTool, ReadsComputedIdsFromTheirNoteAndRefusesThoseWithout) {
    CheckFixture f;
    f.source = "void f(eng::Text* t) { setLocalizedText(t, 5); }\n"
               "constexpr int kPlay = 6;\n"
               "void h(eng::Text* t) { setLocalizedText(t, kPlay); setLocalizedText(t, 7); }\n"
               "\n\n"
               "void g(eng::Text* t, int i) {\n"
                "    // text ids 8 to 9\n"
                "    setLocalizedText(t, 8 + i);\n"
                "    setLocalizedText(t, 177 + std::rand() % 2);\n"
                "    setLocalizedText(t, base * i);\n"
                "    setLocalizedText(t, 5);  // text ids 5\n"
                "    setLocalizedText(t, base + i);\n"  // the note above is the other call's
                "}\n";
    ToolRun r = f.run();
    EXPECT_NE(r.exitCode, 0);
    // These reports all come from one run, so the tool has to go on after the first fault.
    EXPECT_NE(r.errors.find("language 0, text id 8: no text"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("language 0, text id 9: no text"), std::string::npos) << r.errors;
    // This call has no note: a remainder by 2 is 0 or 1, so its ids can be worked out as 177 and
    // 178.
    EXPECT_NE(r.errors.find("language 0, text id 178: no text"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("Screen.cpp:10: cannot tell which text ids `base * i` can be"), std::string::npos)
        << r.errors;
    EXPECT_NE(r.errors.find("Screen.cpp:12: cannot tell which text ids `base + i` can be"), std::string::npos)
        << r.errors;
}

TEST(TextCheckTool, ReadsTheIdsAHelperPassesOnAtTheHelpersOwnCalls) {
    CheckFixture f;
    // Neither 11 nor 12 has a text, so the missing-text errors prove that the ids were read where
    // the helper and the lambda are called.
    f.source += "namespace {\n"
                "void setButton(eng::Text* label, int id) {\n"
                "    if (label) {\n"
                "        setLocalizedText(label, id);\n"
                "    }\n"
                "}\n"
                "}  // namespace\n"
                "void k(eng::Text* t) {\n"
                "    setButton(t, 11);\n"
                "    auto fit = [](eng::Text* l, int textId, float w) { setLocalizedText(l, textId); };\n"
                "    fit(t, 12, 1.0f);\n"
                "}\n";
    ToolRun r = f.run();
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("language 0, text id 11: no text"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("language 0, text id 12: no text"), std::string::npos) << r.errors;
    // Inside the helpers the id is just a parameter, and that must not be reported as an id that
    // cannot be told.
    EXPECT_EQ(r.errors.find("cannot tell"), std::string::npos) << r.errors;
}
