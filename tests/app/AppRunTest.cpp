// Runs the built game executable on scripts and compares its state dumps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppFolderTest.h"
#include "Executable.h"
#include "RemoteRecords.h"
#include "X11Window.h"
#include "sdk/offlinead/OfflineAdNetwork.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

using tessera::apptest::Executable;
using tessera::apptest::kSpecialOfferShown;
using tessera::apptest::Result;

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

// A returning player (level 1 done) starts level 2 from the home screen and goes on past its clock
// lesson; its tiles take a few seconds to fall into place.
constexpr const char* kToLevel2 =
    "until Home 20\n"
    "wait 60\n"
    "tap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\n"
    "until Game 20\n"
    "wait 300\n"
    "tap ScreensCanvas/Game/Panel/BoosterTut/TutorialContinueButton\n"
    "wait 100\n";

// An X server of the test's own: Xvfb picks a free display and writes its number.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: the server would reset whenever its last client leaves, refusing the
            // next one meanwhile.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                   "-screen", "0", "1280x800x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return;
        // Announced is not yet serving: wait until a client gets in.
        for (int tries = 0; tries < 100; ++tries) {
            if (x11::Reachable(":" + number)) {
                display_ = ":" + number;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // Empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class AppRunTest : public tessera::apptest::AppFolderTest {
protected:
    AppRunTest() : AppFolderTest("tessera-app-") {}

    Json ReadJson(const std::string& name) const {
        Json j = Json::parse(Read(name), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name;
        return j;
    }
    Result Play(const std::string& script, const std::string& dump, const std::string& extra = "",
                const std::string& env = "") {
        Write("script.txt", script);
        return Run(
            "--headless --seed 7 --clock fixed --script script.txt --dump " + dump + " " + extra,
            env);
    }
    static std::vector<std::string> EventNames(const Json& dump) {
        std::vector<std::string> names;
        for (const auto& e : dump["analytics"]) names.push_back(e["name"]);
        return names;
    }
    // Starts the game in the test's folder on `display` and returns at once.
    pid_t Start(const std::vector<std::string>& args, const std::string& display) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            setenv("DISPLAY", display.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            dup2(open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            dup2(open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            const std::string exe = Executable().string();
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        return pid;
    }
    // The exit code, or -1 (and the process killed) after `seconds`.
    static int WaitForExit(pid_t pid, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.05) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    bool WaitForFile(const std::string& name, double seconds) const {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (fs::exists(dir / name) && !Json::parse(Read(name), nullptr, false).is_discarded())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // The board as its tiles' kinds and whether each is held, in a stable order.
    static std::vector<std::string> Tiles(const Json& dump) {
        std::vector<std::string> tiles;
        for (const auto& t : dump["board"])
            tiles.push_back(t["kind"].get<std::string>() + (t["held"].get<bool>() ? " held" : ""));
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    // The folder a run printed as its data folder.
    static std::string DataFolderOf(const Result& r) {
        const size_t at = r.out.find("data folder ");
        if (at == std::string::npos) return "";
        return r.out.substr(at + 12, r.out.find('\n', at) - at - 12);
    }
    static int Setting(const Json& dump, const char* key, int otherwise) {
        const Json& s = dump["settings"];
        return s.contains(key) ? s[key]["value"].get<int>() : otherwise;
    }
    // Whether the dump shows the object at `path` (false when it is not there at all).
    static bool Visible(const Json& dump, const std::string& path) {
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == path) return o["visible"].get<bool>();
        return false;
    }
    static const Json* Event(const Json& dump, const std::string& name) {
        for (const auto& e : dump["analytics"])
            if (e["name"] == name) return &e;
        return nullptr;
    }
    // The three time servers answer with `date`, so network time runs in the automated run.
    // A running weekly challenge: the time servers for web.json and its record for remote.json.
    // Weekly seasons from 28 December 2026: the fixed clock's 1 January is in the first one.
    void WriteWeeklyChallenge() {
        WriteTimeServers("web.json", "Fri, 01 Jan 2027 09:00:00 GMT");
        const Json record = {{"enable", true},
                             {"startDate", "2026-12-28"},
                             {"endDate", ""},
                             {"loop", {{"type", "day"}, {"value", 7}, {"delay", 1}}},
                             {"Objects", {1}},
                             {"Checkpoints",
                              {{{"name", 1}, {"mission", 5}, {"reward", 50}, {"type", "C"}},
                               {{"name", 2}, {"mission", 10}, {"reward", 2}, {"type", "H"}}}}};
        const Json remote = {{"GameEvent", R"({"events":[{"key":"WC","type":"collectobject"}]})"},
                             {"WC", record.dump()}};
        Write("remote.json", remote.dump());
    }
    void WriteTimeServers(const std::string& name, const std::string& date) {
        Json web = Json::object();
        for (const char* address : {"https://www.google.com/", "https://www.microsoft.com/en-us/",
                                    "https://www.amazon.com/"})
            web[address] = {{"status", 200}, {"headers", {{"date", date}}}, {"body", ""}};
        Write(name, web.dump());
    }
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

TEST_F(AppRunTest, AFreshInstallPlaysTheFirstLevelByFollowingTheHand) {
    // The press lands where the hand shows: it takes the tile under it. The rest of the board is
    // taken kind by kind, as the instruction says.
    std::string script =
        std::string(kToLevel1) + "tap StateGame/TutorialHand\nwait 30\ndump hand.json\n";
    for (int tap = 0; tap < 8; ++tap) script += "tile 0\nwait 30\n";
    script += "until Clear 20\nwait 60\n";
    const Result r = Play(script, "end.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json hand = ReadJson("hand.json");
    std::vector<std::string> held;
    for (const auto& t : hand["board"])
        if (t["held"].get<bool>()) held.push_back(t["kind"]);
    ASSERT_EQ(held.size(), 1u) << "one tile taken by the press on the hand";
    int sameOnBoard = 0;
    for (const auto& t : hand["board"])
        if (!t["held"].get<bool>() && t["kind"] == held[0]) ++sameOnBoard;
    EXPECT_EQ(sameOnBoard, 2) << "the hand points at a tile of a whole triple";
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["popups"], Json({"Clear"}));
    EXPECT_TRUE(end["board"].empty());
    EXPECT_EQ(Setting(end, "level", 0), 1);

    // Once a tile is taken the hand is gone until the next match.
    const Result twice =
        Play(std::string(kToLevel1) +
                 "tap StateGame/TutorialHand\nwait 30\ntap StateGame/TutorialHand\n",
             "twice.json");
    EXPECT_EQ(twice.code, 3) << twice.err;
    EXPECT_NE(twice.err.find("no active UI object \"StateGame/TutorialHand\""), std::string::npos)
        << twice.err;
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

// Two recorded sessions on one data folder, against the dumps and settings stores they gave when
// they were recorded: boosters before and in a level, a quit with the level in progress, its
// restore on the next start, two runs of the clock and a continue. A change meant to keep
// behaviour must keep all four files byte for byte; a change meant to alter it records them again
// (see tests/app/flows/README.md).
TEST_F(AppRunTest, TwoRecordedSessionsReplayToTheirRecordedDumpsByteForByte) {
    const fs::path flows = TESSERA_APP_FLOWS;
    const auto recorded = [&](const std::string& name) {
        std::ifstream in(flows / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_FALSE(s.str().empty()) << name;
        return s.str();
    };
    // The first byte that differs, and the text around it, for the failure message.
    const auto firstDifference = [](const std::string& a, const std::string& b) {
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        const size_t from = i < 80 ? 0 : i - 80;
        return "first difference at byte " + std::to_string(i) +
               "\nrecorded: " + a.substr(from, 160) + "\nnow:      " + b.substr(from, 160);
    };
    fs::create_directories(dir / "data");
    Write("data/settings.json",
          std::string(R"({"int":{"level":14,"LevelChestReward":100},)") + kSpecialOfferShown + "}");
    // The network is up but no server answers: the ad stack loads (the sessions take a video
    // continue) while network time and the live events stay away.
    Write("web.json", "{}");
    for (const std::string session : {"boosters_then_kill", "restore_continue_timeup"}) {
        SCOPED_TRACE(session);
        Write("script.txt", recorded(session + ".txt"));
        const Result r =
            Run("--headless --seed 7 --clock fixed --data data --web web.json --script script.txt "
                "--dump now.json");
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string dump = recorded(session + ".dump.json"), nowDump = Read("now.json");
        EXPECT_TRUE(dump == nowDump) << firstDifference(dump, nowDump);
        const std::string store = recorded(session + ".settings.json"),
                          nowStore = Read("data/settings.json");
        EXPECT_TRUE(store == nowStore) << firstDifference(store, nowStore);
    }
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

// Level 1 gives the new player all the time in the world; level 2 has 90 s. A returning player
// who finished level 1 starts on the home screen.
TEST_F(AppRunTest, TheGearOpensTheSettingsWhereMusicIsSwitchedOffForGood) {
    fs::create_directories(dir / "data");
    // No chest due, so nothing opens over home by itself.
    Write("data/settings.json",
          std::string(R"({"int":{"level":14,"LevelChestReward":100},)") + kSpecialOfferShown + "}");
    const Result r = Play(
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/ButtonSetting\nuntil Setting 10\nwait 30\n"
        "tap ScreensCanvas/Setting/Panel/ButtonMusic\nwait 10\ndump end.json\n",
        "last.json", "--data data");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json({"Setting"}));
    EXPECT_EQ(end["settings"]["music"]["value"], 0);
}

TEST_F(AppRunTest, ALevelIsLostToTheClock) {
    fs::create_directories(dir / "data");
    Write("data/settings.json", std::string(R"({"int":{"level":1},)") + kSpecialOfferShown + "}");
    const Result r = Play(
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\nuntil Game 20\n"
        "wait 300\ntap ScreensCanvas/Game/Panel/BoosterTut/TutorialContinueButton\n"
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

// Level 30 is the first with vines: its lesson lifts a linked pair over a dark overlay that covers
// the whole screen, the pause button too, until the player taps a tile of the pair. The first run
// finds the lifted tiles; the second, the same run, taps one of them and then the pause button.
TEST_F(AppRunTest, TheVinesLessonEndsWithATapOnItsTileAndThenThePauseButtonOpensPause) {
    const std::string settings =
        R"({"int":{"level":29,"LevelChestReward":100,"usedFreeze":1,"usedHint":1,)"
        R"("didShowTutfreeze":1,"didShowTuthint":1,"didShowTuttimeBooster":1,)"
        R"("didShowTutthunder":1,"didShowTutextraBox":1,"didShowTuttileReturn":1},)"
        R"("string":{"AutoShowSpecialOffer":"5251029926427387904",)"
        R"("AutoShowJoinGuildPanel":"5251029926427387904"}})";
    const std::string toLesson =
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\n"
        "until StateBoosterSelect 10\nwait 30\ntap ScreensCanvas/StateBoosterSelect/Panel/ButtonPlay\n"
        "until Game 20\nwait 15s\ndump lesson.json\n";
    const auto playFresh = [&](const std::string& script) {
        std::error_code ec;
        fs::remove_all(dir / "data", ec);
        fs::create_directories(dir / "data");
        Write("data/settings.json", settings);
        return Play(script, "end.json", "--data data");
    };
    Result r = playFresh(toLesson);
    ASSERT_EQ(r.code, 0) << r.err;
    const Json lesson = ReadJson("lesson.json");
    EXPECT_EQ(lesson["popups"], Json::array()) << "the lesson holds the screen";
    EXPECT_TRUE(Visible(lesson, "ScreensCanvas/Game/Panel/BoosterTut"));
    // The dump says the pause button cannot be reached, and a tap on it says what covers it.
    int pauseButtons = 0;
    for (const auto& scene : lesson["scenes"])
        for (const auto& o : scene["objects"])
            if (o["path"] == "ScreensCanvas/Game/Panel/TRButton/PauseButton") {
                ++pauseButtons;
                EXPECT_EQ(o["button"]["interactable"], false);
            }
    EXPECT_EQ(pauseButtons, 1);
    r = playFresh(toLesson + "tap ScreensCanvas/Game/Panel/TRButton/PauseButton\n");
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("covered by ScreensCanvas/Game/Panel/BoosterTut"), std::string::npos)
        << r.err;
    int lifted = -1;
    for (const auto& t : lesson["board"])
        if (t["position"][1].get<double>() > 2.9) lifted = t["index"];
    ASSERT_GE(lifted, 0) << "a tile of the vine lifted for the lesson";

    r = playFresh(toLesson + "tile " + std::to_string(lifted) + "\nwait 60\ndump taken.json\n" +
                  "tap ScreensCanvas/Game/Panel/TRButton/PauseButton\nuntil Pause 5\nwait 30\n");
    EXPECT_EQ(r.code, 0) << r.err;
    const Json taken = ReadJson("taken.json");
    int held = 0;
    for (const auto& t : taken["board"]) held += t["held"].get<bool>();
    EXPECT_EQ(held, 2) << "the tapped tile went to the holder with its partner";
    EXPECT_EQ(Setting(taken, "DidShowLinkedObjectTutorial", 0), 1);
    EXPECT_FALSE(Visible(taken, "ScreensCanvas/Game/Panel/BoosterTut"));
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["popups"], Json({"Pause"}));
}

// From a level, the shop's free coins: the level goes on with them.
TEST_F(AppRunTest, FreeCoinsFromTheShopInALevel) {
    fs::create_directories(dir / "data");
    Write("data/settings.json", std::string(R"({"int":{"level":3},)") + kSpecialOfferShown + "}");
    const Result r = Play(
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\nuntil Game 20\nwait 8s\n"
        "tap ScreensCanvas/Game/Panel/TRButton/ShopButton\nuntil Shop 10\nwait 30\n"
        "tap ScreensCanvas/Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/PackFree/ButtonTake\nwait 30\n"
        "tap ScreensCanvas/Shop/Panel/Title/GameStateTitle(Clone)/ButtonClose\nwait 60\n",
        "end.json", "--data data");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Game");
    EXPECT_EQ(end["popups"], Json::array());
    EXPECT_EQ(Setting(end, "diamond", -1), 10);
    EXPECT_FALSE(end["board"].empty()) << "the level is still on";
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

TEST_F(AppRunTest, ATapOnAHiddenScreensButtonStopsTheRunWithTheReason) {
    // On the home screen the pause popup exists but its canvas is off.
    fs::create_directories(dir / "data");
    Write("data/settings.json", std::string(R"({"int":{"level":1},)") + kSpecialOfferShown + "}");
    const Result r =
        Play("until Home 20\nwait 30\ntap ScreensCanvas/Pause/Panel/ButtonResume\nwait 30\n",
             "end.json", "--data data");
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find(
                  "script.txt:3: cannot tap \"ScreensCanvas/Pause/Panel/ButtonResume\": its canvas "
                  "Pause is off"),
              std::string::npos)
        << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json::array());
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
    // So does a plain headless run: it never plays in the player's profile.
    Write("script.txt", "wait 5\n");
    for (const char* args : {"--headless --script script.txt", "--headless --frames 5"}) {
        SCOPED_TRACE(args);
        const Result r = Run(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string folder = DataFolderOf(r);
        EXPECT_NE(folder.find("tessera-run-"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(folder));
    }
}

TEST_F(AppRunTest, WithoutADisplayTheGameSaysSoAndPlaysHeadlessAwayFromTheProfile) {
    const struct {
        const char* name;
        std::string env;
    } cases[] = {
        {"no display variable", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
        {"an X display that is not there",
         "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242"},
        {"SDL's offscreen driver", "env DISPLAY=:0 SDL_VIDEODRIVER=offscreen"},
        {"SDL's dummy driver", "env DISPLAY=:0 SDL_VIDEODRIVER=dummy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string profile = " HOME='" + (dir / "home").string() + "' XDG_DATA_HOME='" +
                                    (dir / "xdg").string() + "'";
        const Result r = Run("", c.env + profile);
        ASSERT_EQ(r.code, 0) << r.err;
        ExpectOneLineNaming(r.err, "no display");
        EXPECT_NE(r.err.find("running headless"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("600 frames"), std::string::npos) << r.out;
        EXPECT_NE(DataFolderOf(r).find("tessera-run-"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / "xdg" / "tessera"));
        EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "tessera"));
    }
}

TEST_F(AppRunTest, TheCommandLineIsCheckedBeforeAnythingRuns) {
    const Result help = Run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option :
         {"--headless", "--frames", "--seed", "--script", "--data", "--record"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const struct {
        const char* args;
        const char* named;
    } cases[] = {
        {"--headless --frame 10", "--frame"},
        {"--headless --clock --data-dir d", "--clock"},
        {"--headless --seed 18446744073709551616", "--seed"},
        {"--headless --step 1e-300", "--step"},
        {"--headless stray", "stray"},
        {"--headless --script .", "--script"},  // a folder reads as an empty script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, 2);
        ExpectOneLineNaming(r.err, c.named);
        EXPECT_TRUE(r.out.empty()) << r.out;  // nothing ran
    }
    EXPECT_FALSE(fs::exists(dir / "--data-dir"));
}

TEST_F(AppRunTest, ASeedAbove2To63ReplaysFromItsRecording) {
    const std::string seed = "18446744073709551557";  // a prime below 2^64
    Write("script.txt", std::string(kToLevel1) + "tile 0\nwait 20\ntile 1\nwait 20\n");
    const Result played =
        Run("--headless --seed " + seed + " --script script.txt --record rec.txt --dump a.json");
    ASSERT_EQ(played.code, 0) << played.err;
    EXPECT_NE(played.out.find("with --seed " + seed), std::string::npos) << played.out;
    Write("script.txt", Read("rec.txt"));
    const Result replayed = Run("--headless --seed " + seed + " --script script.txt --dump b.json");
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(Read("a.json"), Read("b.json"));
}

// No --clock: the seed and the script alone fix the run, dates included.
TEST_F(AppRunTest, ASeedAndAScriptAloneGiveIdenticalDumps) {
    Write("script.txt", WinLevel1());
    ASSERT_EQ(Run("--headless --seed 11 --script script.txt --dump a.json").code, 0);
    ASSERT_EQ(Run("--headless --seed 11 --script script.txt --dump b.json").code, 0);
    EXPECT_EQ(Read("a.json"), Read("b.json"));
    const long long installed =
        std::stoll(ReadJson("a.json")["settings"]["InstallDate"]["value"].get<std::string>());
    const long long start = 639'343'908'000'000'000LL;  // 2027-01-01T09:00:00Z
    EXPECT_GE(installed, start);
    EXPECT_LT(installed, start + 100'000'000LL);
}

TEST_F(AppRunTest, AFailureEndsTheRunWithOneLineNamingIt) {
    Write("blocker", "a file where the data folder's parent should be");
    const struct {
        const char* name;
        std::string args;
        const char* named;
    } cases[] = {
        {"an unwritable data folder", "--headless --frames 5 --data blocker/data", "blocker/data"},
        {"an unwritable screenshot", "--headless --frames 5 --screenshot no/such/x.png",
         "no/such/x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Run(c.args);
        EXPECT_EQ(r.code, 1);
        ExpectOneLineNaming(r.err, c.named);
    }
}

// The window on an X server of the test's own.
TEST_F(AppRunTest, TheWindowGoesOnThroughAScriptsPauseAndKeepsTheLevelItIsClosedIn) {
    const Xvfb x;
    if (x.display().empty()) GTEST_SKIP() << "Xvfb cannot start";

    // A script's pause does not stop the frames its resume waits for.
    Write("script.txt", "wait 10\npause\nwait 30\nresume\nwait 10\n");
    const pid_t paused =
        Start({"--seed", "3", "--script", "script.txt", "--dump", "end.json"}, x.display());
    ASSERT_GT(paused, 0);
    ASSERT_EQ(WaitForExit(paused, 30), 0) << Read("err.txt");
    EXPECT_EQ(ReadJson("end.json")["frame"], 50);

    // The player closes the window in the middle of a level; the next launch has it back.
    fs::create_directories(dir / "data");
    Write("data/settings.json", std::string(R"({"int":{"level":1},)") + kSpecialOfferShown + "}");
    Write("play.txt", std::string(kToLevel2) + "tile 5\nwait 30\ndump mid.json\nwait 100000\n");
    const pid_t game =
        Start({"--seed", "7", "--data", "data", "--script", "play.txt"}, x.display());
    ASSERT_GT(game, 0);
    const bool reached = WaitForFile("mid.json", 90);
    // The window fills the 800-pixel height of the screen at 9:16.
    int width = 0, height = 0;
    EXPECT_TRUE(x11::WindowSize(x.display(), "Tessera", width, height));
    EXPECT_EQ(height, 800);
    EXPECT_EQ(width, 450);
    const bool closed = x11::CloseWindow(x.display(), "Tessera");
    const int code = WaitForExit(game, 30);
    ASSERT_TRUE(reached) << Read("err.txt");
    ASSERT_TRUE(closed);
    EXPECT_EQ(code, 0) << Read("err.txt");
    const Json mid = ReadJson("mid.json");
    ASSERT_EQ(mid["screen"], "Game");
    const auto held = [](const std::vector<std::string>& tiles) {
        return std::count_if(tiles.begin(), tiles.end(),
                             [](const std::string& t) { return t.ends_with(" held"); });
    };
    ASSERT_EQ(held(Tiles(mid)), 1) << "the tap took a tile";

    // The level comes back as it was left: no clock lesson this time.
    Write(
        "again.txt",
        "until Home 20\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\nuntil Game 20\nwait 400\n"
        "dump restored.json\n");
    const Result again = Run("--headless --seed 7 --data data --script again.txt");
    ASSERT_EQ(again.code, 0) << again.err;
    const Json restored = ReadJson("restored.json");
    EXPECT_EQ(restored["screen"], "Game");
    const auto tiles = Tiles(restored);
    EXPECT_EQ(tiles, Tiles(mid));
    EXPECT_EQ(held(tiles), 1) << "the tile taken before the close is in the holder again";
}

// Waits for the weekly challenge's notification that opens by itself, closes it, and waits for it
// to fade out.
constexpr const char* kCloseWeeklyNotification =
    "until WeeklyChallengeNotificationPopup 10\nwait 30\n"
    "tap ScreensCanvas/GameEventPopupManager/GE_Popup(Clone)/"
    "WeeklyChallengeNotificationPopup(Clone)/Panel/ButtonClose\nwait 90\n";

// A running weekly challenge needs network time: the three time servers answer through --web.
// Its home button opens the main popup over the home screen.
TEST_F(AppRunTest, ARunningWeeklyChallengeOpensItsMainPopupFromHome) {
    const std::string settings =
        std::string(R"({"int":{"level":12,"LevelChestReward":100},)") + kSpecialOfferShown + "}";
    for (const char* folder : {"data", "offline"}) {
        fs::create_directories(dir / folder);
        Write(std::string(folder) + "/settings.json", settings);
    }
    WriteWeeklyChallenge();
    const std::string tapButton =
        "tap ScreensCanvas/Home/Panel/Pages/HomePage/WeeklyChallengeButton\n"
        "until WeeklyChallengeMainPopup 10\nwait 30\n";
    // The challenge's notification opens by itself at the day's first home visit; it is closed
    // (and has faded out) before the button is tapped.
    const Result r = Play("until Home 20\n" + std::string(kCloseWeeklyNotification) + tapButton,
                          "end.json", "--data data --remote remote.json --web web.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json::array({"GE_Popup", "WeeklyChallengeMainPopup"}));
    // The season's first checkpoint was tracked at home, and both frame popups' showings.
    std::vector<Json> tracked;
    for (const auto& e : end["analytics"])
        if (e["name"] == "weeklychallenge" || e["name"] == "ges_show") tracked.push_back(e);
    ASSERT_EQ(tracked.size(), 3u) << end["analytics"].dump();
    EXPECT_EQ(tracked[0]["params"]["checkpoint"], 1);
    EXPECT_EQ(tracked[1]["params"]["type"], "collectobject");
    EXPECT_EQ(tracked[2]["params"]["type"], "collectobject");

    // Without the time servers the challenge stays off: its button is not there to tap.
    const Result offline = Play("until Home 20\nwait 120\n" + tapButton, "offline.json",
                                "--data offline --remote remote.json");
    EXPECT_EQ(offline.code, 3);
    EXPECT_NE(offline.err.find("WeeklyChallengeButton"), std::string::npos) << offline.err;
}

// From the offer's level (the built-in 25) the home screen shows the weekly offer's button beside
// the challenge's; a tap opens the offer popup with its take button.
TEST_F(AppRunTest, ARunningWeeklyChallengesOfferButtonOpensTheOfferFromHome) {
    fs::create_directories(dir / "data");
    Write("data/settings.json",
          std::string(R"({"int":{"level":29,"LevelChestReward":100},)") + kSpecialOfferShown + "}");
    WriteWeeklyChallenge();
    const std::string home = "ScreensCanvas/Home/Panel/Pages/HomePage/";
    const std::string button = home + "WeeklyChallengeOfferButton/OfferButton(Clone)";
    // The challenge's notification opens by itself at the day's first home visit; once it is
    // closed, home's sequence goes on and the challenge's offer opens by itself too. Both are
    // closed before the button is tapped.
    const std::string closeOffer =
        "until WeeklyChallengeOfferPopup 10\nwait 30\n"
        "tap ScreensCanvas/GameEventPopupManager/GE_Popup(Clone)/"
        "WeeklyChallengeOfferPopup(Clone)/SafeArea/Panel/ButtonClose\nwait 90\n";
    const std::string script = "until Home 20\n" + std::string(kCloseWeeklyNotification) +
                               closeOffer + "dump home.json\ntap " + button +
                               "\nuntil WeeklyChallengeOfferPopup 10\nwait 30\n";
    const Result r = Play(script, "end.json", "--data data --remote remote.json --web web.json");
    ASSERT_EQ(r.code, 0) << r.err;

    const Json before = ReadJson("home.json");
    EXPECT_EQ(before["popups"], Json::array());
    EXPECT_TRUE(Visible(before, home + "WeeklyChallengeButton"));
    EXPECT_TRUE(Visible(before, button));
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json::array({"GE_Popup", "WeeklyChallengeOfferPopup"}));
    EXPECT_TRUE(Visible(end,
                        "ScreensCanvas/GameEventPopupManager/GE_Popup(Clone)/"
                        "WeeklyChallengeOfferPopup(Clone)/SafeArea/Panel/ButtonTake"));
}

// A tournament that starts today opens its window by itself at the first home visit of a level-14
// player; Join spawns the opponents and shows the ranked rows.
TEST_F(AppRunTest, ARunningTournamentOpensByItselfAtHomeAndJoinShowsTheRankedRows) {
    fs::create_directories(dir / "data");
    Write("data/settings.json",
          std::string(R"({"int":{"level":14,"LevelChestReward":100},)") + kSpecialOfferShown + "}");
    // The network is up but no server answers: the ad stack loads (the sessions take a video
    // continue) while network time and the live events stay away.
    Write("web.json", "{}");
    WriteTimeServers("web.json", "Fri, 01 Jan 2027 09:00:00 GMT");
    Write("remote.json", tessera::apptest::TournamentRemote<Json>());
    const std::string frame = "ScreensCanvas/StateTournament/Panel/Frame/";
    const std::string script =
        "until Home 20\nuntil StateTournament 10\nwait 60\ndump opened.json\n"
        "tap " +
        frame + "JoinScreen/ButtonJoin\nwait 1s\n";
    const Result r = Play(script, "end.json",
                          "--data data --remote remote.json --web web.json "
                          "--now 2027-01-01T09:00:00Z");
    ASSERT_EQ(r.code, 0) << r.err;

    const Json opened = ReadJson("opened.json");
    EXPECT_EQ(opened["popups"], Json::array({"StateTournament"}));
    EXPECT_TRUE(Visible(opened, frame + "JoinScreen"));
    EXPECT_FALSE(Visible(opened, frame + "LeaderBoard"));
    EXPECT_EQ(Setting(opened, "Has_Join_Tournament", -1), 0);

    const Json end = ReadJson("end.json");
    EXPECT_EQ(Setting(end, "Has_Join_Tournament", -1), 1);
    EXPECT_FALSE(Visible(end, frame + "JoinScreen"));
    EXPECT_TRUE(Visible(end, frame + "LeaderBoard"));
    // At least half of the 49 missing opponents, and the player.
    int rows = 0;
    while (Visible(end, frame + "LeaderBoard/Viewport/Content/Row" + std::to_string(rows))) ++rows;
    EXPECT_GE(rows, 25);
    EXPECT_LE(rows, 50);
    const Json* join = Event(end, "StarTournament_Join");
    ASSERT_NE(join, nullptr) << end["analytics"].dump();
    EXPECT_EQ((*join)["params"], Json::object());
}

// A special week that starts today opens its map by itself on the player's second home visit of
// the run (the first visit's sequence has no special week).
TEST_F(AppRunTest, ARunningSpecialWeekOpensItsMapByItselfOnTheSecondHomeVisit) {
    fs::create_directories(dir / "data");
    Write("data/settings.json",
          std::string(R"({"int":{"level":5,"LevelChestReward":100},)") + kSpecialOfferShown + "}");
    WriteTimeServers("web.json", "Fri, 01 Jan 2027 09:00:00 GMT");
    Write("remote.json",
          Json{{"SpecialWeek", R"({"special_week":"xmas","start_date":"1/1/2027"})"}}.dump());
    const std::string script =
        "until Home 20\nwait 60\ndump first.json\n"
        "tap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay\nuntil Game 20\nwait 10s\n"
        "tap ScreensCanvas/Game/Panel/TRButton/PauseButton\nuntil Pause 10\nwait 30\n"
        "tap ScreensCanvas/Pause/Panel/ButtonHome\nuntil SpecialWeek 20\nwait 60\n";
    const Result r = Play(script, "end.json",
                          "--data data --remote remote.json --web web.json "
                          "--now 2027-01-01T09:00:00Z",
                          "TESSERA_SPECIAL_WEEK_TYPES=xmas");
    ASSERT_EQ(r.code, 0) << r.err;

    const Json first = ReadJson("first.json");
    EXPECT_EQ(first["popups"], Json::array());
    EXPECT_EQ(Event(first, "Specialweek_view"), nullptr);

    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["popups"], Json::array({"SpecialWeek"}));
    EXPECT_TRUE(Visible(end, "ScreensCanvas/SpecialWeek/Panel/MainUIGroup(Clone)/MainPanel"));
    ASSERT_TRUE(end["settings"].contains("special_week_user_data"));
    const Json progress =
        Json::parse(end["settings"]["special_week_user_data"]["value"].get<std::string>());
    EXPECT_EQ(progress["_specialWeekString"], "xmas");
    EXPECT_EQ(progress["CurrentProgressLevel"], 0);
    const Json* view = Event(end, "Specialweek_view");
    ASSERT_NE(view, nullptr) << end["analytics"].dump();
    EXPECT_EQ((*view)["params"]["screen_name"], "map");
    EXPECT_EQ((*view)["params"]["location"], "auto_show");
}

// The mission pass's home button opens its main panel with a row for each checkpoint. The
// season started the day before; nothing is claimable yet, so the pass does not open by itself.
TEST_F(AppRunTest, TheMissionPassButtonOpensTheMainPanelWithARowPerCheckpoint) {
    fs::create_directories(dir / "data");
    // The special offer was shown on the run's day: it stays shut.
    Write("data/settings.json", R"({"int":{"level":12,"LevelChestReward":100},)"
                                R"("string":{"AutoShowSpecialOffer":"5251033382427387904"}})");
    WriteTimeServers("web.json", "Tue, 05 Jan 2027 09:00:00 GMT");
    Write("remote.json", tessera::apptest::MissionPassRemote<Json>());
    const std::string script =
        "until Home 20\nwait 120\ndump home.json\n"
        "tap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonMissionPass\nwait 2s\n";
    const Result r =
        Play(script, "end.json",
             "--now 2027-01-05T09:00:00Z --data data --remote remote.json --web web.json");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadJson("home.json")["popups"], Json::array()) << "opened by the tap, not by itself";
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["screen"], "Home");
    EXPECT_EQ(end["popups"], Json::array({"GE_Popup", "MissionPassPanelMain"}));
    int rows = 0;
    for (const auto& scene : end["scenes"])
        for (const auto& o : scene["objects"]) {
            const std::string path = o["path"];
            const std::string row = "/Viewport/Content/MissionPassCheckPoint(Clone)";
            if (path.find("MissionPassPanelMain") != std::string::npos &&
                path.size() > row.size() &&
                path.compare(path.size() - row.size(), row.size(), row) == 0 &&
                o["visible"] == true)
                ++rows;
        }
    EXPECT_EQ(rows, 4);

    // On a day the special offer opens by itself, a tap while it comes in does not reach the
    // pass: the offer's dark layer takes it, and the script says so.
    fs::create_directories(dir / "offer");
    Write("offer/settings.json", R"({"int":{"level":12,"LevelChestReward":100}})");
    const Result offer = Play(
        "until Home 20\nwait 25\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonMissionPass\n"
        "wait 2s\n",
        "offer.json",
        "--now 2027-01-05T09:00:00Z --data offer --remote remote.json --web web.json");
    EXPECT_EQ(offer.code, 3) << offer.err;
    EXPECT_NE(offer.err.find("covered by ScreensCanvas/StateSpecialOffer/"), std::string::npos)
        << offer.err;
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

// Rewards of offline-network ads wait at the network (two unclaimed, three claimed there). A run
// has no network, so the home screen does not open the popup by itself; its button does, and
// the three claimed rewards are granted one a second.
TEST_F(AppRunTest, TheOfflineAdsButtonOpensTheRewardsPopupWhichGrantsTheClaimedRewards) {
    fs::create_directories(dir / "data");
    Write("data/settings.json", std::string(R"({"int":{"level":1},)") + kSpecialOfferShown + "}");
    ASSERT_TRUE(sdk::LocalOfflineAdNetwork::Seed(dir / "data", {"u1", "u2"}, {"c1", "c2", "c3"}));
    Write("remote.json", Json{{"OfflineAds", R"({"enable":true,"provider":"PlayGap"})"}}.dump());
    const Result r = Play(
        "until Home 20\ntap ScreensCanvas/Home/OfflineAdsButton\nuntil StateOfflineAds 10\n"
        "wait 5s\n",
        "end.json", "--data data --remote remote.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    EXPECT_EQ(end["popups"], Json::array({"StateOfflineAds"}));
    const std::string rows = "ScreensCanvas/StateOfflineAds/Panel/Viewport/Content/";
    for (int i = 0; i < 5; ++i) {
        const std::string row = rows + "StateOfflineAdsElement" + std::to_string(i);
        SCOPED_TRACE(row);
        EXPECT_TRUE(Visible(end, row));
        EXPECT_EQ(Visible(end, row + "/Claimed"), i < 3);
        EXPECT_EQ(Visible(end, row + "/WaitToViewStore"), i >= 3);
    }
    EXPECT_FALSE(Visible(end, rows + "StateOfflineAdsElement5"));
    EXPECT_EQ(Setting(end, "OfflineAds_ActualNumberOfRewardsReceived", -1), 3);
    EXPECT_EQ(Setting(end, "diamond", -1), 75);
    int claims = 0;
    for (const auto& e : end["analytics"])
        if (e["name"] == "offline_ads_user_claim_rewards") ++claims;
    EXPECT_EQ(claims, 3);
}

// The hub's second linking level unlocks the hammer: its booster tutorial opens over the game,
// with the other three boosters still locked.
TEST_F(AppRunTest, LinkingLevelTwoFromTheHubOpensTheHammerTutorial) {
    fs::create_directories(dir / "data");
    Write("data/settings.json",
          std::string(R"({"int":{"level":1,"showTutorialMiniGameButton":1},)") +
              R"("string":{"MiniGameForCampaign":"Linking",)" +
              R"("AutoShowSpecialOffer":"5251029926427387904"}})");
    Write("remote.json", Json{{"MiniGameForCampaign", true},
                              {"MiniGameForCampaignPairs", R"({"DefaultOrNotFound":"Linking"})"}}
                             .dump());
    // Row 2's Play: screen pixels of the 1080 x 1920 headless screen, from the bottom.
    const Result r = Play(
        "until Home 30\nwait 60\ntap ScreensCanvas/Home/Panel/Pages/HomePage/MiniGameButton\n"
        "wait 90\ndown 710 778\nwait 2\nup\nwait 3s\n",
        "end.json", "--data data --remote remote.json");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json end = ReadJson("end.json");
    const std::string game = "LinkingGame(Clone)/";
    EXPECT_TRUE(Visible(end, game + "TutorialBooster"));
    EXPECT_TRUE(Visible(end, game + "TutorialBooster/Circle"));
    bool hammerText = false;
    for (const auto& scene : end["scenes"])
        for (const auto& o : scene["objects"])
            if (o["path"] == game + "TutorialBooster/Instruction")
                hammerText = o["text"] == "Tap a dot to clear it";
    EXPECT_TRUE(hammerText);
    EXPECT_FALSE(Visible(end, game + "SafeArea/BoosterBar/Hammer/Lock"));
    EXPECT_TRUE(Visible(end, game + "SafeArea/BoosterBar/Hammer/Content"));
    for (const char* locked : {"Broom", "Shuffle", "Fan"}) {
        SCOPED_TRACE(locked);
        EXPECT_TRUE(Visible(end, game + "SafeArea/BoosterBar/" + locked + "/Lock"));
        EXPECT_FALSE(Visible(end, game + "SafeArea/BoosterBar/" + locked + "/Content"));
    }
}
