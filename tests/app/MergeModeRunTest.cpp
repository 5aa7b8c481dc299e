// The merge mode through the executable: from the home screen's merge button to the board and
// back, by the board's exit button and by the back key, and the board's first lesson on the way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "AppFolderTest.h"
#include "DumpQueries.h"
#include "Executable.h"
#include "FirstMergeLesson.h"
#include "RemoteRecords.h"

namespace {

using Json = nlohmann::ordered_json;
using tessera::apptest::CountUnder;
using tessera::apptest::kVeradEvezuRemote;
using tessera::apptest::Result;
using tessera::apptest::SentCount;
using tessera::apptest::SettingOf;

constexpr const char* kButton = "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonVeradEvezu";
constexpr const char* kLesson = "MergeBoard(Clone)/Tutorials/TutorialCanvas/";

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
    // Whether an overlay's dim is drawn: its image is on.
    static bool DimOn(const Json& dump, const std::string& overlay) {
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == overlay + "Blocker") return o.contains("sprite");
        return false;
    }
    static std::string TextOf(const Json& dump, const std::string& path) {
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == path) return o.value("text", "");
        return "<absent>";
    }
    // The merge tutorials' announcements, in the order sent: name and placement.
    static std::vector<std::pair<std::string, std::string>> TutorialEvents(const Json& dump) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : dump["analytics"]) {
            const std::string name = e["name"];
            if (name.rfind("bloom_tutorial_", 0) == 0)
                out.emplace_back(name, e["params"].value("placement", ""));
        }
        return out;
    }
};

// At level 11 the level chest opens first and is claimed; then the merge button opens the board
// over a hidden home panel, with its first lesson over it. Played through (its customer pays 3
// coins), the lesson is recorded: the board's exit brings home back, and the back key leaves a
// second visit, which has no lesson. No coins are spent on the way.
TEST_F(MergeModeRunTest, TheHomeButtonOpensTheBoardAndTheExitAndTheBackKeyLeaveIt) {
    const std::string open = std::string("tap ") + kButton + "\nwait 3s\n";
    const std::string script = std::string("until Home 20\nwait 3s\n") +
                               "tap ScreensCanvas/OpenChest/Panel/ButtonClaim\nwait 6s\n"
                               "dump home.json\n" +
                               open + "dump board.json\n" + tessera::apptest::FirstMergeLesson() +
                               "dump lesson.json\n" +
                               "tap MergeBoard(Clone)/MergeCanvas/ExitButton\nwait 3s\n"
                               "dump exited.json\n" +
                               open + "dump second.json\nkey Escape\nwait 3s\n";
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
    // The lesson starts as the board opens: the bucket under the dim.
    EXPECT_TRUE(DimOn(board, kLesson));
    EXPECT_EQ(
        TutorialEvents(board),
        (std::vector<std::pair<std::string, std::string>>{{"bloom_tutorial_start", "mission"}}));

    // Played through, the lesson is done and its dim gone.
    const Json lesson = Dump("lesson.json");
    EXPECT_FALSE(DimOn(lesson, kLesson));
    EXPECT_EQ(CountUnder(lesson, std::string(kLesson) + "Hands/"), 0);
    EXPECT_EQ(SentCount(lesson, "bloom_tutorial_complete"), 1);
    EXPECT_EQ(SettingOf(lesson, "diamond").get<int>(), SettingOf(home, "diamond").get<int>() + 3);

    // The exit takes the board and everything it spawned, and brings the home panel back.
    const Json exited = Dump("exited.json");
    EXPECT_EQ(CountUnder(exited, "MergeBoard(Clone)"), 0);
    EXPECT_GT(CountUnder(exited, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(SentCount(exited, "bloom_end"), 1);
    EXPECT_EQ(exited["screen"], "Home");

    const Json second = Dump("second.json");
    EXPECT_FALSE(DimOn(second, kLesson)) << "a recorded lesson does not come back";

    const Json end = Dump("end.json");
    EXPECT_EQ(CountUnder(end, "MergeBoard(Clone)"), 0);
    EXPECT_GT(CountUnder(end, "ScreensCanvas/Home/Panel/Pages"), 0);
    EXPECT_EQ(SentCount(end, "bloom_start"), 2);
    EXPECT_EQ(SentCount(end, "bloom_end"), 2);
    EXPECT_EQ(SentCount(end, "bloom_tutorial_start"), 1);
    EXPECT_EQ(SettingOf(end, "diamond"), SettingOf(lesson, "diamond"));
}

// A player who reaches the unlock level (9 + 1) sees the merge button highlighted over a dimmed
// home and taps it through the dim (a raw press): the unlock lesson ("first") is done as the
// mode opens, and the board's first lesson ("mission") starts, its bucket highlighted, pointed at
// and explained.
TEST_F(MergeModeRunTest, TheUnlockHighlightHandsOverToTheBoardsFirstLesson) {
    Write("data/settings.json", std::string(R"({"int":{"LevelChestReward":100,"level":9},)") +
                                    tessera::apptest::kSpecialOfferShown + "}");
    Write("script.txt",
          "until Home 20\nwait 60\ndump home.json\ndown 970 1070\nup\nwait 4s\n"
          "dump lesson.json\n");
    const Result r =
        Run("--headless --seed 7 --clock fixed --data data --remote remote.json --script "
            "script.txt --screenshot lesson.png");
    ASSERT_EQ(r.code, 0) << r.err;

    const Json home = Dump("home.json");
    EXPECT_TRUE(DimOn(home, "VeradEvezuTutorialCanvas/"));
    const Json lesson = Dump("lesson.json");
    EXPECT_FALSE(DimOn(lesson, "VeradEvezuTutorialCanvas/"));
    EXPECT_TRUE(DimOn(lesson, kLesson));
    EXPECT_EQ(CountUnder(lesson, std::string(kLesson) + "InteractionAreas/InteractionArea(Clone)"),
              1);
    EXPECT_GT(CountUnder(lesson, std::string(kLesson) + "Hands/TutorialHand(Clone)"), 0);
    EXPECT_EQ(TextOf(lesson, std::string(kLesson) + "TextBoxes/TutorialTextBox(Clone)/Text"),
              "Look, there's a filled bucket!\n Tap it to get what's inside!");
    EXPECT_EQ(TutorialEvents(lesson), (std::vector<std::pair<std::string, std::string>>{
                                          {"bloom_tutorial_start", "first"},
                                          {"bloom_tutorial_complete", "first"},
                                          {"bloom_tutorial_start", "mission"}}));
}

}  // namespace
