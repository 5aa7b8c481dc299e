// A player program drives the game executable: it waits until the heap lies still, reads the
// state dump, picks a tile whose face no other tile is drawn over, taps its screen point and
// answers with the next script, until the level is won. Every tap must take the tile aimed at,
// so a level takes as many taps as it has tiles.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Executable.h"
#include "FirstMergeLesson.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using tessera::apptest::Executable;
using tessera::apptest::kSpecialOfferShown;

namespace {

struct Point {
    double x = 0, y = 0;
};

struct Tile {
    std::string kind;
    Point face;               // screen point of the face middle
    double faceHeight = 0;    // world height of the face middle
    std::vector<Point> hull;  // the box's outline on the screen, counter-clockwise
    double top = 0;           // world height of the box's highest corner
};

constexpr int kHolderSlots = 7;
// A face point this close to another tile's outline counts as under it: the outline is rounded
// in the dump, and a player does not aim at a hair's breadth.
constexpr double kEdgeMargin = 2;
// A tile reaching no higher than this above a face lies level with it or below.
constexpr double kLevelSlack = 0.05;

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Point> ConvexHull(std::vector<Point> p) {
    std::sort(p.begin(), p.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Point> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// Inside the convex outline, or within margin of it.
bool Inside(const std::vector<Point>& hull, Point q, double margin) {
    if (hull.size() < 3) return false;
    for (size_t i = 0; i < hull.size(); ++i) {
        const Point a = hull[i], b = hull[(i + 1) % hull.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len > 0 && Cross(a, b, q) / len < -margin) return false;
    }
    return true;
}

// Whether o's outline holds t's face middle and o reaches above that face.
bool ReachesOver(const Tile& o, const Tile& t) {
    return o.top > t.faceHeight + kLevelSlack && Inside(o.hull, t.face, kEdgeMargin);
}

// The board tiles whose face middle no other tile is drawn over: none whose outline holds the
// point reaches above the face. Two tiles leaning on one another each reach over the other's
// tilted face; of those the higher one lies on top.
std::vector<Tile> FreeTiles(const std::vector<Tile>& board) {
    std::vector<Tile> out;
    for (const Tile& t : board) {
        const bool covered = std::any_of(board.begin(), board.end(), [&t](const Tile& o) {
            return &o != &t && ReachesOver(o, t) && !(ReachesOver(t, o) && t.top >= o.top);
        });
        if (!covered) out.push_back(t);
    }
    return out;
}

// The next tap: a tile towards the nearest triple the free tiles and the holder's room can
// complete, else a tile of the kind the holder already has most of, keeping a slot free.
std::optional<Tile> NextTap(const std::vector<Tile>& board, const std::map<std::string, int>& held,
                            int heldCount) {
    const std::vector<Tile> free = FreeTiles(board);
    std::map<std::string, std::vector<Tile>> byKind;
    for (const Tile& t : free) byKind[t.kind].push_back(t);
    const Tile* nearest = nullptr;
    int nearestNeed = kHolderSlots - heldCount + 1;  // a triple needing more would fill the holder
    for (auto& [kind, tiles] : byKind) {
        const auto h = held.find(kind);
        const int need = 3 - (h == held.end() ? 0 : h->second);
        if (static_cast<int>(tiles.size()) >= need && need < nearestNeed) {
            nearest = &tiles.front();
            nearestNeed = need;
        }
    }
    if (nearest) return *nearest;
    if (heldCount >= kHolderSlots - 1 || free.empty()) return std::nullopt;
    const Tile* best = &free.front();
    int bestHeld = -1;
    for (const Tile& t : free) {
        const auto h = held.find(t.kind);
        const int n = h == held.end() ? 0 : h->second;
        if (n > bestHeld) best = &t, bestHeld = n;
    }
    return *best;
}

TEST(AutoPlayerRules, AFaceIsFreeUnlessATileReachingAboveItIsDrawnOverIt) {
    // Unit squares on the screen around a point, at heights: the lower tile, one lying on it,
    // one level beside it, one leaning over its edge.
    const auto square = [](double x, double y, double half) {
        return ConvexHull({{x - half, y - half},
                           {x + half, y - half},
                           {x + half, y + half},
                           {x - half, y + half}});
    };
    const struct {
        const char* name;
        Tile other;
        bool free;
    } cases[] = {
        {"a tile lying on it", {"b", {100, 100}, 0.7, square(100, 100, 50), 0.7}, false},
        {"a tile level beside it, touching",
         {"b", {150, 100}, 0.35, square(150, 100, 50), 0.35},
         true},
        {"a tile leaning over its edge", {"b", {160, 100}, 0.3, square(160, 100, 62), 0.6}, false},
        {"a higher tile whose outline ends short of the face middle",
         {"b", {160, 100}, 0.7, square(160, 100, 55), 0.7},
         true},
        {"a higher tile ending within the edge margin",
         {"b", {151, 100}, 0.7, square(151, 100, 50), 0.7},
         false},
        {"a tile below it", {"b", {100, 100}, 0.0, square(100, 100, 50), 0.0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tile t{"a", {100, 100}, 0.35, square(100, 100, 50), 0.35};
        const std::vector<Tile> free = FreeTiles({t, c.other});
        EXPECT_EQ(
            std::any_of(free.begin(), free.end(), [](const Tile& f) { return f.kind == "a"; }),
            c.free);
    }
}

TEST(AutoPlayerRules, OfTwoTilesLeaningOnOneAnotherTheHigherIsFree) {
    // A tilted tile resting on another's raised edge: each outline holds the other's face middle
    // and each reaches above the other's face; only the one on top can be taken.
    const auto square = [](double x, double y, double half) {
        return ConvexHull({{x - half, y - half},
                           {x + half, y - half},
                           {x + half, y + half},
                           {x - half, y + half}});
    };
    const Tile upper{"upper", {100, 100}, 0.5, square(100, 100, 50), 0.9};
    const Tile lower{"lower", {140, 100}, 0.3, square(140, 100, 60), 0.6};
    for (const auto& board : {std::vector<Tile>{upper, lower}, std::vector<Tile>{lower, upper}}) {
        const std::vector<Tile> free = FreeTiles(board);
        ASSERT_EQ(free.size(), 1u);
        EXPECT_EQ(free.front().kind, "upper");
    }
}

TEST(AutoPlayerRules, ATripleIsStartedOnlyWhenTheHolderHasRoomToFinishIt) {
    // Free tiles side by side on a flat board, by kind.
    const auto board = [](std::initializer_list<const char*> kinds) {
        std::vector<Tile> out;
        double x = 0;
        for (const char* k : kinds) {
            x += 200;
            out.push_back({k,
                           {x, 100},
                           0.35,
                           ConvexHull({{x - 50, 50}, {x + 50, 50}, {x + 50, 150}, {x - 50, 150}}),
                           0.35});
        }
        return out;
    };
    const struct {
        const char* name;
        std::vector<Tile> board;
        std::map<std::string, int> held;
        std::optional<std::string> tap;
    } cases[] = {
        {"the triple one tile away first", board({"a", "a", "b"}), {{"a", 1}, {"b", 2}}, "b"},
        {"a triple of two more with one slot left waits for one that needs one",
         board({"a", "a", "d"}),
         {{"a", 1}, {"d", 2}, {"o", 1}, {"l", 2}},
         "d"},
        {"with one slot left and no triple one tile away, nothing",
         board({"a", "a", "x"}),
         {{"a", 1}, {"d", 2}, {"o", 1}, {"l", 2}},
         std::nullopt},
        {"no triple yet: the kind held most", board({"x", "l"}), {{"l", 1}}, "l"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        for (const auto& [kind, n] : c.held) count += n;
        const std::optional<Tile> tap = NextTap(c.board, c.held, count);
        ASSERT_EQ(tap.has_value(), c.tap.has_value());
        if (tap) {
            EXPECT_EQ(tap->kind, *c.tap);
        }
    }
}

class AutoPlayerTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() /
              ("tessera-player-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        ASSERT_TRUE(fs::exists(Executable()));
    }
    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        const fs::path tmp = dir / (name + ".tmp");
        std::ofstream(tmp, std::ios::binary) << text;
        fs::rename(tmp, dir / name);  // the game sees the whole file or none
    }
    // The dump once the game has written it; null when the game ended or 120 s passed.
    Json AwaitDump(const std::string& name) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
            if (fs::exists(dir / name)) {
                std::ifstream in(dir / name);
                std::stringstream s;
                s << in.rdbuf();
                Json j = Json::parse(s.str(), nullptr, false);
                if (!j.is_discarded()) return j;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return nullptr;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return nullptr;
    }
    // Answers the game's wait with the script, then a dump, and returns that dump.
    Json Run(const std::string& script) {
        ++step;
        const std::string n = std::to_string(step);
        Write("s" + n + ".txt",
              script + "dump d" + n + ".json\nnext s" + std::to_string(step + 1) + ".txt\n");
        return AwaitDump("d" + n + ".json");
    }
    // The first dump in which the board lies as it did ten frames before; null when it never
    // comes to rest (or the game ended).
    Json Settled(Json dump) {
        for (int i = 0; i < 120 && !dump.is_null(); ++i) {
            Json later = Run("wait 10\n");
            if (later.is_null() || Still(dump, later)) return later;
            dump = std::move(later);
        }
        return nullptr;
    }
    static bool Still(const Json& a, const Json& b) {
        const Json &ta = a["board"], &tb = b["board"];
        if (ta.size() != tb.size()) return false;
        for (size_t i = 0; i < ta.size(); ++i) {
            if (ta[i]["kind"] != tb[i]["kind"]) return false;
            for (int k = 0; k < 3; ++k)
                if (std::abs(ta[i]["position"][k].get<double>() -
                             tb[i]["position"][k].get<double>()) > 0.003)
                    return false;
        }
        return true;
    }
    void Launch() {
        pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            const std::string exe = Executable().string();
            freopen("out.txt", "w", stdout);
            freopen("err.txt", "w", stderr);
            execl(exe.c_str(), exe.c_str(), "--headless", "--seed", "7", "--clock", "fixed",
                  "--data-dir", "data", "--script", "s0.txt", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    static void ReadBoard(const Json& dump, std::vector<Tile>& board,
                          std::map<std::string, int>& held, int& heldCount) {
        board.clear();
        held.clear();
        heldCount = 0;
        for (const auto& t : dump["board"]) {
            if (t.value("held", false)) {
                ++held[t["kind"].get<std::string>()];
                ++heldCount;
            } else if (t.contains("screen") && t.contains("outline")) {
                std::vector<Point> corners;
                for (const auto& p : t["outline"]) corners.push_back({p[0], p[1]});
                board.push_back({t["kind"],
                                 {t["screen"][0], t["screen"][1]},
                                 t["faceHeight"],
                                 ConvexHull(corners),
                                 t["top"]});
            }
        }
    }
    std::string Log() const {
        std::ifstream in(dir / "err.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    pid_t pid = -1;
    int step = 0;
};

TEST_P(AutoPlayerTest, WinsTheLevelWithOneTapPerTile) {
    const int level = GetParam();
    std::string start;
    if (level == 1) {
        start = "wait 70\ntap LoaderCanvas/AgreeTermPanel/Accept\nuntil Game 20\n";
    } else {
        // A player who has had the booster lessons (a highlighted booster would hold the board) and
        // has no chest due (its popup would wait over home to be claimed).
        std::ofstream(dir / "data" / "settings.json")
            << R"({"int":{"didShowTuthint":1,"didShowTuttileReturn":1,"didShowTutfreeze":1,"didShowTutextraBox":1,)"
            << R"("LevelChestReward":100,"level":)" << level - 1 << "}," << kSpecialOfferShown
            << "}";
        start = "until Home 20\nwait 60\n";
        // Reaching the merge mode's unlock level (10) highlights its button over a dimmed home
        // once: the player taps it through the dim (a raw press: the dim covers everything
        // else), plays the board's first lesson through and leaves the board again.
        if (level == 10)
            start += "down 970 1070\nup\nwait 3s\n" + tessera::apptest::FirstMergeLesson() +
                     "tap MergeBoard(Clone)/MergeCanvas/ExitButton\nwait 3s\n";
        start += "tap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\nuntil Game 20\n";
        // The second and third levels explain the clock and the combo bar first.
        if (level == 2 || level == 3)
            start += "wait 300\ntap ScreensCanvas/Game/Panel/BoosterTut/TutorialContinueButton\n";
    }
    Write("s0.txt", start + "wait 200\ndump d0.json\nnext s1.txt\n");
    Launch();

    Json dump = AwaitDump("d0.json");
    ASSERT_FALSE(dump.is_null()) << "no first dump\n" << Log();
    dump = Settled(dump);
    ASSERT_FALSE(dump.is_null()) << "the poured board never lay still\n" << Log();
    int taps = 0, tiles = -1;
    for (;;) {
        std::vector<Tile> board;
        std::map<std::string, int> held;
        int heldCount = 0;
        ReadBoard(dump, board, held, heldCount);
        if (tiles < 0) {
            tiles = static_cast<int>(board.size());
            ASSERT_GT(tiles, 0) << "no board in the first dump";
        }
        if (board.empty() && heldCount == 0) {
            // The last triple has gone: the level is won, counted in the player's data, and the
            // level-end popups follow (the piggy bank's first from level 5, else the clear popup),
            // after the time bonus and an interstitial when one is due.
            Json won = Run("wait 60\n");
            for (int i = 0; i < 20 && !won.is_null() && won["popups"].empty(); ++i)
                won = Run("wait 60\n");
            ASSERT_FALSE(won.is_null()) << Log();
            EXPECT_EQ(won["settings"]["level"]["value"], level);
            EXPECT_FALSE(won["popups"].empty());
            break;
        }
        ASSERT_TRUE(dump["popups"].empty())
            << "popup over the level: " << dump["popups"].dump() << " after " << taps << " taps";
        const std::optional<Tile> tap = NextTap(board, held, heldCount);
        ASSERT_TRUE(tap) << "no free tile to take, " << board.size() << " on the board";
        ++taps;
        ASSERT_LE(taps, tiles) << "more taps than tiles";
        const std::string at = std::to_string(tap->face.x) + " " + std::to_string(tap->face.y);
        const Json after = Settled(Run("down " + at + "\nup " + at + "\nwait 20\n"));
        ASSERT_FALSE(after.is_null()) << "no still board after tap " << taps << "\n" << Log();

        // The tap took the tile aimed at: the board lost one tile, of the kind tapped.
        std::vector<Tile> board2;
        std::map<std::string, int> held2;
        int heldCount2 = 0;
        ReadBoard(after, board2, held2, heldCount2);
        std::map<std::string, int> lost;
        for (const Tile& t : board) ++lost[t.kind];
        for (const Tile& t : board2) --lost[t.kind];
        for (auto it = lost.begin(); it != lost.end();)
            it = it->second == 0 ? lost.erase(it) : std::next(it);
        ASSERT_EQ(lost, (std::map<std::string, int>{{tap->kind, 1}}))
            << "tap " << taps << " at " << at;
        dump = after;
    }
    EXPECT_EQ(taps, tiles) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(FirstTenLevels, AutoPlayerTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
