/*
 * Turns the recorded runs into two CSV tables, a list of lost levels and a printable summary. The
 * level table, the lost list and the summary's level counts go through ByLevel, which regroups
 * runs_ at each call; no totals are stored, so runs added later show up in the next call. The run
 * table and the CPU total walk runs_ directly. A run that never started still counts as a run,
 * with zeros for what it did not measure.
 */
#include "LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Fixed at three decimals; besides shares it also formats the seconds in the runs table.
std::string Share(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// 90 s used of a 120 s limit gives 0.75. A run with no recorded limit gives 0 instead of a
// division by zero.
double ShareOf(const LevelOutcome& o) {
    return o.timeLimit > 0 ? static_cast<double>(o.timeUsed / o.timeLimit) : 0.0;
}

// "won 4, holder full 1"
std::string Results(const std::vector<const LevelReport::Run*>& runs) {
    // The map sorts by result text, so four wins and one full holder come out as "holder full 1;
    // won 4". The semicolon keeps the whole text in one CSV field.
    std::map<std::string, int> n;
    for (const auto* r : runs) ++n[r->outcome.result];
    std::string s;
    for (const auto& [result, count] : n)
        s += (s.empty() ? "" : "; ") + result + " " + std::to_string(count);
    return s;
}

}  // namespace

// Takes its own copy because it sorts. An even count averages the two middle values: {9, 1, 4, 2}
// sorts to 1, 2, 4, 9 and gives (2 + 4) / 2 = 3. An empty list gives 0.
double LevelReport::Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The rows hold pointers into runs_, so they are good only until the next Add, which may move the
// runs. Callers here use them within one call.
std::vector<LevelReport::Level> LevelReport::ByLevel() const {
    std::vector<Level> out;
    std::map<std::string, size_t> at;
    for (const Run& r : runs_) {
        const std::string key =
            r.job.name + "\t" + LevelPlayer::Name(r.job.style) + "\t" + r.job.group;
        // emplace leaves a known key alone and returns its entry, so `it->second` is the row's
        // index either way; out.size() is the index a new row is about to get.
        auto [it, added] = at.emplace(key, out.size());
        if (added) out.push_back({&r.job, {}});
        out[it->second].runs.push_back(&r);
    }
    return out;
}

bool LevelReport::WriteLevelsCsv(const std::string& path) const {
    std::ofstream f(path);
    if (!f) return false;
    f << "group,level,name,player,seeds,won,tiles,time_limit_s,time_min,time_median,time_max,"
         "holder_peak_median,holder_peak_max,taps_median,empty_taps_median,results\n";
    for (const Level& l : ByLevel()) {
        std::vector<double> share, peak, taps, empty;
        // A run that did not start has 0 tiles and no limit, so the largest value over the runs is
        // kept rather than the first or last one.
        int won = 0, tiles = 0;
        float limit = 0;
        for (const Run* r : l.runs) {
            const LevelOutcome& o = r->outcome;
            won += o.won;
            tiles = std::max(tiles, o.tiles);
            limit = std::max(limit, o.timeLimit);
            // A lost run used the whole clock, or lost before its end: its share is where it ended.
            share.push_back(ShareOf(o));
            peak.push_back(o.holderPeak);
            taps.push_back(o.taps);
            empty.push_back(o.emptyTaps);
        }
        // ByLevel makes a row only for a run it then adds, so no list is empty here and the
        // min_element and max_element results can be dereferenced.
        f << l.first->group << ',' << l.first->level << ',' << l.first->name << ','
          << LevelPlayer::Name(l.first->style) << ',' << l.runs.size() << ',' << won << ',' << tiles
          << ',' << limit << ',' << Share(*std::min_element(share.begin(), share.end())) << ','
          << Share(Median(share)) << ',' << Share(*std::max_element(share.begin(), share.end()))
          << ',' << Median(peak) << ',' << *std::max_element(peak.begin(), peak.end()) << ','
          << Median(taps) << ',' << Median(empty) << ',' << Results(l.runs) << '\n';
    }
    return static_cast<bool>(f);
}

