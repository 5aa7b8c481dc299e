// Runs the built game executable on scripts and compares its state dumps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The build names the executable; else it sits in the build folder, one above this binary.
fs::path Executable() {
#ifdef TESSERA_EXECUTABLE
    return TESSERA_EXECUTABLE;
#else
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tessera";
#endif
}

// A fresh install: the terms (shown after 1 s), then level 1 starts.
constexpr const char* kToLevel1 =
    "wait 70\n"
    "tap LoaderCanvas/AgreeTermPanel/Accept\n"
    "until Game 20\n"
    "wait 120\n";

// Level 1 has three triples, laid out kind by kind: the board's first tile is always free to
// take and completes a triple every third tap. A dump after two triples.
std::string WinLevel1() {
    std::string s = kToLevel1;
    for (int triple = 0; triple < 3; ++triple) {
        for (int tap = 0; tap < 3; ++tap) s += "tile 0\nwait 20\n";
        s += "wait 40\n";
        if (triple == 1) s += "dump mid.json\n";
    }
    return s + "until Clear 20\nwait 60\n";
}

struct Result {
    int code = -1;
    std::string out, err;
};

class AppRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() /
              ("tessera-app-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        ASSERT_TRUE(fs::exists(Executable())) << Executable();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    Json ReadJson(const std::string& name) const {
        Json j = Json::parse(Read(name), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name;
        return j;
    }
    // Runs the game in the test's folder.
    Result Run(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() + "' && '" + Executable().string() + "' " +
                                args + " > out.txt 2> err.txt";
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read("out.txt");
        r.err = Read("err.txt");
        return r;
    }
    Result Play(const std::string& script, const std::string& dump, const std::string& extra = "") {
        Write("script.txt", script);
        return Run("--headless --seed 7 --clock fixed --script script.txt --dump " + dump + " " +
                   extra);
    }
    static std::vector<std::string> EventNames(const Json& dump) {
        std::vector<std::string> names;
        for (const auto& e : dump["analytics"]) names.push_back(e["name"]);
        return names;
    }
    static int Setting(const Json& dump, const char* key, int otherwise) {
        const Json& s = dump["settings"];
        return s.contains(key) ? s[key]["value"].get<int>() : otherwise;
    }

    fs::path dir;
};

TEST_F(AppRunTest, AFreshInstallWinsTheFirstLevelByTileTaps) {
    const Result r = Play(WinLevel1(), "end.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Game");
    EXPECT_EQ(end["popups"], Json({"Clear"}));
    EXPECT_TRUE(end["board"].empty());
    EXPECT_EQ(Setting(end, "level", 0), 1);
    // The level's start and end went to analytics, in that order, the end a success.
    const auto names = EventNames(end);
    const auto start = std::find(names.begin(), names.end(), "level_start");
    const auto finish = std::find(names.begin(), names.end(), "level_end");
    ASSERT_NE(start, names.end());
    ASSERT_NE(finish, names.end());
    EXPECT_LT(start, finish);
    // Nothing left the loader scene behind.
    for (const auto& scene : end["scenes"]) EXPECT_NE(scene["name"], "Loader");
}

TEST_F(AppRunTest, TheSameRunTwiceGivesByteIdenticalDumps) {
    ASSERT_EQ(Play(WinLevel1(), "a.json").code, 0);
    const std::string midA = Read("mid.json");
    ASSERT_EQ(Play(WinLevel1(), "b.json").code, 0);
    EXPECT_EQ(Read("a.json"), Read("b.json"));
    EXPECT_EQ(midA, Read("mid.json"));
    // Two triples matched: three tiles of the last kind left on the board.
    const Json mid = ReadJson("mid.json");
    ASSERT_EQ(mid["board"].size(), 3u);
    for (const auto& tile : mid["board"]) EXPECT_EQ(tile["held"], false);
}

TEST_F(AppRunTest, ARecordedRunReplaysByteIdentical) {
    ASSERT_EQ(Play(WinLevel1(), "played.json", "--record rec.txt").code, 0);
    const std::string recording = Read("rec.txt");
    EXPECT_EQ(recording.find("tile"), std::string::npos);  // recorded as pointer events
    EXPECT_NE(recording.find(" down "), std::string::npos);
    Write("script.txt", recording);
    const Result r =
        Run("--headless --seed 7 --clock fixed --script script.txt --dump replay.json");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Read("played.json"), Read("replay.json"));
}

