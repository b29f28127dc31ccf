/*
 * Collects the faults of one level record as lines of text, without stopping at the first, so a
 * single run reports what a level needs changed. The header is checked first, then the cells, and
 * both passes append to the same list, which comes back empty when no rule is broken. The cell
 * pass checks each cell alone and also keeps totals, which it compares with the header once the
 * grid is done. Since later checks run on values that earlier ones have already refused, they must
 * cope with out-of-set numbers.
 */
#include "game/board/LevelValidator.h"

#include <cmath>

#include "game/board/BubbleType.h"

namespace {
std::string cellName(int row, int column) {
    return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

// The finite test is needed because floor of infinity equals infinity, which would otherwise pass
// as whole.
bool isWhole(float v) { return std::isfinite(v) && std::floor(v) == v; }

bool isOneOf(int v, std::initializer_list<int> set) {
    for (int s : set) {
        if (v == s) return true;
    }
    return false;
}

// With parity off the even rows 0, 2, 4 are shifted, with parity on the odd ones. A shifted row
// has no room for a bubble in its last column.
bool shifted(int row, bool parity) { return parity ? (row % 2 != 0) : (row % 2 == 0); }

// Attachments that only the plain construction path makes; a bubble-layer value skips them.
bool isPlainPathAttachment(int a) { return isOneOf(a, {15, 16, 52, 63, 87, 88, 89, 124}); }

// A cell makes a bubble that carries its attachment.
bool carriesAttachment(int t, int v) {
    // Tested first because a random colour marker carries its attachment whatever the bubble layer
    // holds; the other types need a bubble value of 0.
    if (BubbleKinds::isRandomColourMarker(t)) return true;
    if (t == 0 || t == BubbleKinds::kQuestionMark) return false;
    return v == 0;
}
}  // namespace

bool LevelValidator::isTypeValue(int v) {
    // The gaps are part of the rule: 5, 10 and 52 fall between the ranges and are refused.
    return (v >= 0 && v <= 4) || (v >= 6 && v <= 9) || (v >= 11 && v <= 14) || (v >= 17 && v <= 24) ||
           (v >= 27 && v <= 31) || (v >= 34 && v <= 51) || (v >= 53 && v <= 62) || (v >= 64 && v <= 71) ||
           v == 73 || v == 74 || (v >= 77 && v <= 86) || v == 116 || (v >= 125 && v <= 130);
}

bool LevelValidator::isBubbleValue(int v) {
    // These values all pass isTypeValue too, but not the other way round: 6 is a type and no
    // bubble value.
    return (v >= 0 && v <= 4) || v == 28 || v == 29 || v == 51 || (v >= 53 && v <= 62) || v == 70 || v == 71;
}

bool LevelValidator::isAttachmentValue(int v) {
    return isOneOf(v, {0, 1, 2, 3, 15, 16, 52, 63, 87, 88, 89, 124, 131, 132, 133, 134});
}

std::vector<std::string> LevelValidator::check(const LevelRecord& record) {
    std::vector<std::string> faults;
    checkHeader(record, faults);
    checkCells(record, faults);
    return faults;
}

void LevelValidator::checkHeader(const LevelRecord& record, std::vector<std::string>& faults) {
    for (int field = 0; field < LevelRecord::kFloatsPerLayer; ++field) {
        float raw = record.rawHeader(field);
        bool fraction = field >= LevelHeader::kFillFirst && field <= LevelHeader::kFillLast;
        // A field gets at most one fault from this chain. NaN is caught in each branch: it differs
        // from 0, it isn't whole, and the fraction test is a negated range because NaN compares
        // false with both bounds.
        if (field >= LevelHeader::kUsedFields && raw != 0) {
            faults.push_back("header field " + std::to_string(field) + " is unused but not 0");
        } else if (fraction && !(raw >= 0 && raw <= 0.5f)) {
            faults.push_back("header field " + std::to_string(field) + " is not a fraction from 0 to 0.5");
        } else if (!fraction && !isWhole(raw)) {
            faults.push_back("header field " + std::to_string(field) + " is not a whole number");
        }
    }
    if (record.header(LevelHeader::kShots) < 1) faults.push_back("the level has no shots");
    int s1 = record.header(LevelHeader::kStarOne), s2 = record.header(LevelHeader::kStarTwo),
        s3 = record.header(LevelHeader::kStarThree);
    // Neighbouring scores may be equal: 100, 100, 200 passes, while 100, 90, 200 is a fault.
    if (s1 < 1 || s2 < s1 || s3 < s2) faults.push_back("star scores are not positive and rising");
    for (int field : {LevelHeader::kFirstCannonColour, LevelHeader::kSecondCannonColour}) {
        if (!isOneOf(record.header(field), {0, -1, 1, 2, 3, 4, 69, 70}))
            faults.push_back("header field " + std::to_string(field) + " is not a cannon colour code");
    }
    for (int field = LevelHeader::kRowParity; field <= LevelHeader::kDarkPowersBooster; ++field) {
        if (!isOneOf(record.header(field), {0, 1}))
            faults.push_back("header field " + std::to_string(field) + " is not 0 or 1");
    }
}

void LevelValidator::checkCells(const LevelRecord& record, std::vector<std::string>& faults) {
    int lowest = record.lowestTypedRow();
    if (lowest < kMinLowestRow || lowest > kMaxLowestRow)
        faults.push_back("lowest typed row " + std::to_string(lowest) + " is outside 7 to 92");
    int targets = 0, questionMarks = 0;
    bool plainColour = false;
    for (int row = 0; row < LevelRecord::kRows; ++row) {
        for (int column = 0; column < LevelRecord::kColumns; ++column) {
            checkCell(record, row, column, faults);
            int t = record.type(row, column);
            // A target counts when its cell builds a bubble that carries it. One on an empty cell
            // or under a fixed bubble value is left out, so the declared count must leave it out
            // as well.
            if (record.attachment(row, column) == BubbleKinds::kRescueTarget &&
                carriesAttachment(t, record.bubble(row, column)))
                ++targets;
            if (t == BubbleKinds::kQuestionMark) ++questionMarks;
            if (BubbleKinds::isPlainColour(t)) plainColour = true;
        }
    }
    int declared = record.header(LevelHeader::kTargets);
    if (declared < 1 || declared > kMaxTargets)
        faults.push_back("target count " + std::to_string(declared) + " is outside 1 to 34");
    // Separate from the range test above, so a declared 0 with two targets placed gives two
    // faults.
    if (declared != targets)
        faults.push_back("target count " + std::to_string(declared) + " differs from the " +
                         std::to_string(targets) + " rescue targets placed");
    if (!plainColour) faults.push_back("the type layer holds no plain colour");
    if (questionMarks > kMaxQuestionMarks) faults.push_back("more than 200 question marks");
}

void LevelValidator::checkCell(const LevelRecord& record, int row, int column, std::vector<std::string>& faults) {
    for (int layer = 1; layer < LevelRecord::kLayers; ++layer) {
        // Starts at layer 1 because the header has its own pass in checkHeader, where fractions
        // are allowed in some fields.
        if (!isWhole(record.rawValue(layer, row, column)))
            faults.push_back("layer " + std::to_string(layer) + " " + cellName(row, column) + " is not whole");
    }
    int t = record.type(row, column), v = record.bubble(row, column), a = record.attachment(row, column);
    std::string at = cellName(row, column);
    if (!isTypeValue(t)) faults.push_back("type " + std::to_string(t) + " at " + at + " is not a level kind");
    if (!isBubbleValue(v)) faults.push_back("bubble " + std::to_string(v) + " at " + at + " is not a level kind");
    if (!isAttachmentValue(a))
        faults.push_back("attachment " + std::to_string(a) + " at " + at + " is not a level kind");
    // Attachments 1 to 3 don't make a cell count as filled: a lone 2 in the last column of a
    // shifted row raises no fault, a lone 15 does.
    bool meaningful = t != 0 || v != 0 || (a != 0 && a > 3);
    bool shiftedRow = shifted(row, record.header(LevelHeader::kRowParity) != 0);
    if (meaningful && shiftedRow && column == LevelRecord::kColumns - 1)
        faults.push_back("cell " + at + " lies past the right edge of a shifted row");
    // For these three types the bubble layer has no effect, so a value there would vanish without
    // notice.
    if (v != 0 && (t == 0 || t == BubbleKinds::kQuestionMark || BubbleKinds::isRandomColourMarker(t)))
        faults.push_back("bubble value at " + at + " is ignored by its type");
    if (BubbleKinds::isChainPiece(t) && v == 0) faults.push_back("chain piece at " + at + " has no bubble");
    // The first branch takes the cells that build no known bubble, the second those where a bubble
    // value skips the plain path. They are exclusive, so an attachment is reported as lost once.
    if (a > 3 && (t == 0 || t == BubbleKinds::kQuestionMark))
        faults.push_back("attachment at " + at + " has no bubble to carry it");
    else if (isPlainPathAttachment(a) && !carriesAttachment(t, v))
        faults.push_back("attachment at " + at + " is dropped by the bubble value");
}
