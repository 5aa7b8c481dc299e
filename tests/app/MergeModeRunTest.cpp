// The merge mode through the executable: from the home screen's merge button to the board and
// back, by the board's exit button and by the back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AppFolderTest.h"
#include "DumpQueries.h"
#include "RemoteRecords.h"

namespace {

using Json = nlohmann::ordered_json;
using tessera::apptest::CountUnder;
using tessera::apptest::kVeradEvezuRemote;
using tessera::apptest::Result;
using tessera::apptest::SentCount;
using tessera::apptest::SettingOf;

constexpr const char* kButton = "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonVeradEvezu";

class MergeModeRunTest : public tessera::apptest::AppFolderTest {
protected:
    MergeModeRunTest() : AppFolderTest("tessera-merge-") {}

    void SetUp() override {
        AppFolderTest::SetUp();
        std::filesystem::create_directories(dir / "data");
        Write("data/settings.json", R"({"int":{"level":11}})");
        Write("remote.json", Json{{"VeradEvezu", kVeradEvezuRemote}}.dump());
    }

    Json Dump(const std::string& name) const {
        Json j = Json::parse(Read(name), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name;
        return j;
    }
};

// At level 11 the level chest opens first and is claimed; then the merge button opens the board
// over a hidden home panel, the board's exit brings home back, and the back key leaves a second
// visit. Coins are not spent on the way.
TEST_F(MergeModeRunTest, TheHomeButtonOpensTheBoardAndTheExitAndTheBackKeyLeaveIt) {
    const std::string open = std::string("tap ") + kButton + "\nwait 3s\n";
    const std::string script = std::string("until Home 20\nwait 3s\n") +
                               "tap ScreensCanvas/OpenChest/Panel/ButtonClaim\nwait 6s\n"
                               "dump home.json\n" +
                               open + "dump board.json\n" +
                               "tap MergeBoard(Clone)/MergeCanvas/ExitButton\nwait 3s\n"
                               "dump exited.json\n" +
                               open + "key Escape\nwait 3s\n";
    Write("script.txt", script);
    const Result r = Run(
        "--headless --seed 7 --clock fixed --data data --remote remote.json --script script.txt "
        "--dump end.json --screenshot end.png");
    ASSERT_EQ(r.code, 0) << r.err;

    const Json home = Dump("home.json");
    const Json board = Dump("board.json");
    EXPECT_EQ(CountUnder(home, "MergeBoard(Clone)"), 0);
    EXPECT_GT(CountUnder(home, "ScreensCanvas/Home/Panel/Pages"), 0);
    // A fresh board is laid: its objects and goal blockers are on the board, its logic and
    // screen are up, the home panel's managed children are hidden.
    EXPECT_GT(CountUnder(board, "MergeBoard(Clone)/Objects/Standard(Clone)"), 0);
    EXPECT_GT(CountUnder(board, "MergeBoard(Clone)/Objects/Blocker(Clone)"), 0);
    EXPECT_EQ(CountUnder(board, "MergeBoard(Clone)/MergeCanvas/ExitButton"), 2);  // and its caption
    EXPECT_EQ(CountUnder(board, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(CountUnder(board, "ScreensCanvas/Home/Panel/CoinBar"), 0);
    EXPECT_EQ(SentCount(board, "bloom_start"), 1);
    EXPECT_EQ(SettingOf(board, "diamond"), SettingOf(home, "diamond"));

    // The exit takes the board and everything it spawned, and brings the home panel back.
    const Json exited = Dump("exited.json");
    EXPECT_EQ(CountUnder(exited, "MergeBoard(Clone)"), 0);
    EXPECT_GT(CountUnder(exited, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(SentCount(exited, "bloom_end"), 1);
    EXPECT_EQ(exited["screen"], "Home");

    const Json end = Dump("end.json");
    EXPECT_EQ(CountUnder(end, "MergeBoard(Clone)"), 0);
    EXPECT_GT(CountUnder(end, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(SentCount(end, "bloom_start"), 2);
    EXPECT_EQ(SentCount(end, "bloom_end"), 2);
    EXPECT_EQ(SettingOf(end, "diamond"), SettingOf(home, "diamond"));
}

}  // namespace
