/*
 * Writes special pieces into a board that already has its colours and rescue targets. A kind name
 * leads to a table entry with the piece's shape and its possible values; the placer makes a list
 * of values to put down, and for each one a random free cell is sought and written according to
 * the shape. Each piece changes the shared record at once, so later pieces see the cell as taken.
 * Some values depend on the level, through the gift bag and cannon tables.
 */
#include "KindPlacer.h"

#include <algorithm>
#include <functional>
#include <map>

#include "game/board/BoardGeometry.h"
#include "game/board/kinds/CannonFireModes.h"
#include "game/board/kinds/GiftBagOutcomes.h"
#include "game/board/kinds/ObstacleRules.h"

namespace {
// How a value reaches the board: Type replaces the colour, Attachment is laid on a colour that
// stays, Chain and LinkedGroup take three cells side by side, and Leaves uses either layer
// depending on the value.
enum class Shape { Type, Attachment, Chain, LinkedGroup, Leaves };

// The order of the values counts: random draws index into it, so moving an entry changes the
// boards that a seed gives.
struct KindShape {
    const char* name;
    Shape shape;
    std::vector<BubbleType> values;
};

// The kinds by name: what each writes into a cell.
const std::vector<KindShape>& kindShapes() {
    static const std::vector<KindShape> shapes = {
        {"board_lantern", Shape::Type, {6, 7, 8, 9}},
        {"stone", Shape::Type, {11}},
        {"spike_rock", Shape::Type, {12}},
        {"diamond", Shape::Type, {13}},
        {"death", Shape::Type, {14}},
        {"question_mark", Shape::Type, {27}},
        {"fairy", Shape::Type, {42, 43, 44}},
        {"cloud", Shape::Type, {64}},
        {"dark_powers", Shape::Type, {65}},
        {"gift_bag", Shape::Type, {66, 67, 68, 69}},
        {"smoke", Shape::Type, {73, 74, 77, 78}},
        {"cannon", Shape::Type, {79, 80, 81, 82, 83, 84}},
        {"spikes", Shape::Type, {85, 86}},
        {"countdown", Shape::Type, {125, 126, 127, 128, 129, 130}},
        {"bad_boon", Shape::Attachment, {15}},
        {"add_shots", Shape::Attachment, {16}},
        {"tool", Shape::Attachment, {63}},
        {"mask", Shape::Attachment, {87, 88}},
        {"rock_cover", Shape::Attachment, {124}},
        {"placeholder", Shape::Attachment, {131, 132}},
        {"dice", Shape::Attachment, {133}},
        {"sky_lantern", Shape::Attachment, {134}},
        {"leaves", Shape::Leaves, {116, 89}},
        {"chain", Shape::Chain, {20, 45, 48}},
        {"linked_colour", Shape::LinkedGroup, {28, 29, 53, 54, 55, 56, 57, 58, 60, 61, 62}},
    };
    return shapes;
}

// Null for an unknown name. The pointer stays valid because it points into the static table, which
// is built once and never changed.
const KindShape* shapeOf(const std::string& name) {
    for (const KindShape& k : kindShapes())
        if (name == k.name) return &k;
    return nullptr;
}

// With parity false the even rows are shifted and have 11 cells, the odd ones 12; parity true
// swaps them. LevelGenerator.cpp has the same rule, and the two must agree or pieces would land
// beside the board.
bool isShifted(int row, bool parity) { return parity ? (row % 2 != 0) : (row % 2 == 0); }

// Works on the caller's board by reference, so its answers include the pieces placed a moment ago;
// the board must outlive it.
class Cells {
public:
    explicit Cells(const KindPlacer::Board& b) : b_(b) {}

    bool inside(int r, int c) const {
        return r >= 0 && r < b_.rows && c >= 0 && c < 12 && !(isShifted(r, b_.parity) && c == 11);
    }
    // A plain colour bubble that carries nothing.
    bool free(int r, int c) const {
        // The bounds come first because the chain and group searches ask about columns up to 13.
        if (!inside(r, c)) return false;
        LevelRecord v = b_.record.view();
        return BubbleKinds::isPlainColour(v.type(r, c)) && v.bubble(r, c) == 0 && v.attachment(r, c) == 0;
    }
    // A random free cell below the top row, or {-1, -1} after enough tries.
    GridCell pick(LevelGenerator::Random& random, const std::function<bool(int, int)>& fits) const {
        // The limit ends the search on a crowded board, where no cell may fit at all.
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Gives rows 1 to rows - 1. A board of one row would draw row 1, which inside()
            // refuses, so the result is {-1, -1}.
            int r = 1 + random.below(std::max(1, b_.rows - 1));
            int c = random.below(12);
            if (free(r, c) && fits(r, c)) return {r, c};
        }
        return {-1, -1};
    }

private:
    const KindPlacer::Board& b_;
};