TEST_F(AppRunTest, TheBackKeyOpensPauseInALevelAndOnPauseGoesHome) {
    const Result r = Play(std::string(kToLevel1) +
                              "key Escape\nuntil Pause 5\nwait 30\ndump paused.json\n"
                              "key Escape\nuntil Home 10\nwait 30\n",
                          "end.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json paused = ReadJson("paused.json");
    EXPECT_EQ(paused["screen"], "Game");
    EXPECT_EQ(paused["popups"], Json({"Pause"}));
    EXPECT_EQ(paused["board"].size(), 9u);
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json::array());
    EXPECT_TRUE(end["board"].empty());
}

// Level 1 gives the new player all the time in the world; level 2 has 110 s. A returning player
// who finished level 1 starts on the home screen.
TEST_F(AppRunTest, ALevelIsLostToTheClock) {
    fs::create_directories(dir / "data");
    Write("data/settings.json", R"({"int":{"level":1}})");
    const Result r = Play(
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/ButtonPlay\nuntil Game 20\n"
        "until TimeUp 150\nwait 30\n",
        "end.json", "--data data");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Game");
    EXPECT_EQ(end["popups"], Json({"TimeUp"}));
    EXPECT_EQ(Setting(end, "level", 0), 1);
    const auto names = EventNames(end);
    EXPECT_NE(std::find(names.begin(), names.end(), "TimeUp"), names.end());
}

TEST_F(AppRunTest, ABadScriptLineStopsTheRunWithItsNumber) {
    const Result r = Play("wait 5\n# a comment\nwiat 5\n", "end.json");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("script.txt:3: unknown command \"wiat\""), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "end.json"));  // nothing ran
}

TEST_F(AppRunTest, AWaitThatTimesOutFailsTheRunAndStillDumps) {
    const Result r = Play("until Clear 1\n", "end.json");
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("script.txt:1: \"Clear\" was not current after 1 s"), std::string::npos)
        << r.err;
    EXPECT_EQ(ReadJson("end.json")["frame"], 60);
}

TEST_F(AppRunTest, TheDeviceClockStartsAtNow) {
    const Result r = Play("wait 30\n", "end.json", "--now 2030-06-01T00:00:00Z");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    ASSERT_TRUE(end["settings"].contains("InstallDate"));
    // Stored as DateTime ticks: the first frames of 2030-06-01 UTC.
    const long long installed =
        std::stoll(end["settings"]["InstallDate"]["value"].get<std::string>());
    const long long start = 640'420'992'000'000'000LL;  // 2030-06-01T00:00:00Z
    EXPECT_GE(installed, start);
    EXPECT_LT(installed, start + 10'000'000LL);
}

TEST_F(AppRunTest, TheDataFolderOptions) {
    // Named (old and new spelling): kept, and the settings are written there at the end.
    for (const char* option : {"--data-dir", "--data"}) {
        SCOPED_TRACE(option);
        const fs::path data = dir / (std::string("data") + option);
        const Result r =
            Run(std::string("--headless --frames 5 ") + option + " '" + data.string() + "'");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("data folder " + data.string()), std::string::npos) << r.out;
        EXPECT_TRUE(fs::exists(data / "settings.json"));
    }
    // An automated run without one gets a fresh folder that is gone afterwards.
    const Result r = Play("wait 5\n", "end.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const size_t at = r.out.find("data folder ");
    ASSERT_NE(at, std::string::npos);
    const std::string folder = r.out.substr(at + 12, r.out.find('\n', at) - at - 12);
    EXPECT_NE(folder.find("tessera-run-"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(AppRunTest, TheLogGoesToTheNamedFile) {
    const Result r = Play("wait 5\n", "end.json", "--log run.log");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string log = Read("run.log");
    EXPECT_NE(log.find("I Script - line 1 at frame 0"), std::string::npos);
    // Lines the game logs after switching the engine log off at start are kept.
    EXPECT_NE(log.find("AdSDKScene loaded"), std::string::npos);
}

}  // namespace
