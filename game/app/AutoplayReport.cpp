/*
 * Writes the run as tab-separated text: one header, then a row for each level handed to write.
 * Both walk boosters_ in the same order, which keeps each count under its own heading, so a column
 * added to one has to be added to the other at the same place.
 */
#include "game/app/AutoplayReport.h"

#include "game/app/BotBoosters.h"

namespace {
// Booster columns joined by commas; "-" for none, so that no field is empty.
std::string list(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ',';
        out += AutoplayReport::column(n);
    }
    return out.empty() ? "-" : out;
}
}  // namespace

AutoplayReport::AutoplayReport(std::FILE* out, std::vector<std::string> boosters)
    : out_(out), boosters_(std::move(boosters)) {}

// Blanks and tabs become '_', as a tab inside a name would split the field: "super swap" gives
// "super_swap".
std::string AutoplayReport::column(const std::string& booster) {
    std::string out = booster;
    for (char& c : out)
        if (c == ' ' || c == '\t') c = '_';
    return out;
}

std::vector<std::string> AutoplayReport::sceneBoosters() {
    // The lantern is not among the rows of BotBoosters, so it is put in by hand.
    std::vector<std::string> out = {"lantern"};
    for (const BotBoosters::Row& row : BotBoosters::rows()) out.emplace_back(row.name);
    return out;
}

void AutoplayReport::writeHeader() {
    if (!out_) return;
    std::fputs("level\tresult\tshots\tshots_given\tscore\tstars\tseconds", out_);
    for (const std::string& b : boosters_) std::fprintf(out_, "\t%s", column(b).c_str());
    std::fputs("\ton_bar\tavailable\trefused\n", out_);
    std::fflush(out_);
}

void AutoplayReport::write(const Autoplay::LevelReport& r) {
    if (!out_) return;
    const char* result = r.outcome == Autoplay::Outcome::Won ? "won" : r.outcome == Autoplay::Outcome::Lost ? "lost" : "stuck";
    std::fprintf(out_, "%d\t%s\t%d\t%d\t%d\t%d\t%.1f", r.level, result, r.shots, r.shotsGiven, r.score, r.stars, r.seconds);
    for (const std::string& b : boosters_) {
        // The map holds just the boosters that were used; one that is absent is written as 0.
        auto used = r.boosters.find(b);
        std::fprintf(out_, "\t%d", used == r.boosters.end() ? 0 : used->second);
    }
    std::fprintf(out_, "\t%s\t%s\t%s\n", list(r.onBar).c_str(), list(r.available).c_str(), list(r.refused).c_str());
    std::fflush(out_);
}
