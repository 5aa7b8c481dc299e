// The merge mode through the executable: from the home screen's merge button to the board and
// back, by the board's exit button and by the back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AppFolderTest.h"

namespace {

using Json = nlohmann::ordered_json;
using tessera::apptest::Result;

// The built-in "VeradEvezu" text, which unlocks the mode from level 10.
constexpr const char* kVeradEvezu =
    R"({"boardsize":[7,9],"blocker":14,"rare":0,"capacity_cost":[10,5],)"
    R"("crossbreed_cost":[10,5,50],"album_slot_cost":[50,25],"regen":1800,)"
    R"("gem_convert":[10,5,50],"reward_energy":20,"mission":[[0,0],[2,4],[4,7],[7,11],)"
    R"([11,16],[16,23],[23,31],[31,41]],"bonus":[200,10,30],"dailyMissionCap":12,)"
    R"("level_unlock":10,"energy_per_level":20})";

constexpr const char* kButton = "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonVeradEvezu";

class MergeModeRunTest : public tessera::apptest::AppFolderTest {
protected:
    MergeModeRunTest() : AppFolderTest("tessera-merge-") {}

    void SetUp() override {
        AppFolderTest::SetUp();
        std::filesystem::create_directories(dir / "data");
        Write("data/settings.json", R"({"int":{"level":11}})");
        Write("remote.json", Json{{"VeradEvezu", kVeradEvezu}}.dump());
    }

    Json Dump(const std::string& name) const {
        Json j = Json::parse(Read(name), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name;
        return j;
    }
    // The dumped objects (active ones only) whose path starts with `prefix`.
    static int Count(const Json& dump, const std::string& prefix) {
        int n = 0;
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"].get<std::string>().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    static int Sent(const Json& dump, const std::string& event) {
        int n = 0;
        for (const auto& e : dump["analytics"]) n += e["name"] == event;
        return n;
    }
    static Json Setting(const Json& dump, const std::string& key) {
        return dump["settings"].contains(key) ? dump["settings"][key]["value"] : Json();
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
    EXPECT_EQ(Count(home, "MergeBoard(Clone)"), 0);
    EXPECT_GT(Count(home, "ScreensCanvas/Home/Panel/Pages"), 0);
    // A fresh board is laid: its objects and goal blockers are on the board, its logic and
    // screen are up, the home panel's managed children are hidden.
    EXPECT_GT(Count(board, "MergeBoard(Clone)/Objects/Standard(Clone)"), 0);
    EXPECT_GT(Count(board, "MergeBoard(Clone)/Objects/Blocker(Clone)"), 0);
    EXPECT_EQ(Count(board, "MergeBoard(Clone)/MergeCanvas/ExitButton"), 2);  // and its caption
    EXPECT_EQ(Count(board, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(Count(board, "ScreensCanvas/Home/Panel/CoinBar"), 0);
    EXPECT_EQ(Sent(board, "bloom_start"), 1);
    EXPECT_EQ(Setting(board, "diamond"), Setting(home, "diamond"));

    // The exit takes the board and everything it spawned, and brings the home panel back.
    const Json exited = Dump("exited.json");
    EXPECT_EQ(Count(exited, "MergeBoard(Clone)"), 0);
    EXPECT_GT(Count(exited, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(Sent(exited, "bloom_end"), 1);
    EXPECT_EQ(exited["screen"], "Home");

    const Json end = Dump("end.json");
    EXPECT_EQ(Count(end, "MergeBoard(Clone)"), 0);
    EXPECT_GT(Count(end, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(Sent(end, "bloom_start"), 2);
    EXPECT_EQ(Sent(end, "bloom_end"), 2);
    EXPECT_EQ(Setting(end, "diamond"), Setting(home, "diamond"));
}

}  // namespace
