/*
 * Presents a text entry whose real content is text_, while label_ shows a view derived from it.
 * Setters that affect that view run refresh; font and area setters go straight to the label and
 * remeasure. The edit methods update the text first and then tell the single listener through
 * emit.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace eng {

// A one-field text entry: shows its text, or the placeholder (in the placeholder colour) while
// empty. Keyboard input arrives through insertText / deleteBackward, called by whoever owns the
// keyboard; a tap on the field reports ATTACH_WITH_IME. With a maximum length on, text beyond it
// (counted in characters) is dropped.
class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    // The real text, also in password mode, and empty while the placeholder shows.
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    // An empty symbol is ignored, since masked text would then show nothing at all.
    void setPasswordStyleText(const std::string& symbol);

    // --- keyboard ---
    void attachWithIME();
    // Ends the attached state and reports DETACH_WITH_IME; does nothing when the field is not
    // attached.
    void didNotSelectSelf();
    bool isAttachedWithIME() const { return attached_; }
    // Neither edit method checks isAttachedWithIME, so the caller decides when keys are routed
    // here.
    void insertText(const std::string& text);
    void deleteBackward();
    // Holds one callback: a second call replaces the first, and an empty function turns reporting
    // off.
    void addEventListener(ccTextFieldCallback callback) { fieldCallback_ = std::move(callback); }

    Size getVirtualRendererSize() const override { return label_ ? label_->getContentSize() : Size::ZERO; }
    Node* getVirtualRenderer() override { return label_.get(); }
    Label* getLabel() const { return label_.get(); }

    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    void onSizeChanged() override;

private:
    void refresh();
    void emit(EventType type);
    // Returns a new string, which lets the length setters pass text_ itself to setString.
    std::string limited(const std::string& text) const;

    RefPtr<Label> label_;
    std::string text_, placeholder_;
    Color4B textColor_ = Color4B::WHITE, placeholderColor_ = Color4B(166, 166, 166, 255);
    bool maxLengthEnabled_ = false;
    // In characters; negative lengths are stored as 0. Applied only while maxLengthEnabled_ is
    // true.
    int maxLength_ = 0;
    bool password_ = false;
    std::string passwordSymbol_ = "*";
    bool attached_ = false;
    ccTextFieldCallback fieldCallback_;
};

}  // namespace eng
