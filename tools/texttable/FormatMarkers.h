#pragma once
#include <string>
#include <vector>

// The printf conversions of a text in order ("%d", "%s", "%02d"; "%%" is a plain percent sign).
// A translation must carry the same ones as the English text, or the formatted string would
// read an argument of the wrong type or one that was never passed.
std::vector<std::string> formatMarkers(const std::string& text);
// "%d %s" for messages; "none" when there are none.
std::string describeMarkers(const std::vector<std::string>& markers);
