#pragma once
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng {

// A touchable picture with normal, pressed and disabled looks (image files or sprite frames)
// and an optional title. A look that was never loaded shows the normal picture; with the
// pressed action on, the pictures and title grow by the zoom scale while pressed.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& name);
    std::string getTitleFontName() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // Made on first use.
    Label* getTitleRenderer();
    Label* getTitleLabel() { return getTitleRenderer(); }

    void setPressedActionEnabled(bool enabled);
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    // Which look shows now: 0 normal, 1 pressed, 2 disabled.
    int getShownLook() const { return look_; }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override { showLook(0); }
    void onPressStateChangedToPressed() override { showLook(1); }
    void onPressStateChangedToDisabled() override { showLook(2); }

private:
    void loadLook(int look, const std::string& name, TextureResType type);
    void showLook(int look);
    void layoutRenderers();
    void titleChanged();

    RefPtr<Sprite> looks_[3];
    bool loaded_[3] = {false, false, false};
    RefPtr<Label> title_;
    int look_ = 0;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace eng
