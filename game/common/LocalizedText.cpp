/*
 * Applies the current language's text, font and fitting scale to a text widget, and holds one
 * remembered widget in a global pointer.
 */
#include "game/common/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/common/Localization.h"

eng::Text* Module_txtDisPlay = nullptr;

void setLocalizedText(eng::Text* text, int id, int style, int kind) {
    (void)style;
    if (!text) {
        return;
    }
    const int language = getLanguageIndex();
    text->setString(localizedString(id, language, kind));  // text ids from the callers
    text->setFontName(localizedFontName(language, kind));
    // The content size is measured after the text and font are set, since both affect it.
    if (std::optional<float> scale = localizedFitScale(text->getContentSize(), id, language, kind)) {
        text->setScale(*scale);
    }
}

eng::Text* AllDisplayTxt(eng::Text* text) {
    Module_txtDisPlay = text;
    return text;
}
