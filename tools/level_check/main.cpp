// level_check: plays the shipped levels (and any level description given) with the checker's
// players, each level at several seeds, on worker processes, and writes the table. Exit code 1
// when the reference player lost a level at any seed it played, 2 on a bad command line.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LevelGame.h"
#include "LevelReport.h"
#include "LevelRun.h"
#include "engine/core/Log.h"

namespace {

// The default level design's table: its bands run to level 100; from 101 its last band loops,
// and the loop comes round whole after 80 levels (four triple counts, two extra-object mixes,
// and every tenth level's eight hard counts).
constexpr int kTableEnd = 100;
constexpr int kLoopCycle = 80;

// "1-30,45" -> 1..30, 45.
bool ParseLevels(const std::string& text, std::vector<int>& out) {
    // Appends in the order written and keeps repeats: "1-3,3" gives 1, 2, 3, 3. The repeated level
    // is played again, and its runs land in the same table row. An empty part, as in "1,,2", fails
    // the whole list; `out` may then already hold the earlier parts, so callers drop it on false.
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        int a = 0, b = 0;
        char dash = 0;
        std::stringstream p(part);
        if (!(p >> a)) return false;
        if (p >> dash) {
            if (dash != '-' || !(p >> b)) return false;
        } else {
            b = a;
        }
        // Refuses level 0 and reversed ranges such as 9-5, and the upper bound keeps a mistyped
        // range from filling memory.
        if (a < 1 || b < a || b > 100000) return false;
        for (int v = a; v <= b; ++v) out.push_back(v);
    }
    return !out.empty();
}

// Writes all of a line, or nothing is lost: each line fits in one atomic pipe write.
void WriteAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        // write may take only part of the data, so the loop goes on from what was accepted; an
        // error ends it.
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// One line of 11 tab-separated fields, in the order Decode reads them; a new field needs a change
// in both and in Decode's count. The result text must hold no tab or newline, since those mark the
// ends of fields and lines.
std::string Encode(size_t index, const LevelOutcome& o) {
    std::ostringstream s;
    s << index << '\t' << o.won << '\t' << o.result << '\t' << o.timeUsed << '\t' << o.timeLimit
      << '\t' << o.tiles << '\t' << o.holderPeak << '\t' << o.taps << '\t' << o.emptyTaps << '\t'
      << o.frames << '\t' << o.cpuSeconds << '\n';
    return s.str();
}

bool Decode(const std::string& line, size_t& index, LevelOutcome& o) {
    std::stringstream s(line);
    std::string field;
    std::vector<std::string> f;
    while (std::getline(s, field, '\t')) f.push_back(field);
    // Checked before any field is read, so a line cut short never indexes past the end.
    if (f.size() != 11) return false;
    index = std::stoul(f[0]);
    // The stream writes a bool as 1 or 0.
    o.won = f[1] == "1";
    o.result = f[2];
    o.timeUsed = std::stof(f[3]);
    o.timeLimit = std::stof(f[4]);
    o.tiles = std::stoi(f[5]);
    o.holderPeak = std::stoi(f[6]);
    o.taps = std::stoi(f[7]);
    o.emptyTaps = std::stoi(f[8]);
    o.frames = std::stoi(f[9]);
    o.cpuSeconds = std::stod(f[10]);
    return true;
}

