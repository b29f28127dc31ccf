#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decodes a PNG or JPEG held in memory (a downloaded picture) into RGBA pixels, rows from the
// top. False for anything else: another format, a picture cut short, one wider or higher than
// maxSide, or bytes that do not decode.
bool decodeImageBytes(const std::string& bytes, int maxSide, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace eng
