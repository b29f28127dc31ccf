/*
 * Keeps three stacked sprites, indexed 0 normal, 1 pressed and 2 disabled, and makes one of them
 * visible at a time. The press-state hooks call showLook, which picks the sprite and then has
 * layoutRenderers scale everything. Loading a picture goes through loadLook, which marks the look
 * as loaded, refreshes the size and shows the current look again. The title label is made by the
 * first call that needs it, and it sizes the button as long as no normal picture is loaded.
 */
#include "engine/ui/Button.h"

#include "engine/ui/WidgetPicture.h"

namespace eng {

Button* Button::create() { return makeRef<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return makeRef<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    // The sprites are made before the base init, so a size or press hook called from there would
    // find them.
    for (RefPtr<Sprite>& look : looks_) look = Sprite::create();
    if (!Widget::init()) return false;
    ignoreSize_ = true;
    for (RefPtr<Sprite>& look : looks_) addRenderer(look.get());
    setTouchEnabled(true);
    showLook(0);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!init()) return false;
    // A picture that cannot be shown does not fail init; its look just stays unloaded.
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) { loadLook(0, name, type); }
void Button::loadTexturePressed(const std::string& name, TextureResType type) { loadLook(1, name, type); }
void Button::loadTextureDisabled(const std::string& name, TextureResType type) { loadLook(2, name, type); }

void Button::loadLook(int look, const std::string& name, TextureResType type) {
    // An empty name leaves the look as it was, which is how create() with just a normal picture
    // skips the other two.
    if (name.empty()) return;
    if (!WidgetPicture::show(looks_[look].get(), name, type)) return;
    // This must come before the next two calls, since both the size and the choice of sprite
    // depend on loaded_.
    loaded_[look] = true;
    updateSizeFromRenderer();
    // The new picture may replace a fallback: if the button is pressed while showing the normal
    // sprite, loading the pressed one swaps it in at once.
    showLook(look_);
}

void Button::showLook(int look) {
    // look_ keeps the look asked for, even when the normal sprite stands in, so the pressed zoom
    // works without a pressed picture.
    look_ = look;
    int shown = loaded_[look] ? look : 0;
    for (int i = 0; i < 3; ++i)
        if (looks_[i]) looks_[i]->setVisible(i == shown);
    layoutRenderers();
}

Size Button::getVirtualRendererSize() const {
    if (loaded_[0]) return looks_[0]->getContentSize();
    return title_ ? title_->getContentSize() : Size::ZERO;
}

Node* Button::getVirtualRenderer() { return looks_[0].get(); }

void Button::onSizeChanged() { layoutRenderers(); }

void Button::layoutRenderers() {
    float zoom = (pressedAction_ && look_ == 1) ? 1 + zoomScale_ : 1.0f;
    for (const RefPtr<Sprite>& look : looks_) {
        if (!look) continue;
        fitRenderer(look.get(), look->getContentSize());
        // The zoom multiplies the scale left by fitRenderer, so the order matters: a scale of 2
        // with zoomScale_ 0.1 becomes 2.2 while pressed.
        look->setScale(look->getScaleX() * zoom, look->getScaleY() * zoom);
    }
    if (title_) {
        title_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
        title_->setScale(zoom);
    }
}

Label* Button::getTitleRenderer() {
    if (!title_) {
        title_ = Label::createWithSystemFont("", "Arial", 14);
        addRenderer(title_.get());
        layoutRenderers();
    }
    return title_.get();
}

void Button::titleChanged() {
    // Without a picture the title sizes the button.
    if (!loaded_[0]) updateSizeFromRenderer();
}

void Button::setTitleText(const std::string& text) {
    getTitleRenderer()->setString(text);
    titleChanged();
}

// Unlike the setters, the title getters do not create the label.
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& name) {
    getTitleRenderer()->setFontName(name);
    titleChanged();
}

std::string Button::getTitleFontName() const { return title_ ? title_->getFontName() : std::string(); }

void Button::setTitleFontSize(float size) {
    getTitleRenderer()->setFontSize(size);
    titleChanged();
}

// 14 matches the size getTitleRenderer gives a new label.
float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : 14.0f; }

void Button::setTitleColor(const Color3B& color) { getTitleRenderer()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const {
    if (!title_) return Color3B::WHITE;
    const Color4B& c = title_->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    layoutRenderers();
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    layoutRenderers();
}

}  // namespace eng
