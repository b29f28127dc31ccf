#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Header fields of a level record (layer 0).
namespace LevelHeader {
inline constexpr int kShots = 0;
inline constexpr int kStarOne = 1;
inline constexpr int kStarTwo = 2;
inline constexpr int kStarThree = 3;
inline constexpr int kTargets = 4;
inline constexpr int kFillFirst = 5;   // four fractions, 5 to 8
inline constexpr int kFillLast = 8;
inline constexpr int kFirstCannonColour = 9;
inline constexpr int kSecondCannonColour = 10;
inline constexpr int kRowParity = 11;
inline constexpr int kColourBubbleBooster = 12;
inline constexpr int kSightBooster = 13;
inline constexpr int kSuperSwapBooster = 14;
inline constexpr int kParrotBooster = 15;
inline constexpr int kBadBoonBooster = 16;
inline constexpr int kDeathBooster = 17;
inline constexpr int kDarkPowersBooster = 18;
inline constexpr int kUsedFields = 19;
}  // namespace LevelHeader

// Read-only view of one level: 4 layers x 150 rows x 12 columns of little-endian 32-bit
// floats (28,800 bytes). Layer 0 is the header, 1 the type layer, 2 the bubble layer,
// 3 the attachment layer. Values are whole numbers (header fields 5 to 8 fractions) and are
// truncated toward zero when read as ints.
class LevelRecord {
public:
    static constexpr int kRows = 150;
    static constexpr int kColumns = 12;
    static constexpr int kLayers = 4;
    static constexpr int kFloatsPerLayer = kRows * kColumns;
    static constexpr std::size_t kLayerBytes = kFloatsPerLayer * 4;
    static constexpr std::size_t kBytes = kLayerBytes * kLayers;
    static constexpr int kHeaderLayer = 0;
    static constexpr int kTypeLayer = 1;
    static constexpr int kBubbleLayer = 2;
    static constexpr int kAttachmentLayer = 3;

    explicit LevelRecord(const unsigned char* bytes) : bytes_(bytes) {}
    // The record's kBytes bytes as stored.
    const unsigned char* bytes() const { return bytes_; }

    float rawHeader(int field) const { return rawValue(kHeaderLayer, field / kColumns, field % kColumns); }
    int header(int field) const { return truncate(rawHeader(field)); }
    float rawValue(int layer, int row, int column) const;
    int value(int layer, int row, int column) const { return truncate(rawValue(layer, row, column)); }
    int type(int row, int column) const { return value(kTypeLayer, row, column); }
    int bubble(int row, int column) const { return value(kBubbleLayer, row, column); }
    int attachment(int row, int column) const { return value(kAttachmentLayer, row, column); }

    // Lowest row whose type layer holds a non-zero value in any column; -1 when none.
    int lowestTypedRow() const;

    // Toward zero; not-a-number and values beyond the int range read as 0.
    static int truncate(float value);

private:
    const unsigned char* bytes_;
};

// A level record being written (the generator and tests build levels with it).
class LevelRecordData {
public:
    LevelRecordData() { bytes_.fill(0); }

    void setHeader(int field, float value) { set(LevelRecord::kHeaderLayer, field / 12, field % 12, value); }
    void set(int layer, int row, int column, float value);
    void setType(int row, int column, float value) { set(LevelRecord::kTypeLayer, row, column, value); }
    void setBubble(int row, int column, float value) { set(LevelRecord::kBubbleLayer, row, column, value); }
    void setAttachment(int row, int column, float value) { set(LevelRecord::kAttachmentLayer, row, column, value); }

    LevelRecord view() const { return LevelRecord(bytes_.data()); }
    const unsigned char* data() const { return bytes_.data(); }

private:
    std::array<unsigned char, LevelRecord::kBytes> bytes_;
};