// Puts down one piece and returns false, with the board unchanged, when pick finds no cell.
bool placeOne(const KindShape& kind, BubbleType value, const KindPlacer::Board& b, LevelGenerator::Random& random) {
    Cells cells(b);
    LevelRecordData& rec = b.record;
    auto any = [](int, int) { return true; };
    switch (kind.shape) {
        case Shape::Type: {
            GridCell at = cells.pick(random, any);
            if (at.row < 0) return false;
            rec.setType(at.row, at.column, static_cast<float>(value));
            return true;
        }
        case Shape::Attachment: {
            GridCell at = cells.pick(random, any);
            if (at.row < 0) return false;
            // Only the attachment layer is written, so the bubble keeps its colour; the cell no
            // longer counts as free.
            rec.setAttachment(at.row, at.column, static_cast<float>(value));
            return true;
        }
        case Shape::Leaves: {
            GridCell at = cells.pick(random, any);
            if (at.row < 0) return false;
            // The leaf bubble takes the place of the colour, while the other value is an
            // attachment and goes only on a type that ObstacleRules lets carry it.
            if (value == BubbleKinds::kLeafBubble) rec.setType(at.row, at.column, static_cast<float>(value));
            else if (ObstacleRules::canTakeLeaf(rec.view().type(at.row, at.column), 0))
                rec.setAttachment(at.row, at.column, static_cast<float>(value));
            return true;
        }
        case Shape::Chain: {
            // Three pieces along a row: a two-way link between two joints, or a one-way link
            // at the end its walk starts from.
            GridCell at = cells.pick(random, [&](int r, int c) { return cells.free(r, c + 1) && cells.free(r, c + 2); });
            if (at.row < 0) return false;
            // Value 20 keeps 17, 20, 17; value 45 turns the row into 45, 17, 17 and value 48 into
            // 17, 17, 48.
            BubbleType pieces[3] = {17, 20, 17};
            if (value == 45) pieces[0] = 45, pieces[1] = 17;
            if (value == 48) pieces[1] = 17, pieces[2] = 48;
            for (int i = 0; i < 3; ++i) {
                int c = at.column + i;
                // The colour moves to the bubble layer before setType overwrites it; the other way
                // round it would be lost.
                rec.setBubble(at.row, c, rec.view().type(at.row, c));
                rec.setType(at.row, c, static_cast<float>(pieces[i]));
            }
            return true;
        }
        case Shape::LinkedGroup: {
            GridCell at = cells.pick(random, [&](int r, int c) { return cells.free(r, c + 1) && cells.free(r, c + 2); });
            if (at.row < 0) return false;
            // The three cells get the same value, which replaces their colours.
            for (int i = 0; i < 3; ++i) rec.setType(at.row, at.column + i, static_cast<float>(value));
            return true;
        }
    }
    return false;
}

bool bagOpensIntoSomething(int levelIndex, BubbleType bag) {
    const auto* shares = GiftBagOutcomes::sharesFor(levelIndex, bag);
    // No entry for this level and bag counts as a bag that gives nothing.
    if (!shares) return false;
    for (const auto& share : *shares)
        if (share.outcome.kind != GiftBagOutcomes::Kind::Nothing) return true;
    return false;
}
}  // namespace

bool KindPlacer::knows(const std::string& name) { return shapeOf(name) != nullptr; }

// A list name other than these two gives false, so a kind whose `only` names something else is
// left out on each level.
bool KindPlacer::inList(const std::string& list, int levelIndex) {
    if (list == "gift_bags") {
        std::vector<int> levels = GiftBagOutcomes::levels();
        return std::find(levels.begin(), levels.end(), levelIndex) != levels.end();
    }
    if (list == "fire_modes") return !CannonFireModes::alternateKinds(levelIndex).empty();
    return false;
}

std::vector<BubbleType> KindPlacer::variants(const std::string& name, int levelIndex) {
    const KindShape* kind = shapeOf(name);
    if (!kind) return {};
    std::vector<BubbleType> out;
    // Only gift bags are filtered by level here; cannons come back with all their values, and
    // place adds the ones the level's fire modes name.
    if (name == "gift_bag") {
        for (BubbleType bag : kind->values)
            if (bagOpensIntoSomething(levelIndex, bag)) out.push_back(bag);
        return out;
    }
    return kind->values;
}

int KindPlacer::place(const std::string& name, const Board& board, int count, bool everyVariant,
                         LevelGenerator::Random& random) {
    const KindShape* kind = shapeOf(name);
    std::vector<BubbleType> values = variants(name, board.levelIndex);
    // Stops before the draw below, which needs at least one value to choose from.
    if (!kind || values.empty()) return 0;
    // Filled in three steps: each variant if asked, then the level's listed cannons not yet in it,
    // then random values up to `count`. Spikes with every variant and a count of 4 give 85, 86 and
    // two random ones. The count is a lower bound for the list: six cannon variants with a count
    // of 1 still ask for six.
    std::vector<BubbleType> wanted;
    if (everyVariant) wanted = values;
    if (name == "cannon") {
        for (BubbleType listed : CannonFireModes::alternateKinds(board.levelIndex))
            if (std::find(wanted.begin(), wanted.end(), listed) == wanted.end()) wanted.push_back(listed);
    }
    while (static_cast<int>(wanted.size()) < count) wanted.push_back(values[static_cast<size_t>(random.below(static_cast<int>(values.size())))]);
    int placed = 0;
    // A piece that finds no cell adds 0 and the next ones are still tried, so the result can be
    // below the number wanted.
    for (BubbleType value : wanted) placed += placeOne(*kind, value, board, random);
    return placed;
}
