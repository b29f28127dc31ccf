// The content rules of a level in its place in the game: where each kind may stand, what a
// chain needs to break, what the level's gift bags and fairies need, and which booster flags
// go with which kinds.
#include <algorithm>
#include <set>

#include "game/board/BubbleType.h"
#include "game/board/LevelValidator.h"
#include "game/board/kinds/ChainWalk.h"
#include "game/board/kinds/GiftBagOutcomes.h"
#include "game/board/kinds/ObstacleRules.h"

namespace {
constexpr int kFirstFairyLevel = 40, kLastFairyLevel = 49;
// The fault text in checkContent spells this 6 out, so the two have to change together.
constexpr int kFairyCandidatesNeeded = 6;

std::string at(int levelIndex, int row, int column) {
    return "level index " + std::to_string(levelIndex) + " (" + std::to_string(row) + ", " + std::to_string(column) + "): ";
}
std::string at(int levelIndex) { return "level index " + std::to_string(levelIndex) + ": "; }

// Must give the same answer as the function of this name in LevelValidator.cpp, or the chain walk
// and the right-edge check would disagree on which rows are shifted.
bool shifted(int row, bool parity) { return parity ? (row % 2 != 0) : (row % 2 == 0); }

// The kind of the bubble a cell builds, or 0 when it builds none or a random colour.
BubbleType builtKind(const LevelRecord& r, int row, int column) {
    // A bubble value outranks the type: type 1 with a fixed bubble value 4 builds kind 4. A random
    // bubble value gives 0, because the kind isn't known until the level is built.
    int t = r.type(row, column), v = r.bubble(row, column);
    if (t == 0 || t == BubbleKinds::kQuestionMark) return 0;
    if (v != 0) return BubbleKinds::isRandomBubbleLayerValue(v) ? 0 : v;
    return t;
}

bool buildsPlainColour(const LevelRecord& r, int row, int column) {
    // The markers need their own test because builtKind returns a marker's own number, which isn't
    // a colour, although the cell ends up with a plain one. A value in the bubble layer rules them
    // out here.
    int t = r.type(row, column), v = r.bubble(row, column);
    if (BubbleKinds::isRandomColourMarker(t) || BubbleKinds::isLinkedColourMarker(t)) return v == 0;
    return BubbleKinds::isPlainColour(builtKind(r, row, column));
}

// Booster flags that a level's guide needs kept off: the free fireball shows only without
// bad boon, death and dark powers; the lightning, dark-powers and extra-bubbles guides point
// at a bar without the boosters named here.
struct FlagExclusion {
    int levelIndex;
    std::array<int, 3> fields;  // 0 pads
};
// Each entry pairs a level index with header fields that must be 0 there: at index 23, fields 17
// and 18.
constexpr FlagExclusion kGuideExclusions[] = {
    {18, {16, 17, 18}},
    {19, {16, 0, 0}},
    {23, {17, 18, 0}},
    {161, {17, 0, 0}},
};

struct Holdings {
    // Dark powers and countdowns share one member because the same booster flag is justified by
    // either.
    bool badBoon = false, death = false, darkPowersOrCountdown = false;
};

Holdings holdingsOf(const LevelRecord& r) {
    Holdings h;
    for (int row = 0; row < LevelRecord::kRows; ++row) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            BubbleType kind = builtKind(r, row, c);
            // An attachment has no kind of its own in builtKind, so the cell is tested directly:
            // the bubble layer must be 0 and the type must build a known bubble.
            h.badBoon = h.badBoon || (r.attachment(row, c) == BubbleKinds::kBadBoon && r.bubble(row, c) == 0 &&
                                      r.type(row, c) != 0 && r.type(row, c) != BubbleKinds::kQuestionMark);
            h.death = h.death || kind == BubbleKinds::kDeath;
            h.darkPowersOrCountdown = h.darkPowersOrCountdown || kind == BubbleKinds::kDarkPowers ||
                                      BubbleKinds::isCountdown(kind);
        }
    }
    return h;
}
}  // namespace

std::vector<std::string> LevelValidator::check(const LevelRecord& record, int levelIndex,
                                               const std::array<float, 4>& fills) {
    // The passes below run even when this one finds faults, so they can't assume that the record's
    // values are in their sets. The lines it adds carry no level index.
    std::vector<std::string> faults = check(record);
    checkContent(record, levelIndex, fills, faults);
    checkChains(record, faults);
    checkFlags(record, levelIndex, faults);
    return faults;
}

