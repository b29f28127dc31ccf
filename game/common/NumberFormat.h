#pragma once
#include <string>

// Texts of the number labels. Zero-filled widths pad with leading zeros; longer numbers show
// whole.
std::string formatDecimal(int n);
std::string formatColonNumber(int n);        // ":" and the number
std::string formatZeroFilled(int n, int width);
std::string formatMinutesSeconds(int seconds);  // "mm:ss"
std::string formatTwoInts(int a, int b);        // "a b"
// Whole seconds, a point, two digits of hundredths, then a double quote: 12.05 -> 12.05"
std::string formatSecondsHundredths(float seconds);
// The format with one int filled in.
std::string formatInt(const char* format, int n);
// A translated text with its one number placeholder ("%d") replaced by n: the text is never
// used as a format, so any other '%' in it stays as it is. A text without the placeholder is
// kept (only an empty one becomes the number).
std::string replaceNumberPlaceholder(std::string text, int n);

// Setters for number-atlas and text labels: any label with setString(std::string).
// A null label is ignored.
template <typename Label>
void setLabelText(Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

template <typename Label> void set2DotString(Label* l, int n) { setLabelText(l, formatDecimal(n)); }
template <typename Label> void setAtlasInt(Label* l, int n) { setLabelText(l, formatDecimal(n)); }
template <typename Label> void setAtlasIntRaw(Label* l, int n) { setLabelText(l, formatDecimal(n)); }
template <typename Label> void setAtlasPlainNumber(Label* l, int n) { setLabelText(l, formatDecimal(n)); }
template <typename Label> void setAtlasColonNumber(Label* l, int n) { setLabelText(l, formatColonNumber(n)); }
template <typename Label> void setAtlasColonInt(Label* l, int n) { setLabelText(l, formatColonNumber(n)); }
template <typename Label> void setString(Label* l, int n) { setLabelText(l, formatZeroFilled(n, 2)); }
template <typename Label> void setAtlasTwoDigits(Label* l, int n) { setLabelText(l, formatZeroFilled(n, 2)); }
template <typename Label> void setRealScorePair(Label* l, int n) { setLabelText(l, formatZeroFilled(n, 2)); }
template <typename Label> void setAtlasFourDigits(Label* l, int n) { setLabelText(l, formatZeroFilled(n, 4)); }
template <typename Label> void setAtlasFiveDigits(Label* l, int n) { setLabelText(l, formatZeroFilled(n, 5)); }
template <typename Label> void setAtlasMinutesSeconds(Label* l, int n) { setLabelText(l, formatMinutesSeconds(n)); }
template <typename Label> void setAtlasTwoInts(Label* l, int a, int b) { setLabelText(l, formatTwoInts(a, b)); }
template <typename Label> void setTextSeconds(Label* l, float x) { setLabelText(l, formatSecondsHundredths(x)); }