bool LevelReport::WriteRunsCsv(const std::string& path) const {
    std::ofstream f(path);
    if (!f) return false;
    f << "group,level,name,player,seed,result,tiles,time_used_s,time_limit_s,holder_peak,taps,"
         "empty_taps,frames,cpu_s\n";
    for (const Run& r : runs_) {
        const LevelOutcome& o = r.outcome;
        f << r.job.group << ',' << r.job.level << ',' << r.job.name << ','
          << LevelPlayer::Name(r.job.style) << ',' << r.job.seed << ',' << o.result << ','
          << o.tiles << ',' << Share(o.timeUsed) << ',' << o.timeLimit << ',' << o.holderPeak << ','
          << o.taps << ',' << o.emptyTaps << ',' << o.frames << ',' << Share(o.cpuSeconds) << '\n';
    }
    return static_cast<bool>(f);
}

std::vector<std::string> LevelReport::LostLevels(bool everySeed) const {
    std::vector<std::string> out;
    for (const Level& l : ByLevel()) {
        if (l.first->style != LevelPlayer::Style::Reference) continue;
        // With seeds won, lost, won the level is listed by default, but not with `everySeed`.
        const auto lost = [](const Run* r) { return !r->outcome.won; };
        if (everySeed ? std::all_of(l.runs.begin(), l.runs.end(), lost)
                      : std::any_of(l.runs.begin(), l.runs.end(), lost))
            out.push_back(l.first->name);
    }
    return out;
}

std::string LevelReport::Summary(double wallSeconds, int workers) const {
    std::ostringstream s;
    struct Counts {
        int everySeed = 0, noSeed = 0, levels = 0;  // won at every seed, won at none
    };
    // A map, so the players are printed in name order whatever order they ran in.
    std::map<std::string, Counts> proven;  // by player
    double cpu = 0;
    for (const Run& r : runs_) cpu += r.outcome.cpuSeconds;
    std::vector<std::string> lostLines;
    for (const Level& l : ByLevel()) {
        const std::string player = LevelPlayer::Name(l.first->style);
        // Both start true and each run clears one of them. A mixed level ends with both false and
        // adds only to `levels`, so "lost at some seed" is levels minus everySeed and includes
        // those lost at every seed.
        bool all = true, none = true;
        for (const Run* r : l.runs) {
            all = all && r->outcome.won;
            none = none && !r->outcome.won;
        }
        Counts& c = proven[player];
        c.everySeed += all;
        c.noSeed += none;
        ++c.levels;
        // Makes lines such as "  table level 12: seed 2 time up, seed 4 holder full".
        if (!all && l.first->style == LevelPlayer::Style::Reference) {
            std::string seeds;
            for (const Run* r : l.runs)
                if (!r->outcome.won)
                    seeds += (seeds.empty() ? "" : ", ") + std::string("seed ") +
                             std::to_string(r->job.seed) + " " + r->outcome.result;
            lostLines.push_back("  " + l.first->group + " level " + l.first->name + ": " + seeds);
        }
    }
    for (const auto& [player, c] : proven)
        s << player << " player: " << c.everySeed << " of " << c.levels
          << " levels won at every seed, " << c.levels - c.everySeed << " lost at some seed, "
          << c.noSeed << " at every seed\n";
    if (!lostLines.empty()) {
        s << "lost by the reference player:\n";
        for (const auto& line : lostLines) s << line << '\n';
    }
    // The pace comes from CPU time, not wall time, so it does not depend on the number of workers:
    // 120 runs that took 240 s of CPU give 30.0 runs a minute and 2.00 s a run.
    char b[256];
    std::snprintf(b, sizeof b,
                  "%zu runs in %.1f s on %d workers; %.1f runs a minute on one core (%.2f s of "
                  "CPU a run)\n",
                  runs_.size(), wallSeconds, workers,
                  cpu > 0 ? 60.0 * static_cast<double>(runs_.size()) / cpu : 0.0,
                  runs_.empty() ? 0.0 : cpu / static_cast<double>(runs_.size()));
    s << b;
    return s.str();
}