// Runs the jobs on `workers` child processes, each taking the next job number from a shared
// pipe, and reads their outcomes back. A job whose worker died is reported as "crashed".
std::vector<LevelOutcome> RunAll(const std::vector<LevelJob>& jobs, int workers) {
    // `work` carries job numbers to the children as raw 4-byte integers, and `results` carries
    // text lines back. The jobs themselves need no sending: each child has them in its copy of the
    // parent's memory.
    int work[2], results[2];
    if (::pipe(work) != 0 || ::pipe(results) != 0) {
        std::perror("level_check: pipe");
        std::exit(1);
    }
    std::vector<pid_t> children;
    // Every fork happens before the feeder thread below is started, so no child is copied from the
    // middle of that thread's work.
    for (int w = 0; w < workers; ++w) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("level_check: fork");
            std::exit(1);
        }
        if (pid == 0) {
            ::close(work[1]);
            ::close(results[0]);
            // The child had to close its copy of the work pipe's write end first: while any copy
            // is open, read waits for more instead of reporting the end, and the loop below would
            // never finish.
            uint32_t i = 0;
            // A number is taken out of the pipe by one worker only, so whichever worker is free
            // gets the next job and a slow level holds up just its own worker.
            while (::read(work[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i))
                WriteAll(results[1], Encode(i, LevelRun::Play(jobs[i])));
            // Has to happen before _exit, which runs no destructors or exit handlers. _exit also
            // keeps the child from flushing output buffers it copied from the parent.
            std::error_code ignored;
            std::filesystem::remove_all(bench_support::Game::DataFolder(), ignored);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(work[0]);
    ::close(results[1]);
    // Longest levels first, so that no worker starts a big level last.
    std::vector<uint32_t> order(jobs.size());
    // Sorts job numbers, not jobs, so the outcomes still go back to the callers' positions. Levels
    // 3, 12, 12 are handed out as jobs 1, 2, 0; the stable sort keeps equal levels in their given
    // order.
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return jobs[a].level > jobs[b].level; });
    // Fed from a thread of its own because both pipes have limited room. If this thread wrote all
    // the numbers before reading, a full work pipe could block it while the workers blocked on a
    // full results pipe. Closing the write end at the end is what tells the workers to stop.
    std::thread feeder([&] {
        for (uint32_t i : order)
            if (::write(work[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) break;
        ::close(work[1]);
    });
    std::vector<LevelOutcome> out(jobs.size());
    // Marks the jobs that were answered, since a default outcome alone cannot be told from one
    // that came back.
    std::vector<bool> seen(jobs.size(), false);
    std::string buffer;
    char chunk[4096];
    size_t done = 0;
    // read reports the end once no process holds the results pipe's write end. That is why the
    // parent closed its own copy above, and why a worker that dies does not leave this loop
    // waiting.
    for (ssize_t n; (n = ::read(results[0], chunk, sizeof chunk)) > 0;) {
        buffer.append(chunk, static_cast<size_t>(n));
        // A chunk may hold several lines or stop in the middle of one. Complete lines are taken
        // off the front, and the rest stays in `buffer` until the next read completes it.
        for (size_t nl; (nl = buffer.find('\n')) != std::string::npos;) {
            size_t index = 0;
            LevelOutcome o;
            if (Decode(buffer.substr(0, nl), index, o) && index < out.size()) {
                out[index] = o;
                seen[index] = true;
                ++done;
                // The carriage return redraws the counter in place, and stderr keeps it out of the
                // summary on stdout.
                std::fprintf(stderr, "\r%zu/%zu", done, jobs.size());
            }
            buffer.erase(0, nl + 1);
        }
    }
    std::fprintf(stderr, "\n");
    feeder.join();
    // Only collects the ended children. Their exit status is not needed, as a missing outcome
    // already shows which jobs were lost.
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    for (size_t i = 0; i < out.size(); ++i)
        if (!seen[i]) out[i].result = "crashed";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Tessera's levels with a reference player and writes their table.",
                 "level_check");
    std::string levelsText, weeksText;
    int seeds = 5, tries = 1;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string player = "reference";
    std::vector<std::string> files;
    std::string csv = "level_check.csv", runsCsv, summaryPath;
    float pace = 0.4f;
    app.add_option("--levels", levelsText,
                   "level numbers to play, such as 1-30,45 (default: the table's 1-" +
                       std::to_string(kTableEnd) + " and the loop's first cycle, " +
                       std::to_string(kTableEnd + 1) + "-" +
                       std::to_string(kTableEnd + kLoopCycle) + ")");
    app.add_option("--weeks", weeksText,
                   "special weeks whose " + std::to_string(LevelRun::kWeekGames) +
                       " games to play, such as xmas,autumn, or all (default: all when neither "
                       "--levels nor --file is given)");
    app.add_option("--seeds", seeds, "seeds per level (1, 2, ... N)")->check(CLI::Range(1, 1000));
    app.add_option("--tries", tries,
                   "with --seeds 1: a level the reference player lost is played again at the next "
                   "seed, up to this many seeds in all, and counts as lost only when it lost "
                   "every one")
        ->check(CLI::Range(1, 1000));
    app.add_option("--jobs,-j", workers, "worker processes")->check(CLI::Range(1, 256));
    app.add_option("--player", player, "reference, random or both")
        ->check(CLI::IsMember({"reference", "random", "both"}));
    app.add_option("--file", files,
                   "a level description in the remote CustomLevel format, as FILE or FILE:LEVELS "
                   "(default level 2); only these are played unless --levels is given");
    app.add_option("--pace", pace, "seconds between two taps")->check(CLI::Range(0.04, 5.0));
    app.add_option("--csv", csv, "the table, one row per level and player");
    app.add_option("--runs-csv", runsCsv, "every run, one row each");
    app.add_option("--summary", summaryPath, "the readable summary (also printed)");
    // Returns from main by itself for --help and for options it refuses; what depends on two
    // options together is checked below.
    CLI11_PARSE(app, argc, argv);
    // A retry takes the next seed number, which with several seeds per level would be one already
    // played.
    if (tries > 1 && seeds != 1) {
        std::fprintf(stderr, "level_check: --tries needs --seeds 1\n");
        return 2;
    }

    // One playable level or week game. `levels` holds a single number, read with front() when the
    // jobs are built; `text` is empty unless the level comes from a file, and `week` is empty
    // unless it is a week's game.
    struct Source {
        std::string name, group, text;
        std::vector<int> levels;
        std::string week;
    };
    std::vector<Source> sources;
    // With no choice at all, the table, the loop and all weeks are played. --weeks alone plays
    // just those weeks, while --levels or --file alone leaves the weeks out. weeksText is filled
    // with "all" only further down, so the test for the table must come before that.
    const bool defaults = levelsText.empty() && files.empty();
    if (!levelsText.empty() || (defaults && weeksText.empty())) {
        std::vector<int> levels;
        if (levelsText.empty()) {
            for (int v = 1; v <= kTableEnd + kLoopCycle; ++v) levels.push_back(v);
        } else if (!ParseLevels(levelsText, levels)) {
            std::fprintf(stderr, "level_check: --levels \"%s\" is not a list of levels\n",
                         levelsText.c_str());
            return 2;
        }
        for (int v : levels)
            sources.push_back(
                {std::to_string(v), v > kTableEnd ? "loop" : "table", std::string(), {v}, {}});
    }
    for (const std::string& spec : files) {
        std::string path = spec, which = "2";
        // Only a tail of digits, commas and dashes counts as levels: "file.json:40" is split,
        // while "a:b.json" and "file.json:" stay whole as paths and play level 2.
        if (const size_t colon = spec.rfind(':');
            colon != std::string::npos && colon + 1 < spec.size() &&
            spec.find_first_not_of("0123456789,-", colon + 1) == std::string::npos) {
            path = spec.substr(0, colon);
            which = spec.substr(colon + 1);
        }
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "level_check: cannot read \"%s\"\n", path.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<int> levels;
        if (!ParseLevels(which, levels)) {
            std::fprintf(stderr, "level_check: \"%s\" is not a list of levels\n", which.c_str());
            return 2;
        }
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // kept.
        const std::string base = path.substr(path.find_last_of('/') + 1);
        for (int v : levels)
            sources.push_back({base + ":" + std::to_string(v), "file", text.str(), {v}, {}});
    }

    if (defaults && weeksText.empty()) weeksText = "all";
    std::vector<std::string> weeks;
    if (weeksText == "all") {
        weeks = LevelRun::ShippedWeeks();
    } else if (!weeksText.empty()) {
        std::stringstream in(weeksText);
        for (std::string w; std::getline(in, w, ',');) {
            // An unknown name stops the program before any level is played.
            const auto& shipped = LevelRun::ShippedWeeks();
            if (std::find(shipped.begin(), shipped.end(), w) == shipped.end()) {
                std::fprintf(stderr, "level_check: --weeks: \"%s\" is not a special week\n",
                             w.c_str());
                return 2;
            }
            weeks.push_back(w);
        }
    }
    // The game's number in the week goes where other sources have their level, so with the six
    // shipped weeks "all" adds 6 * 21 = 126 games.
    for (const std::string& w : weeks)
        for (int g = 1; g <= LevelRun::kWeekGames; ++g)
            sources.push_back({w + ":" + std::to_string(g), "week", std::string(), {g}, w});

    std::vector<LevelPlayer::Style> styles;
    if (player != "random") styles.push_back(LevelPlayer::Style::Reference);
    if (player != "reference") styles.push_back(LevelPlayer::Style::Random);
    // One job per source, player and seed. The defaults give 180 levels and 126 week games, so 306
    // * 5 seeds = 1530 runs for one player.
    std::vector<LevelJob> jobs;
    for (const Source& s : sources)
        for (LevelPlayer::Style style : styles)
            for (int seed = 1; seed <= seeds; ++seed)
                jobs.push_back({s.name, s.group, s.levels.front(), s.text, s.week,
                                static_cast<std::uint64_t>(seed), style, pace});

    // The game's developer log stays quiet; the table says what happened.
    engine::Log::SetEnabled(false);
    const auto t0 = std::chrono::steady_clock::now();
    LevelReport report;
    // Each pass plays the current jobs and keeps only the retries for the next. With --tries 3 a
    // level lost at seed 1 is played at seed 2 and, if lost again, at seed 3. Without retries the
    // loop ends after one pass.
    for (int attempt = 1; !jobs.empty(); ++attempt) {
        // No more workers than jobs, which matters for the short retry passes; jobs is not empty
        // here, so there is at least one.
        const std::vector<LevelOutcome> outcomes =
            RunAll(jobs, std::min<int>(workers, static_cast<int>(jobs.size())));
        std::vector<LevelJob> again;
        for (size_t i = 0; i < jobs.size(); ++i) {
            // Every attempt is recorded, not just the last, so a retried level's row shows all the
            // seeds it took.
            report.Add({jobs[i], outcomes[i]});
            if (attempt < tries && !outcomes[i].won &&
                jobs[i].style == LevelPlayer::Style::Reference) {
                again.push_back(jobs[i]);
                // Pass 1 played seed 1, so the pass number plus one is the next unused seed.
                // Crashed runs have `won` false and are retried like lost ones.
                again.back().seed = static_cast<std::uint64_t>(attempt + 1);
            }
        }
        jobs = std::move(again);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int rc = 0;
    // A table that cannot be written sets the exit code but does not stop the rest, so the summary
    // of a long run is still printed.
    if (!report.WriteLevelsCsv(csv)) {
        std::fprintf(stderr, "level_check: cannot write \"%s\"\n", csv.c_str());
        rc = 1;
    }
    if (!runsCsv.empty() && !report.WriteRunsCsv(runsCsv)) {
        std::fprintf(stderr, "level_check: cannot write \"%s\"\n", runsCsv.c_str());
        rc = 1;
    }
    const std::string summary = report.Summary(wall, workers);
    std::cout << summary;
    if (!summaryPath.empty()) {
        std::ofstream f(summaryPath);
        f << summary;
        // Tested after the write, so a file that did not open is caught as well.
        if (!f) {
            std::fprintf(stderr, "level_check: cannot write \"%s\"\n", summaryPath.c_str());
            rc = 1;
        }
    }
    // With retries a level fails the check only if it lost at every seed tried; otherwise one lost
    // seed is enough. The random player's losses never change the exit code.
    if (!report.LostLevels(tries > 1).empty()) rc = 1;
    return rc;
}
