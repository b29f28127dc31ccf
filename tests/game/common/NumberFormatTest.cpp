#include "game/common/NumberFormat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FakeLabel {
    void setString(const std::string& s) { text = s; }
    std::string text;
};

TEST(NumberFormatTest, LabelTexts) {
    struct Case {
        std::function<void(FakeLabel*)> set;
        const char* expected;
    };
    // The digit counts are minimum widths: 42 is padded to "0042", while 1234567 passes through
    // the five-digit setter uncut. Minutes don't roll over into hours, so 125 gives 2 * 60 + 5 as
    // "02:05" and 3600 gives "60:00". Seconds always carry two decimals, so 3.5 becomes "3.50" and
    // a quote mark.
    const Case cases[] = {
        {[](FakeLabel* l) { setAtlasInt(l, 1234); }, "1234"},
        {[](FakeLabel* l) { set2DotString(l, -5); }, "-5"},
        {[](FakeLabel* l) { setAtlasColonNumber(l, 7); }, ":7"},
        {[](FakeLabel* l) { setString(l, 5); }, "05"},
        {[](FakeLabel* l) { setAtlasTwoDigits(l, 123); }, "123"},
        {[](FakeLabel* l) { setAtlasFourDigits(l, 42); }, "0042"},
        {[](FakeLabel* l) { setAtlasFiveDigits(l, 42); }, "00042"},
        {[](FakeLabel* l) { setAtlasFiveDigits(l, 1234567); }, "1234567"},
        {[](FakeLabel* l) { setAtlasMinutesSeconds(l, 125); }, "02:05"},
        {[](FakeLabel* l) { setAtlasMinutesSeconds(l, 3600); }, "60:00"},
        {[](FakeLabel* l) { setAtlasTwoInts(l, 3, 14); }, "3 14"},
        {[](FakeLabel* l) { setTextSeconds(l, 12.05f); }, "12.05\""},
        {[](FakeLabel* l) { setTextSeconds(l, 3.5f); }, "3.50\""},
    };
    for (const Case& c : cases) {
        // A fresh label per case, so a setter that writes nothing can't pass on the text of the
        // case before.
        FakeLabel label;
        c.set(&label);
        EXPECT_EQ(label.text, c.expected);
    }
}

// A label that counts every text it is given, whoever it is (a call through a null one would
// count too, and the sanitizer would stop it).
struct CountingLabel {
    void setString(const std::string&) { ++calls; }
    // Shared by the whole type, so a call is counted without a valid object to count it in.
    static inline int calls = 0;
};

TEST(NumberFormatTest, NullLabelIsIgnored) {
    // Typed rather than a bare nullptr, because the setters take their label type from the
    // argument.
    CountingLabel* none = nullptr;
    const std::function<void()> setters[] = {
        [&] { setAtlasInt(none, 3); },          [&] { set2DotString(none, -5); },
        [&] { setAtlasColonNumber(none, 7); },  [&] { setString(none, 5); },
        [&] { setAtlasFourDigits(none, 42); },  [&] { setAtlasMinutesSeconds(none, 125); },
        [&] { setAtlasTwoInts(none, 3, 14); },  [&] { setTextSeconds(none, 1.5f); },
        [&] { setLabelText(none, "text"); },
    };
    // The count outlives a test, so a repeated run in the same process would otherwise start above
    // zero.
    CountingLabel::calls = 0;
    for (const auto& set : setters) {
        set();
    }
    EXPECT_EQ(CountingLabel::calls, 0);
    CountingLabel label;
    setAtlasInt(&label, 3);
    EXPECT_EQ(CountingLabel::calls, 1) << "the same setter reaches a label that is there";
}

TEST(NumberFormatTest, FormatIntFillsOneInt) {
    EXPECT_EQ(formatInt("level_%d_starCount_", 7), "level_7_starCount_");
    EXPECT_EQ(formatInt("%05d", 42), "00042");
    // A null pattern gives an empty string and is not passed on to the formatter.
    EXPECT_EQ(formatInt(nullptr, 1), "");
}

// A translated text takes its number in place of its one placeholder; whatever else it holds
// (a percent sign, a second marker) is text, never a format.
TEST(NumberFormatTest, ReplaceNumberPlaceholderNeverFormats) {
    EXPECT_EQ(replaceNumberPlaceholder("Reach level %d", 60), "Reach level 60");
    EXPECT_EQ(replaceNumberPlaceholder("%d. seviyeye ulaş", 60), "60. seviyeye ulaş");
    // As a printf pattern, "% s" in "100% sure" would already be a conversion; here only the "%d"
    // is replaced and the rest stays as written.
    EXPECT_EQ(replaceNumberPlaceholder("100% sure: level %d %s %n", 7), "100% sure: level 7 %s %n");
    EXPECT_EQ(replaceNumberPlaceholder("no marker", 7), "no marker");
    // An empty text gives the bare number, unlike a text without a marker, which comes back
    // unchanged.
    EXPECT_EQ(replaceNumberPlaceholder("", 7), "7");
}

}  // namespace
