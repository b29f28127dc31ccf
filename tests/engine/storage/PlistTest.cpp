/*
 * Drives the property list reader and writer of FileUtils through text in memory, files on the
 * search path and a write followed by a read. Failures are judged by two signs together: an empty
 * container comes back and a LogCapture holds the complaint. Comparisons go through Value's
 * equality, which also compares the kind, so an integer that came back as a double would fail.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/storage/FileUtilsFixture.h"
#include "engine/storage/LogCapture.h"
#include "engine/storage/ValuePrinter.h"

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

class PlistTest : public FileUtilsFixture {
protected:
    // The length is passed along with the pointer, so the empty text in the damage table reaches
    // the reader as zero bytes.
    ValueMap parse(const std::string& text) {
        return fu->getValueMapFromData(text.data(), text.size());
    }
};

// A sprite sheet shaped document whose values each probe one rule, such as an integer padded with
// spaces, an integer beyond 32 bits, a self-closing string and escaped markup. Other tests reuse
// it as a file whose top value is a dictionary.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>bubble_1.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{60,60}}</string>
            <key>rotated</key><false/>
            <key>trimmed</key><true/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer> 3 </integer>
        <key>negative</key><integer>-12</integer>
        <key>wide</key><integer>5000000000</integer>
        <key>scale</key><real>0.5</real>
        <key>tiny</key><real>-1.25e-3</real>
        <key>made</key><date>2026-03-14T09:30:00Z</date>
        <key>blob</key><data>AAEC</data>
        <key>empty</key><string/>
        <key>escaped</key><string>a &lt;b&gt; &amp; "c"</string>
    </dict>
    <key>sizes</key>
    <array>
        <integer>1</integer>
        <array><string>x</string><true/></array>
        <dict><key>k</key><real>2</real></dict>
    </array>
</dict>
</plist>
)";

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TEST_F(PlistTest, ReadsNestedContainersAndEveryScalar) {
    LogCapture log;
    ValueMap m = parse(kSheet);
    // A sound document must be silent. Without this check a reader that grumbled about an element
    // yet still returned a value would pass.
    EXPECT_TRUE(log.lines().empty()) << log.joined();

    const ValueMap& frame = m["frames"].asValueMap().at("bubble_1.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{2,2},{60,60}}");
    EXPECT_EQ(frame.at("rotated"), Value(false));
    EXPECT_EQ(frame.at("trimmed"), Value(true));

    const ValueMap& meta = m["metadata"].asValueMap();
    EXPECT_EQ(meta.at("format"), Value(3));
    EXPECT_EQ(meta.at("negative"), Value(-12));
    EXPECT_EQ(meta.at("wide").asDouble(), 5000000000.0);  // too wide for int: not wrapped
    EXPECT_EQ(meta.at("scale"), Value(0.5));
    EXPECT_EQ(meta.at("tiny"), Value(-1.25e-3));
    // Dates and data blocks have no kind of their own here: both come back as strings holding the
    // element's text, with the data left undecoded.
    EXPECT_EQ(meta.at("made"), Value("2026-03-14T09:30:00Z"));
    EXPECT_EQ(meta.at("blob"), Value("AAEC"));
    EXPECT_EQ(meta.at("empty"), Value(""));
    EXPECT_EQ(meta.at("escaped"), Value("a <b> & \"c\""));

    const ValueVector& sizes = m["sizes"].asValueVector();
    ASSERT_EQ(sizes.size(), 3u);
    // The elements differ in kind, so this also shows that an array keeps document order and does
    // not need uniform content.
    EXPECT_EQ(sizes[0], Value(1));
    EXPECT_EQ(sizes[1], Value(ValueVector{Value("x"), Value(true)}));
    EXPECT_EQ(sizes[2].asValueMap().at("k").asFloat(), 2.0f);
}

TEST_F(PlistTest, DamagedDocumentsGiveNothingAndALogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Puts a fragment inside a well-formed plist element, so that the fault under test is the only
    // one in the text.
    auto wrap = [](const std::string& body) {
        return "<plist version=\"1.0\">" + body + "</plist>";
    };
    // The faults range from broken XML to well-formed XML that breaks the plist rules. One bad
    // leaf is enough to lose the whole document: in "fault deep inside" an empty integer sits
    // under a dict, an array and another dict, and the result is still empty.
    const Case cases[] = {
        {"cut short", std::string(kSheet).substr(0, std::strlen(kSheet) / 2)},
        {"not xml", "this is not a property list"},
        {"empty", ""},
        {"key without value", wrap("<dict><key>a</key><integer>1</integer><key>b</key></dict>")},
        {"value without key", wrap("<dict><integer>1</integer></dict>")},
        {"unknown element", wrap("<dict><key>a</key><float>1</float></dict>")},
        {"bad integer", wrap("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"bad real", wrap("<dict><key>a</key><real>half</real></dict>")},
        {"fault deep inside",
         wrap("<dict><key>a</key><array><dict><key>b</key><integer/></dict></array></dict>")},
        {"two top values", wrap("<dict/><dict/>")},
        {"array at the top", wrap("<array><integer>1</integer></array>")},
        {"only a comment", "<!-- -->"},
        {"only a declaration and a doctype",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x\">"},
        {"nested past the parser's depth", std::string(5000, '<')},
        {"nested arrays past the parser's depth",
         wrap(repeat("<array>", 400) + repeat("</array>", 400))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the line count from carrying over to the next one.
        LogCapture log;
        EXPECT_TRUE(parse(c.text).empty());
        // Exactly one line is wanted, so a fault found deep down must not be reported again by
        // each enclosing level.
        EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    }
}

TEST_F(PlistTest, FilesAreFoundThroughTheSearchPaths) {
    // The sheet lies in a subfolder of the search path, so the lookup has to join "res" with a
    // relative name that itself contains a folder.
    root.write("res/particles/pop.plist", kSheet);
    root.write("res/list.plist",
               "<plist><array><integer>4</integer><string>b</string></array></plist>");
    fu->addSearchPath("res");
    EXPECT_EQ(fu->getValueMapFromFile("particles/pop.plist")["metadata"].asValueMap().at("format"),
              Value(3));
    EXPECT_EQ(fu->getValueVectorFromFile("list.plist"), (ValueVector{Value(4), Value("b")}));

    // The capture starts only after the good reads, so the count of two below belongs to the two
    // mismatched reads, one line each.
    LogCapture log;
    EXPECT_TRUE(fu->getValueVectorFromFile("particles/pop.plist").empty());  // holds a dict
    EXPECT_TRUE(fu->getValueMapFromFile("list.plist").empty());              // holds an array
    EXPECT_EQ(log.lines().size(), 2u) << log.joined();
}

TEST_F(PlistTest, MissingOrDamagedFilesGiveNothingAndNameTheFile) {
    root.write("res/broken.plist", "<plist><dict><key>a</key>");
    fu->addSearchPath("res");
    // One file exists but stops in the middle of a dictionary, the other does not exist. Callers
    // see the same empty result, and only the log tells which file was at fault.
    for (const std::string name : {"broken.plist", "absent.plist"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_TRUE(fu->getValueMapFromFile(name).empty());
        EXPECT_TRUE(fu->getValueVectorFromFile(name).empty());
        EXPECT_TRUE(log.contains(name)) << log.joined();
    }
}

TEST_F(PlistTest, WrittenDictionaryReadsBackTheSame) {
    ValueMap inner{{"n", Value(-3)},
                   {"list", Value(ValueVector{Value(1.5), Value(false), Value("")})}};
    // The entries are picked for what a text format can lose: the largest int, a decimal with no
    // exact binary form, markup characters in both key and value, a line break, non-ASCII text, an
    // empty map, and strings made of or padded with spaces. Spaces in a string must survive,
    // although the reader ignores them around an integer.
    ValueMap m{
        {"int", Value(2147483647)},   {"double", Value(0.1)},
        {"bool", Value(true)},        {"text", Value("<&> \"quoted\" 'single'\nsecond line")},
        {"unicode", Value("ß ✓ 泡")}, {"empty", Value(ValueMap{})},
        {"inner", Value(inner)},      {"key with <markup> & spaces", Value("v")},
        {"blank", Value("  ")},       {"padded", Value("  x  ")},
    };
    std::string path = root / "out.plist";
    ASSERT_TRUE(fu->writeValueMapToFile(m, path));
    EXPECT_EQ(fu->getValueMapFromFile(path), m);
    // Comparing whole maps would fail here because the kind changes from float to double, so the
    // value is read back with asFloat.
    ValueMap withFloat{{"f", Value(0.3f)}};  // floats come back as doubles of the same value
    ASSERT_TRUE(fu->writeValueMapToFile(withFloat, path));
    EXPECT_EQ(fu->getValueMapFromFile(path).at("f").asFloat(), 0.3f);
}
