/*
 * Checks widgets that show text: a plain text, digits cut from a picture, and an input field. The
 * common theme is size: a widget takes the size of its label unless it is given an area or told to
 * keep its own size, and then the text wraps inside. The input tests also cover the length limit,
 * hidden characters and the tap that brings up the keyboard.
 */
#include "UiTestSupport.h"

#include "engine/render/FontCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

using namespace eng;

namespace {

class TextWidgetTest : public UiFixture {};

TEST_F(TextWidgetTest, TextSizeIsTheLabelsTrueSize) {
    Text* text = Text::create("Play", "Arial", 30);
    Size small = text->getContentSize();
    EXPECT_EQ(small, text->getVirtualRendererSize());
    text->setString("Play again");
    EXPECT_GT(text->getContentSize().width, small.width);
    text->setFontSize(60);
    // The bound is 1.8 and not 2 because line height need not double exactly with the font size.
    EXPECT_GT(text->getContentSize().height, 1.8f * small.height);
    Size arial = text->getContentSize();
    text->setFontName("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_NE(text->getContentSize(), arial);
    // A height of 0 leaves the height open, so the text wraps at 100 and may take as many lines as
    // it needs.
    text->setTextAreaSize(Size(100, 0));
    EXPECT_FLOAT_EQ(text->getContentSize().width, 100);
    EXPECT_GT(text->getLabel()->getStringNumLines(), 1);
}

TEST_F(TextWidgetTest, TextKeptAtItsOwnSizeWrapsInside) {
    Text* text = Text::create("a long line of words", "Arial", 30);
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(120, 200));
    EXPECT_EQ(text->getContentSize(), Size(120, 200));
    EXPECT_EQ(text->getLabel()->getContentSize(), Size(120, 200));
}

TEST_F(TextWidgetTest, TextAtlasUsesTheFirstCharacterOfItsStartMap) {
    dir.writePngHeader("nums.png", 190, 28);
    TextAtlas* atlas = TextAtlas::create("10", "nums.png", 19, 28, "0");
    // Each character is 19 wide, so two make 38 and, below, four make 76.
    EXPECT_EQ(atlas->getContentSize(), Size(38, 28));
    atlas->setString("1234");
    EXPECT_EQ(atlas->getContentSize(), Size(76, 28));
    EXPECT_EQ(atlas->getLabel()->getStartChar(), '0');
}

TEST_F(TextWidgetTest, TextFieldShowsThePlaceholderAndKeepsToItsMaxLength) {
    TextField* field = TextField::create("Your name", "Arial", 24);
    Label* probe = Label::createWithSystemFont("Your name", "Arial", 24);
    EXPECT_EQ(field->getContentSize(), probe->getContentSize());
    // The placeholder gives the field its size but is never part of its string.
    EXPECT_EQ(field->getString(), "");

    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    std::vector<TextField::EventType> events;
    field->addEventListener([&](Ref*, TextField::EventType t) { events.push_back(t); });
    field->insertText("h\xC3\xA9llo");  // five characters, six bytes
    // The limit counts characters, not bytes: the four that fit take five bytes, as the accented
    // letter takes two.
    EXPECT_EQ(field->getString(), "h\xC3\xA9ll");
    EXPECT_EQ(field->getStringLength(), 4u);
    field->insertText("x");
    EXPECT_EQ(events.size(), 1u) << "nothing fits any more";
    field->deleteBackward();
    field->deleteBackward();
    field->deleteBackward();
    // Three deletions remove both l's and the accented letter whole, so no half of its byte pair
    // is left behind.
    EXPECT_EQ(field->getString(), "h");
    field->setString("abcdefgh");
    // The limit also cuts a string that is set directly.
    EXPECT_EQ(field->getString(), "abcd");
    field->setPasswordEnabled(true);
    EXPECT_EQ(field->getLabel()->getString(), "****");
}

TEST_F(TextWidgetTest, TappingATextFieldAttachesTheKeyboard) {
    TextField* field = TextField::create("tap", "Arial", 40);
    field->setPosition(360, 640);
    scene->addChild(field);
    bool attached = false;
    field->addEventListener([&](Ref*, TextField::EventType t) { attached = attached || t == TextField::EventType::ATTACH_WITH_IME; });
    // With no moves in the list this is a press and a lift at one point, a tap on the field's
    // middle.
    drag({360, 640}, {});
    EXPECT_TRUE(attached);
    EXPECT_TRUE(field->isAttachedWithIME());
}

}  // namespace
