#pragma once
#include <cstdint>
#include <map>
#include <string>

// A TrueType (glyf-outline) font file as its tables, read and written byte for byte. Only the
// table directory is interpreted here; the tables themselves are raw big-endian bytes.
class SfntFile {
public:
    // False (with `error` set) when the bytes are not a TrueType font with glyf outlines.
    bool parse(const std::string& bytes, std::string& error);

    bool has(const std::string& tag) const { return tables_.count(tag) != 0; }
    const std::string& table(const std::string& tag) const;
    void set(const std::string& tag, std::string bytes) { tables_[tag] = std::move(bytes); }
    void drop(const std::string& tag) { tables_.erase(tag); }

    // The whole file: sorted directory, padded tables, checksums and head's adjustment.
    std::string serialize() const;

private:
    std::map<std::string, std::string> tables_;
};

// Big-endian access to table bytes.
struct BigEndian {
    static std::uint16_t u16(const std::string& b, std::size_t at);
    static std::int16_t s16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(u16(b, at)); }
    static std::uint32_t u32(const std::string& b, std::size_t at);
    static void put16(std::string& b, std::size_t at, std::uint16_t v);
    static void put32(std::string& b, std::size_t at, std::uint32_t v);
    static void append16(std::string& b, std::uint16_t v);
    static void append32(std::string& b, std::uint32_t v);
    // The three binary-search fields that follow a count in font tables (table directory,
    // format 4 segments): search range, entry selector and range shift for `count` entries of
    // `unit` bytes each.
    static void appendSearchFields(std::string& b, std::uint16_t count, std::uint16_t unit);
};
