/*
 * Keeps the entered text separate from what the label displays. Edits pass through the length
 * limit into text_, then refresh rebuilds the label's string and colour (placeholder, plain or
 * masked) and remeasures the widget. Keyboard edits also report an event once the field is
 * updated; setString reports none. Lengths are counted in UTF-8 characters, so trimming and
 * deleting work on whole characters.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

namespace eng {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a character, skipping the 10xxxxxx bytes that continue one, so "aé"
// (3 bytes) gives 2.
size_t characterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += !isContinuation(c);
    return n;
}

}  // namespace

TextField* TextField::create() { return makeRef<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return makeRef<TextField>(placeholder, fontName, fontSize);
}

bool TextField::init() { return init("", "Arial", 20); }

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    label_ = Label::createWithSystemFont("", fontName, fontSize);
    if (!label_ || !Widget::init()) return false;
    ignoreSize_ = true;
    placeholder_ = placeholder;
    addRenderer(label_.get());
    setTouchEnabled(true);
    refresh();
    return true;
}

std::string TextField::limited(const std::string& text) const {
    if (!maxLengthEnabled_) return text;
    size_t kept = 0, i = 0;
    for (; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Checked only where a character starts, so the cut never splits one. With a limit of 2,
        // "aéb" stops at byte 3 and keeps "aé".
        if (int(kept) == maxLength_) break;
        ++kept;
    }
    return text.substr(0, i);
}

void TextField::refresh() {
    bool empty = text_.empty();
    std::string shown = text_;
    if (password_) {
        shown.clear();
        for (size_t i = 0, n = characterCount(text_); i < n; ++i) shown += passwordSymbol_;
    }
    label_->setString(empty ? placeholder_ : shown);
    label_->setTextColor(empty ? placeholderColor_ : textColor_);
    updateSizeFromRenderer();
}

void TextField::setString(const std::string& text) {
    text_ = limited(text);
    refresh();
}

size_t TextField::getStringLength() const { return characterCount(text_); }

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    textColor_ = color;
    refresh();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    updateSizeFromRenderer();
}

void TextField::setFontName(const std::string& name) {
    label_->setFontName(name);
    updateSizeFromRenderer();
}

void TextField::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    updateSizeFromRenderer();
}

// Enabling trims the current text at once, and dropped characters do not return when the limit is
// lifted. maxLength_ starts at 0, so set the length first or the text is emptied.
void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    setString(text_);
}

void TextField::setMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& symbol) {
    if (symbol.empty()) return;
    passwordSymbol_ = symbol;
    refresh();
}

void TextField::emit(EventType type) {
    if (!fieldCallback_) return;
    // The callback may release the field or replace itself, so a reference and a copy hold both
    // until it returns.
    RefPtr<TextField> keep(this);
    ccTextFieldCallback callback = fieldCallback_;
    callback(this, type);
}

void TextField::attachWithIME() {
    attached_ = true;
    emit(EventType::ATTACH_WITH_IME);
}

void TextField::didNotSelectSelf() {
    if (!attached_) return;
    attached_ = false;
    emit(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    // Text that fits partly goes in partly: with a limit of 5, "abc" plus "def" becomes "abcde"
    // and still reports INSERT_TEXT.
    std::string next = limited(text_ + text);
    if (next == text_) return;  // full: nothing went in
    text_ = next;
    refresh();
    emit(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    // Steps back from the last byte to the start of its character: for "aé" cut goes from 2 to 1,
    // and "a" remains.
    size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    text_.erase(cut);
    refresh();
    emit(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
    // Sampled before the base handler, so nothing it does to the highlight changes whether the tap
    // counts.
    bool inside = isHighlighted();
    Widget::onTouchEnded(touch, event);
    if (inside) attachWithIME();
}

// Centres the label without scaling it: a 200 by 40 field puts it at (100, 20).
void TextField::onSizeChanged() {
    if (!label_) return;
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

}  // namespace eng
