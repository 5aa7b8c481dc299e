#pragma once
// The checker's table: every run, and per level and player the seeds won, the clock used as a
// share of its limit (least, median, most), the holder's peak, the taps and the empty taps.
#include <string>
#include <vector>

#include "LevelRun.h"

class LevelReport {
public:
    struct Run {
        LevelJob job;
        LevelOutcome outcome;
    };

    void Add(Run run) { runs_.push_back(std::move(run)); }
    const std::vector<Run>& Runs() const { return runs_; }

    // One row per level and player, in the order the levels were asked for.
    bool WriteLevelsCsv(const std::string& path) const;
    bool WriteRunsCsv(const std::string& path) const;
    // Totals, the lost levels with their seeds and results, and the pace of the run.
    std::string Summary(double wallSeconds, int workers) const;
    // Levels the reference player lost at one seed or more; with `everySeed`, only those it
    // lost at every seed it played.
    std::vector<std::string> LostLevels(bool everySeed = false) const;

    static double Median(std::vector<double> v);

private:
    struct Level {
        const LevelJob* first = nullptr;
        std::vector<const Run*> runs;
    };
    std::vector<Level> ByLevel() const;

    std::vector<Run> runs_;
};