void LevelValidator::checkContent(const LevelRecord& r, int levelIndex, const std::array<float, 4>& fills,
                                  std::vector<std::string>& faults) {
    // One positive fill of the four is enough to switch the gift bag test off for the whole level.
    bool anyFill = std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0; });
    int fairyMarkers = 0, candidates = 0;
    // Shares depend on the level and the bag kind, not on the cell, so each kind is looked up once
    // and a fault names the first cell that holds it.
    std::set<BubbleType> toolBagsChecked;
    for (int row = 0; row < LevelRecord::kRows; ++row) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            int t = r.type(row, c), a = r.attachment(row, c);
            BubbleType kind = builtKind(r, row, c);
            // Asks what the cell builds, not what its type says, so a random or linked marker with
            // an empty bubble layer is accepted.
            if (a >= BubbleKinds::kPlaceholder && a <= BubbleKinds::kSkyLantern && !buildsPlainColour(r, row, c))
                faults.push_back(at(levelIndex, row, c) + "attachment " + std::to_string(a) + " stands on no plain colour");
            if (a == BubbleKinds::kLeafCover && t != 0 && !ObstacleRules::canTakeLeaf(kind, 0))
                faults.push_back(at(levelIndex, row, c) + "a leaf cover on a bubble that takes no leaf");
            if (BubbleKinds::isGiftBag(kind) && !anyFill && !toolBagsChecked.count(kind)) {
                // Inserted before the lookup, so a kind without shares isn't looked up again
                // either.
                toolBagsChecked.insert(kind);
                if (const auto* shares = GiftBagOutcomes::sharesFor(levelIndex, kind)) {
                    for (const auto& share : *shares) {
                        if (share.outcome.kind == GiftBagOutcomes::Kind::Tool && share.outcome.value == 0) {
                            faults.push_back(at(levelIndex, row, c) + "gift bag " + std::to_string(kind) +
                                             " opens into a tool but no \"bombFill\" entry is positive");
                            // One such share is enough; going on would repeat the same fault for
                            // this bag kind.
                            break;
                        }
                    }
                }
            }
            if (BubbleKinds::isFairyMarker(t)) ++fairyMarkers;
            // A candidate is a cell that builds a plain colour straight from its type and has no
            // attachment in the way. Attachments 1 to 3, and those from kPlaceholder up, count as
            // nothing here.
            bool plainPath = r.bubble(row, c) == 0 && t != BubbleKinds::kStone && !BubbleKinds::isCannonObstacle(t);
            bool carriesNothing = a == 0 || (a >= 1 && a <= 3) || a >= BubbleKinds::kPlaceholder;
            if (plainPath && carriesNothing && buildsPlainColour(r, row, c)) ++candidates;
        }
    }
    bool fairyLevel = levelIndex >= kFirstFairyLevel && levelIndex <= kLastFairyLevel;
    // Levels 40 to 49 without a fairy marker have no minimum. With one marker, 5 candidates are a
    // fault and 6 are enough.
    if (fairyLevel && fairyMarkers > 0 && candidates < kFairyCandidatesNeeded)
        faults.push_back(at(levelIndex) + "a fairy level with " + std::to_string(candidates) +
                         " plain candidates, fewer than 6");
}

// Every chain piece must lie on the line that one of its links walks: joints alone never break.
void LevelValidator::checkChains(const LevelRecord& r, std::vector<std::string>& faults) {
    bool parity = r.header(LevelHeader::kRowParity) != 0;
    std::set<std::pair<int, int>> reached;
    // Marks the cells of one line as reached, going outward from a link. The starting cell isn't
    // marked here; the caller does that.
    auto walk = [&](GridCell from, const ChainWalk::Kind& kind, ChainWalk::Direction direction) {
        GridCell cell = from;
        // The limit is the number of cells on the board, so a walk that came back on itself would
        // still end.
        for (int steps = 0; steps < LevelRecord::kRows * LevelRecord::kColumns; ++steps) {
            // The shift is worked out again for every step because it changes with the row, and
            // step is given its negation.
            cell = ChainWalk::step(cell, !shifted(cell.row, parity), direction);
            if (cell.row < 0 || cell.row >= LevelRecord::kRows || cell.column < 0 || cell.column >= LevelRecord::kColumns)
                return;
            // The first cell that this link's kind doesn't accept ends the line, so a piece beyond
            // a gap must be reached from another link.
            if (!ChainWalk::accepts(kind, r.type(cell.row, cell.column))) return;
            reached.insert({cell.row, cell.column});
        }
    };
    for (int row = 0; row < LevelRecord::kRows; ++row) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            // Types that start no line are skipped. They can still be marked by a walk that passes
            // through them.
            std::optional<ChainWalk::Kind> kind = ChainWalk::of(r.type(row, c));
            if (!kind) continue;
            reached.insert({row, c});
            walk({row, c}, *kind, kind->on);
            // Kinds that run one way have None as their way back and are walked once.
            if (kind->back != ChainWalk::Direction::None) walk({row, c}, *kind, kind->back);
        }
    }
    // Needs a second pass: a link far down the board may reach a piece in an earlier row, so
    // nothing can be judged until all walks are done.
    for (int row = 0; row < LevelRecord::kRows; ++row) {
        for (int c = 0; c < LevelRecord::kColumns; ++c) {
            if (BubbleKinds::isChainPiece(r.type(row, c)) && !reached.count({row, c}))
                faults.push_back("cell (" + std::to_string(row) + ", " + std::to_string(c) +
                                 ") is a chain piece on no line with a link");
        }
    }
}

void LevelValidator::checkFlags(const LevelRecord& r, int levelIndex, std::vector<std::string>& faults) {
    Holdings h = holdingsOf(r);
    struct Needs {
        int field;
        bool held;
        const char* what;
    };
    const Needs needs[] = {
        {LevelHeader::kBadBoonBooster, h.badBoon, "bad-boon attachments"},
        {LevelHeader::kDeathBooster, h.death, "death bubbles"},
        {LevelHeader::kDarkPowersBooster, h.darkPowersOrCountdown, "dark-powers or countdown bubbles"},
    };
    for (const Needs& n : needs) {
        // The rule runs one way. A set flag needs its kind on the board, but a kind without its
        // flag is no fault here.
        if (r.header(n.field) != 0 && !n.held)
            faults.push_back(at(levelIndex) + "header field " + std::to_string(n.field) + " is set without " + n.what);
    }
    for (const FlagExclusion& e : kGuideExclusions) {
        if (e.levelIndex != levelIndex) continue;
        for (int field : e.fields) {
            // The 0 entries are padding and must be skipped, or header field 0 would be tested in
            // their place.
            if (field != 0 && r.header(field) != 0)
                faults.push_back(at(levelIndex) + "header field " + std::to_string(field) + " must stay 0 for the level's guide");
        }
    }
}
