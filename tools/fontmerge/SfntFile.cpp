/*
 * Takes a font file apart into a map from table tag to raw bytes, lets callers replace or remove
 * tables, and writes a complete file again with a fresh directory and checksums. The big-endian
 * helpers do the number access for this and for the code that edits tables. Their reads check the
 * length and throw std::out_of_range, which parsing turns into an error text, while their in-place
 * writes need the bytes to exist already.
 */
#include "tools/fontmerge/SfntFile.h"

#include <stdexcept>

std::uint16_t BigEndian::u16(const std::string& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::out_of_range("font table too short");
    // The casts to unsigned char matter where char is signed: a byte of 0x80 or more would
    // otherwise extend its sign into the high bits.
    return static_cast<std::uint16_t>((static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]));
}

std::uint32_t BigEndian::u32(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(u16(b, at)) << 16) | u16(b, at + 2);
}

void BigEndian::put16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v >> 8);
    b[at + 1] = static_cast<char>(v & 0xFF);
}

void BigEndian::put32(std::string& b, std::size_t at, std::uint32_t v) {
    put16(b, at, static_cast<std::uint16_t>(v >> 16));
    put16(b, at + 2, static_cast<std::uint16_t>(v & 0xFFFF));
}

void BigEndian::append16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v >> 8));
    b.push_back(static_cast<char>(v & 0xFF));
}

void BigEndian::append32(std::string& b, std::uint32_t v) {
    append16(b, static_cast<std::uint16_t>(v >> 16));
    append16(b, static_cast<std::uint16_t>(v & 0xFFFF));
}

// Finds the largest power of two not above count, which must be at least 1. Ten entries of 16
// bytes give a power of 8, so the fields are 128, 3 and 32.
void BigEndian::appendSearchFields(std::string& b, std::uint16_t count, std::uint16_t unit) {
    std::uint16_t power = 1, log2 = 0;
    while (power * 2 <= count) {
        power = static_cast<std::uint16_t>(power * 2);
        ++log2;
    }
    append16(b, static_cast<std::uint16_t>(power * unit));
    append16(b, log2);
    append16(b, static_cast<std::uint16_t>((count - power) * unit));
}

namespace {

// Adds the bytes as 32-bit words, wrapping on overflow. A tail shorter than four bytes would be
// left out, so callers pad first.
std::uint32_t checksum(const std::string& padded) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 4 <= padded.size(); i += 4) {
        sum += BigEndian::u32(padded, i);
    }
    return sum;
}

std::string padded(std::string bytes) {
    while (bytes.size() % 4 != 0) bytes.push_back('\0');
    return bytes;
}

}  // namespace

bool SfntFile::parse(const std::string& bytes, std::string& error) {
    try {
        std::uint32_t version = BigEndian::u32(bytes, 0);
        if (version != 0x00010000 && version != 0x74727565) {  // 1.0 or 'true'
            error = "not a TrueType font (collections and CFF outlines are not taken)";
            return false;
        }
        int count = BigEndian::u16(bytes, 4);
        for (int i = 0; i < count; ++i) {
            std::size_t record = 12 + static_cast<std::size_t>(i) * 16;
            // A record that starts beyond the end makes substr throw the same exception as the
            // number reads, so both end in the handler below.
            std::string tag = bytes.substr(record, 4);
            std::uint32_t offset = BigEndian::u32(bytes, record + 8);
            std::uint32_t length = BigEndian::u32(bytes, record + 12);
            // The sum is formed in size_t so that, where that is 64 bits wide, two large 32-bit
            // values cannot wrap past the check.
            if (std::size_t(offset) + length > bytes.size()) {
                error = "table '" + tag + "' runs past the end of the file";
                return false;
            }
            tables_[tag] = bytes.substr(offset, length);
        }
    } catch (const std::out_of_range&) {
        error = "the table directory is cut short";
        return false;
    }
    for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap"}) {
        if (!has(tag)) {
            error = std::string("the font has no '") + tag + "' table";
            return false;
        }
    }
    return true;
}

const std::string& SfntFile::table(const std::string& tag) const {
    // An absent table reads as empty, so a number read from it throws instead of needing a check
    // at each call.
    static const std::string none;
    auto it = tables_.find(tag);
    return it == tables_.end() ? none : it->second;
}

std::string SfntFile::serialize() const {
    const auto count = static_cast<std::uint16_t>(tables_.size());
    std::string out;
    BigEndian::append32(out, 0x00010000);
    BigEndian::append16(out, count);
    BigEndian::appendSearchFields(out, count, 16);
    // Table data starts behind the 12-byte header and a 16-byte record per table, at byte 60 for
    // three tables. The map's order gives the sorted directory.
    std::size_t offset = 12 + std::size_t(count) * 16;
    std::string body;
    std::size_t headAt = 0;
    for (const auto& [tag, bytes] : tables_) {
        std::string data = bytes;
        if (tag == "head") {
            BigEndian::put32(data, 8, 0);  // the adjustment is summed as zero
            headAt = offset + body.size();
        }
        std::string pad = padded(data);
        out += tag;
        BigEndian::append32(out, checksum(pad));
        BigEndian::append32(out, static_cast<std::uint32_t>(offset + body.size()));
        // The directory holds the length without padding, though the checksum covers the padded
        // bytes.
        BigEndian::append32(out, static_cast<std::uint32_t>(data.size()));
        body += pad;
    }
    out += body;
    if (has("head")) {
        // With the field still zero, the file's sum is subtracted from the constant, so that the
        // finished file adds up to exactly 0xB1B0AFBA.
        BigEndian::put32(out, headAt + 8, 0xB1B0AFBAu - checksum(padded(out)));
    }
    return out;
}
