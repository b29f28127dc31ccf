/*
 * Builds small enciphered tables in memory or on disk, loads them through the table and line
 * loaders of TextTable, and compares single cells with the expected text. The in-memory cases
 * share one recipe: a byte-order mark plus a readable body, run through encipher() and handed to
 * the loader with the same key. Two further tests load the generated files under solution/ and
 * hold the main one against its hand-written source. Where a load should complain, a LogCapture is
 * created before the load, so that the number and wording of the log lines can be checked too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/common/TextCipher.h"
#include "game/common/TextTable.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// Takes the text by value because TextCipher::apply works in place, so the caller's string and
// kBom stay readable.
std::string encipher(std::string plain, std::uint8_t key = kTextKey) {
    TextCipher::apply(plain, key);
    return plain;
}

// Collects log lines for the duration of a test.
class LogCapture {
public:
    // The sink captures this, so the object must stay where it was built until the destructor puts
    // the previous sink back. Otherwise later log lines would be pushed into a dead vector.
    LogCapture() { old_ = eng::Log::setSink([this](const std::string& l) { lines.push_back(l); }); }
    ~LogCapture() { eng::Log::setSink(old_); }
    std::vector<std::string> lines;

private:
    eng::Log::Sink old_;
};

// The hand-written source of a table: "id<TAB>cells..." lines, '#' lines are comments.
std::vector<std::vector<std::string>> readSource(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    // Rows keep the order of the source file. Blank lines are dropped, so each row returned has at
    // least one cell.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        // getline yields no cell after a final tab, so a row can be shorter than its tabs suggest.
        // "5<TAB>a<TAB>" gives two cells, "5" and "a", and the caller treats the missing one as
        // empty.
        while (std::getline(ss, cell, '\t')) {
            for (char& c : cell) {
                // The loader turns '#' into a line break, so the source has to go through the same
                // change before the two can be compared. Only a '#' that opens the line marks a
                // comment.
                if (c == '#') c = '\n';
            }
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TEST(TextTable, GeneratedMainTableMatchesItsSource) {
    TextTable table(500, 24);
    ASSERT_TRUE(table.loadTableFile("solution/bird.csv", kTextKey));
    auto source = readSource(QUILLON_SOURCE_DIR "/content/texts/bird.tsv");
    ASSERT_FALSE(source.empty());
    std::vector<bool> listed(500, false);
    for (const auto& row : source) {
        // The id must be a number from 0 to 499: stoi throws on other text, and the value indexes
        // listed without a check.
        int id = std::stoi(row[0]);
        listed[static_cast<std::size_t>(id)] = true;
        for (int c = 0; c < 24; ++c) {
            // Cell 0 of a source row is the id, so table column c sits at c + 1. A row with an id
            // and two texts has size 3: columns 0 and 1 are compared with texts, and from column 2
            // on the table must be empty.
            std::string want = c + 1 < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c + 1)] : "";
            EXPECT_EQ(table.cell(id, c), want) << "id " << id << " column " << c;
        }
    }
    // An id that the source doesn't list must have an empty first column, which catches rows that
    // slipped to a wrong id.
    for (int id = 0; id < 500; ++id) {
        if (!listed[static_cast<std::size_t>(id)]) {
            EXPECT_EQ(table.cell(id, 0), "") << "id " << id;
        }
    }
    EXPECT_EQ(table.cell(84, 0), "OK");
}

TEST(TextTable, GeneratedCompanionFilesLoad) {
    TextTable extra(5000, 1);
    // The last argument is the row where the file's first line lands: 700 for file 7, up to 3800
    // for file 38, all inside the 5000 rows.
    for (int number : {7, 21, 29, 38}) {
        EXPECT_TRUE(extra.loadLineFile("solution/bird" + std::to_string(number) + ".csv", kTextKey, number * 100));
    }
    TextTable second(61, 24);
    EXPECT_TRUE(second.loadTableFile("solution/bird_name.csv", kTextKey));
}

TEST(TextTable, TableCellsFollowTheFileFormat) {
    struct Case {
        const char* what;
        std::string body;  // after the byte-order mark
        int row, column;
        std::string want;
    };
    // The table under test has 4 rows and 3 columns. In the last case a fourth cell arrives, and
    // column 2 must still hold "2", so the surplus cell may not overwrite the last column.
    const std::vector<Case> cases = {
        {"tab moves to the next column", "a\tb\tc\n", 0, 2, "c"},
        {"newline starts the next row", "a\tb\nc\td\n", 1, 1, "d"},
        {"'#' is a line break", "A#B\n", 0, 0, "A\nB"},
        {"'#' does not end the cell", "A#B\tC\n", 0, 1, "C"},
        {"a carriage return stays in the text", "a\r\n", 0, 0, "a\r"},
        {"UTF-8 is kept as it is", "Espa\xC3\xB1ol\n", 0, 0, "Espa\xC3\xB1ol"},
        {"text after the last newline is lost", "a\nb", 1, 0, ""},
        {"empty cells between tabs", "\t\tx\n", 0, 1, ""},
        {"a column beyond the table is ignored", "0\t1\t2\t3\n", 0, 2, "2"},
    };
    for (const auto& c : cases) {
        TextTable table(4, 3);
        ASSERT_TRUE(table.loadTableBytes(encipher(kBom + c.body), kTextKey, "case")) << c.what;
        EXPECT_EQ(table.cell(c.row, c.column), c.want) << c.what;
    }
}

TEST(TextTable, RowsBeyondTheTableAreIgnored) {
    TextTable table(2, 1);
    ASSERT_TRUE(table.loadTableBytes(encipher(kBom + "a\nb\nc\n"), kTextKey, "rows"));
    EXPECT_EQ(table.cell(1, 0), "b");
    // Reading row 2 of a two-row table gives an empty text, so this shows both that "c" was
    // dropped and that an id out of range can be asked for.
    EXPECT_EQ(table.cell(2, 0), "");
}

TEST(TextTable, LineFilesFillOneTextPerLineFromTheirBase) {
    TextTable table(1000, 1);
    // Line files have one text per line, so a tab is ordinary text here. The first line goes to
    // row 700, and "lost" is dropped because no newline ends it.
    ASSERT_TRUE(table.loadLineBytes(encipher(kBom + "zero\none\twith tab\nA#B\nlost"), kTextKey, 700, "lines"));
    EXPECT_EQ(table.cell(700, 0), "zero");
    EXPECT_EQ(table.cell(701, 0), "one\twith tab");
    EXPECT_EQ(table.cell(702, 0), "A\nB");
    EXPECT_EQ(table.cell(703, 0), "");
    EXPECT_EQ(table.cell(699, 0), "");
}

TEST(TextTable, ByteOrderMarkIsSkippedWhateverItHolds) {
    LogCapture log;
    TextTable table(1, 1);
    // Three bytes are skipped even when they aren't the mark: "XYZ" goes and "hello" stays. The
    // load succeeds, with one log line that carries the name passed in.
    ASSERT_TRUE(table.loadTableBytes(encipher("XYZhello\n"), kTextKey, "no-bom"));
    EXPECT_EQ(table.cell(0, 0), "hello");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no-bom"), std::string::npos);
}

TEST(TextTable, MissingFileLeavesTableEmptyWithLogLine) {
    LogCapture log;
    TextTable table(2, 2);
    EXPECT_FALSE(table.loadTableFile("solution/no_such_table.csv", kTextKey));
    EXPECT_FALSE(table.loadLineFile("solution/no_such_lines.csv", kTextKey, 0));
    EXPECT_EQ(table.cell(0, 0), "");
    // One line for each failed load. ASSERT stops the test here if there are fewer, before
    // lines[0] is read.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("no_such_table.csv"), std::string::npos);
}

TEST(TextTable, DamagedFilesStoreNothing) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each of these must be refused as a whole. The last one holds a complete first row, yet its
    // final byte opens a two-byte UTF-8 sequence that never ends, so not even "new" may be stored.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"shorter than the byte-order mark", encipher("\xEF\xBB")},
        {"made with another key", encipher(kBom + "new\ttext\n", kTextKey ^ 0x80)},
        {"cut inside a UTF-8 sequence", encipher(kBom + "new\ttext\nEspa\xC3")},
    };
    for (const auto& c : cases) {
        LogCapture log;
        TextTable table(2, 2);
        // A good load comes first so that a partial write would show: "old" would turn into "new",
        // or the empty second cell into "text". It must log nothing itself, as exactly one line is
        // expected after both loads.
        ASSERT_TRUE(table.loadTableBytes(encipher(kBom + "old\n"), kTextKey, "first"));
        EXPECT_FALSE(table.loadTableBytes(c.bytes, kTextKey, "damaged")) << c.what;
        EXPECT_EQ(table.cell(0, 0), "old") << c.what;
        EXPECT_EQ(table.cell(0, 1), "") << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << c.what;
    }
}

TEST(TextTable, AFileCutShortSaysSoNamingIt) {
    LogCapture log;
    TextTable table(3, 2);
    // A cut between whole characters is milder than one inside a UTF-8 sequence: the load returns
    // true and keeps the finished cells. Only the unfinished "do" is left out, and the log line
    // tells which file was cut.
    EXPECT_TRUE(table.loadTableBytes(encipher(kBom + "one\tuno\ntwo\tdo"), kTextKey, "solution/cut.csv"));
    EXPECT_EQ(table.cell(0, 1), "uno");
    EXPECT_EQ(table.cell(1, 1), "") << "the cut text is left out";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("solution/cut.csv"), std::string::npos);
    EXPECT_NE(log.lines[0].find("cut short"), std::string::npos);
}

TEST(TextTable, ReadsFilesByAbsolutePath) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() /
                ("quillon_text_table_" + std::to_string(getpid()) + ".csv");
    {
        // Binary mode stops newline translation from changing enciphered bytes. The inner block
        // closes the stream, so the data is on disk before the table reads it.
        std::ofstream out(path, std::ios::binary);
        out << encipher(kBom + "x\ty\n");
    }
    TextTable table(1, 2);
    EXPECT_TRUE(table.loadTableFile(path.string(), kTextKey));
    EXPECT_EQ(table.cell(0, 1), "y");
    std::filesystem::remove(path);
}
