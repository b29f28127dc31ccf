#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/TempDir.h"
#include "engine/storage/UserDefault.h"

// The real program started on a res/ in which one file is damaged: it must still reach the
// map and a level (or start with defaults), name the file in a log line, and neither crash,
// hang nor trip a sanitizer.
namespace {
namespace fs = std::filesystem;

const fs::path kRes = fs::path(QUILLON_BINARY_DIR) / "res";

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * size_t(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

enum class Damage { Empty, Truncated, Random, Nested, HugeNumbers };

const char* nameOf(Damage d) {
    switch (d) {
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
        case Damage::Random: return "random";
        case Damage::Nested: return "deeply nested";
        case Damage::HugeNumbers: return "huge numbers";
    }
    return "";
}

// The damaged bytes of a file, or nothing when the damage means nothing for its format.
std::optional<std::string> damaged(const std::string& bytes, const std::string& file, Damage d) {
    std::string ext = fs::path(file).extension().string();
    bool xml = ext == ".plist" || ext == ".xml", json = ext == ".json" || ext == ".skel";
    switch (d) {
        case Damage::Empty: return std::string();
        case Damage::Truncated: return bytes.substr(0, bytes.size() / 2);
        case Damage::Random: {
            std::mt19937 random(7);
            std::string out(bytes.size(), '\0');
            for (char& c : out) c = char(random() & 0xff);
            return out;
        }
        case Damage::Nested:
            if (xml) return "<plist><dict><key>frames</key>" + repeat("<array>", 100000);
            if (json) return R"({"root": )" + repeat(R"({"type": "Node", "children": [)", 40000);
            return std::nullopt;
        case Damage::HugeNumbers:
            if (xml || json || ext == ".atlas")  // an enciphered table holds no numbers to blow up
                return std::regex_replace(bytes, std::regex("[0-9]+"), json ? "1e300" : "99999999999999999999");
            if (ext == ".png") {
                std::string out = bytes;
                for (size_t i = 16; i < 24 && i < out.size(); ++i) out[i] = (i % 4 == 0) ? '\x7f' : '\xff';
                return out;
            }
            return std::nullopt;
    }
    return std::nullopt;
}

// Files the start-up, the map and level 1 read.
const char* const kFiles[] = {
    "eh_mul_cascading.plist",         // a sprite sheet of the start-up
    "map_home.plist",                 // the map's sheet
    "map_home.png",                   // its picture
    "eh_par_refuse.plist",            // a particle system of the map
    "map_level.json",                 // the map's layout
    "prop_layer.json",                // the level display's layout
    "thi_hardly/game_bird_bubble.skel",
    "thi_hardly/game_bird_bubble.atlas",
    "vardel/help_1.xml",
    "solution/bird.csv",
    "text.ttf",
    "UserDefault.sqlite",  // the player's store, in the data directory
};

// res/ as links to the built files, except for real folders down to the damaged one.
void linkTreeExcept(const fs::path& real, const fs::path& out, const fs::path& damagedFile) {
    fs::create_directories(out);
    auto first = damagedFile.begin();
    for (const auto& entry : fs::directory_iterator(real)) {
        fs::path name = entry.path().filename();
        if (name == *first) {
            fs::path rest;
            for (auto it = std::next(first); it != damagedFile.end(); ++it) rest /= *it;
            if (!rest.empty()) linkTreeExcept(entry.path(), out / name, rest);
            continue;
        }
        fs::create_symlink(entry.path(), out / name);
    }
}

const std::string kStore = eng::UserDefault::kFileName;

struct Outcome {
    int exitCode = -1;
    bool map = false, level = false, named = false, sanitizer = false;
    std::string err;
};

class DamagedAssetsTest : public ::testing::TestWithParam<const char*> {
protected:
    // An install of its own: the program beside a res/ of links.
    void SetUp() override {
        fs::path program = dir.path() + "/install/quillon";
        fs::create_directories(program.parent_path());
        std::error_code ec;
        fs::create_hard_link(QUILLON_PROGRAM, program, ec);
        if (ec) fs::copy_file(QUILLON_PROGRAM, program);
    }

    // `file` in res/, or the player's store when it is kStore.
    Outcome run(const std::string& file, const std::string& bytes) {
        fs::path install = dir.path() + "/install";
        fs::remove_all(install / "res");
        fs::remove_all(dir.path() + "/data");
        bool store = file == kStore;
        linkTreeExcept(kRes, install / "res", store ? "(none)" : file);
        fs::path damagedFile = store ? fs::path(dir / "data") / file : install / "res" / file;
        fs::create_directories(damagedFile.parent_path());
        std::ofstream(damagedFile, std::ios::binary) << bytes;
        std::string script = dir.write("script.txt",
                                       "wait 5\ndump " + dir / "map.json" + "\ntap level_button\nwait 4\ndump " +
                                           dir / "level.json" + "\n");
        std::remove((dir / "map.json").c_str());
        std::remove((dir / "level.json").c_str());
        // A hang shows as the time limit's exit code 124.
        std::string command = "timeout 120 '" + (install / "quillon").string() + "' --headless --seed 1 --data-dir '" +
                              dir / "data" + "' --script '" + script + "' >/dev/null 2>'" + dir / "err.txt" + "'";
        int status = std::system(command.c_str());
        Outcome o;
        o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.err = slurp(dir / "err.txt");
        o.sanitizer = o.err.find("Sanitizer") != std::string::npos || o.err.find("runtime error:") != std::string::npos;
        o.named = o.err.find(fs::path(file).filename().string()) != std::string::npos;
        auto screen = [](const std::string& path) {
            nlohmann::json j = nlohmann::json::parse(slurp(path), nullptr, false);
            return j.is_object() ? j.value("screen", "") : std::string();
        };
        o.map = screen(dir / "map.json") == "MapLevelLayer";
        o.level = screen(dir / "level.json") == "GameScene";
        return o;
    }

    TempDir dir;
};

}  // namespace

// A store of a player some way into the game.
std::string aStore(const TempDir& dir) {
    std::string file = dir / "made.sqlite";
    eng::UserDefault* store = eng::UserDefault::openAt(file);
    for (int i = 0; i < 300; ++i) store->setIntegerForKey("level_" + std::to_string(i) + "_starCount_", 3);
    store->setIntegerForKey("goldCount", 1234);
    eng::UserDefault::destroyInstance();
    return slurp(file);
}

TEST_P(DamagedAssetsTest, TheGameReachesTheMapAndALevelAndNamesTheFile) {
    const std::string file = GetParam();
    const std::string bytes = file == kStore ? aStore(dir) : slurp(kRes / file);
    ASSERT_FALSE(bytes.empty()) << file << " is not in the built res/";
    for (Damage d : {Damage::Empty, Damage::Truncated, Damage::Random, Damage::Nested, Damage::HugeNumbers}) {
        std::optional<std::string> broken = damaged(bytes, file, d);
        if (!broken || *broken == bytes) continue;
        SCOPED_TRACE(file + " " + nameOf(d));
        Outcome o = run(file, *broken);
        // One line a case: the table the reliability note quotes.
        std::printf("damaged asset | %-34s | %-13s | exit %d | map %s | level %s | file named %s\n", file.c_str(),
                    nameOf(d), o.exitCode, o.map ? "yes" : "no", o.level ? "yes" : "no", o.named ? "yes" : "no");
        EXPECT_FALSE(o.sanitizer) << o.err;
        EXPECT_NE(o.exitCode, 124) << "the program hung";
        EXPECT_TRUE(o.exitCode == 0 || o.exitCode == 1) << o.err;
        EXPECT_TRUE(o.map) << o.err;
        bool freshStore = file == kStore && d == Damage::Empty;  // an empty file is a new store, not damage
        if (!freshStore) {
            EXPECT_TRUE(o.named) << "no log line names " << file << "\n" << o.err;
        }
        if (file != "map_level.json") {  // without its layout the map has no button to a level
            EXPECT_TRUE(o.level) << o.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedAssetsTest, ::testing::ValuesIn(kFiles), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
