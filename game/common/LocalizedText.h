#pragma once

namespace eng {
class Text;
}

// Puts text id `id` in the current language into the widget, with the language's font, and
// scales the widget so that it fills its label box (growing or shrinking). kind 1 reads the
// second table (name mode); style does not change the result. A null widget is ignored.
void setLocalizedText(eng::Text* text, int id, int style = 0, int kind = 0);

// The text widget last remembered for display.
extern eng::Text* Module_txtDisPlay;
eng::Text* AllDisplayTxt(eng::Text* text);
