// The merge board's panels through the executable, over saves that scripts/gen_merge_fixtures.py
// writes for the run's guest: a first run makes the guest (and claims the level-11 chest), the
// generator writes that guest's merge save into the same data folder, a second run opens the
// board and uses a panel. The time servers answer through --web, so the save's day is today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AppFolderTest.h"
#include "DumpQueries.h"
#include "Executable.h"
#include "RemoteRecords.h"

namespace {

using Json = nlohmann::ordered_json;
using tessera::apptest::CountUnder;
using tessera::apptest::kVeradEvezuRemote;
using tessera::apptest::Result;
using tessera::apptest::SentCount;
using tessera::apptest::SettingOf;

constexpr const char* kCanvas = "MergeBoard(Clone)/MergeCanvas/";
constexpr const char* kOpen =
    "until Home 20\nwait 3s\ntap ScreensCanvas/Home/Panel/Pages/HomePage/ButtonVeradEvezu\n"
    "wait 3s\n";

class MergePanelsRunTest : public tessera::apptest::AppFolderTest {
protected:
    MergePanelsRunTest() : AppFolderTest("tessera-merge-panels-") {}

    void SetUp() override {
        AppFolderTest::SetUp();
        std::filesystem::create_directories(dir / "data");
        Write("data/settings.json",
              std::string(R"({"int":{"level":11},)") + tessera::apptest::kSpecialOfferShown + "}");
        Write("remote.json", Json{{"VeradEvezu", kVeradEvezuRemote}}.dump());
        Json web = Json::object();
        for (const char* address : {"https://www.google.com/", "https://www.microsoft.com/en-us/",
                                    "https://www.amazon.com/"})
            web[address] = {{"status", 200},
                            {"headers", {{"date", "Fri, 01 Jan 2027 09:00:00 GMT"}}},
                            {"body", ""}};
        Write("web.json", web.dump());
    }

    // The guest's first run, the save of `fixture`, then `script` in a second run.
    Result Play(const std::string& fixture, const std::string& script) {
        Write("first.txt",
              "until Home 20\nwait 3s\ntap ScreensCanvas/OpenChest/Panel/ButtonClaim\nwait 6s\n");
        const Result first = Run(Args("first.txt"));
        EXPECT_EQ(first.code, 0) << first.err;
        const std::string gen = "python3 '" + std::string(TESSERA_SOURCE_DIR) +
                                "/scripts/gen_merge_fixtures.py' --data '" +
                                (dir / "data").string() + "' " + fixture + " >/dev/null";
        EXPECT_EQ(std::system(gen.c_str()), 0) << gen;
        Write("script.txt", script);
        return Run(Args("script.txt"));
    }
    static std::string Args(const std::string& script) {
        return "--headless --seed 7 --clock fixed --data data --remote remote.json --web web.json "
               "--script " +
               script;
    }

    Json Dump(const std::string& name) const {
        Json j = Json::parse(Read(name), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << name;
        return j;
    }
    static std::string TextOf(const Json& dump, const std::string& path) {
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == path) return o.value("text", "");
        return "<absent>";
    }
    // The texts of the dumped objects at `path`, in dump order.
    static std::vector<std::string> Texts(const Json& dump, const std::string& path) {
        std::vector<std::string> out;
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"])
                if (o["path"] == path) out.push_back(o.value("text", ""));
        return out;
    }
};

// Two stored flowers and an unlocked inventory: its open button shows, and the inventory opens
// with both flowers in their slots and a free first breeding (no gem cost).
TEST_F(MergePanelsRunTest, TheInventoryOpensWithTheTwoStoredFlowersAndAFreeBreed) {
    const std::string panel = std::string(kCanvas) + "FlowerContainerPanel";
    const Result r = Play("inventory", std::string(kOpen) + "dump board.json\ntap " + kCanvas +
                                           "OpenFlowerContainerButton\nwait 1s\ndump open.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json board = Dump("board.json");
    EXPECT_EQ(CountUnder(board, std::string(kCanvas) + "OpenFlowerContainerButton"), 1);
    const Json open = Dump("open.json");
    EXPECT_GT(CountUnder(open, panel + "/Window"), 0);
    EXPECT_EQ(CountUnder(open, panel + "/Window/Slots/Slot(Clone)/Icon"), 2);
    EXPECT_EQ(CountUnder(open, panel + "/Window/BreedButton/GemCostIcon"), 0);
    EXPECT_EQ(TextOf(open, panel + "/Window/BreedButton/Cost"), "Free breed");
}

// One customer whose order stands on the board, and one whose order does not: the first card
// (matched ones lead) carries the only claim button; the claim pays its reward into the tile
// game's coins ("diamond"), takes the object off the board and the card off the panel, and the
// other customer stays (so the day's grand reward does not come with it).
TEST_F(MergePanelsRunTest, ClaimingAServedCustomerPaysItsRewardAndTakesTheCard) {
    const std::string card = std::string(kCanvas) + "CustomerPanel/Cards/CustomerItem(Clone)";
    const Result r = Play("customer", std::string(kOpen) + "dump board.json\ntap " + card +
                                          "/Claim\nwait 3s\ndump claimed.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json board = Dump("board.json");
    EXPECT_EQ(CountUnder(board, card + "/Claim"), 2);  // one button and its caption
    EXPECT_EQ(Texts(board, card + "/Reward/RewardCount"), (std::vector<std::string>{"25", "40"}));
    EXPECT_EQ(CountUnder(board, "MergeBoard(Clone)/Objects/Standard(Clone)/Image"), 1);
    const Json claimed = Dump("claimed.json");
    EXPECT_EQ(SettingOf(claimed, "diamond").get<int>(),
              SettingOf(board, "diamond").get<int>() + 25);
    EXPECT_EQ(Texts(claimed, card + "/Reward/RewardCount"), (std::vector<std::string>{"40"}));
    EXPECT_EQ(CountUnder(claimed, card + "/Claim"), 0);
    EXPECT_EQ(CountUnder(claimed, "MergeBoard(Clone)/Objects/Standard(Clone)"), 0);
}

// No hearts and 30 gems: the seed generator opens the energy panel, and buying there spends the
// first price (10 gems) for 100 hearts, tracked as "bloom_gem_use".
TEST_F(MergePanelsRunTest, WithoutHeartsTheSeedGeneratorOpensTheEnergyPanelAndGemsBuyHearts) {
    const std::string window = std::string(kCanvas) + "OutOfEngergyPanel/Window";
    const Result r = Play("energy", std::string(kOpen) + "tap " + kCanvas +
                                        "SeedGenerator\nwait 1s\ndump panel.json\ntap " + window +
                                        "/BuyByGem\nwait 0.3s\ndump flying.json\nwait 2s\n"
                                        "dump bought.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json panel = Dump("panel.json");
    EXPECT_EQ(TextOf(panel, window + "/BuyByGem/GemCost"), "10");
    EXPECT_EQ(TextOf(panel, std::string(kCanvas) + "Hud/EnergyText"), "0");
    const Json bought = Dump("bought.json");
    int sent = 0;
    for (const auto& e : bought["analytics"])
        if (e["name"] == "bloom_gem_use") {
            ++sent;
            EXPECT_EQ(e["params"]["placement"], "energy");
            EXPECT_EQ(e["params"]["amount"], 10);
        }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(TextOf(bought, std::string(kCanvas) + "Hud/GemText"), "20");
    EXPECT_EQ(TextOf(bought, std::string(kCanvas) + "Hud/EnergyText"), "100");
    // The fly-out shows the hearts on their way.
    EXPECT_GT(CountUnder(Dump("flying.json"), "ScreensCanvas/GameEventFloatingReward/"), 1);
}

}  // namespace

namespace {

// The energy panel's third way, a tile level: the level starts and the board leaves with it
// (it stayed over the level before).
TEST_F(MergePanelsRunTest, TheEnergyPanelsTileLevelLeavesTheBoard) {
    const Result r = Play("energy", std::string(kOpen) + "tap " + kCanvas +
                                        "SeedGenerator\nwait 1s\ntap " + kCanvas +
                                        "OutOfEngergyPanel/Window/PlayLevel\nwait 5s\n"
                                        "dump played.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json played = Dump("played.json");
    EXPECT_EQ(played["screen"], "Game");
    EXPECT_EQ(CountUnder(played, "MergeBoard(Clone)"), 0);
}

}  // namespace

namespace {

// No hearts: the top bar counts down to the next heart under the energy counter; hearts bought
// up to the free cap (100) end the refill, and the count-down goes.
TEST_F(MergePanelsRunTest, TheHeartCountDownShowsUntilHeartsReachTheFreeCap) {
    const std::string countDown = std::string(kCanvas) + "Hud/HeartCountDown/CountDownText";
    const Result r = Play("energy", std::string(kOpen) + "dump board.json\ntap " + kCanvas +
                                        "SeedGenerator\nwait 1s\ntap " + kCanvas +
                                        "OutOfEngergyPanel/Window/BuyByGem\nwait 2s\n"
                                        "dump bought.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string shown = TextOf(Dump("board.json"), countDown);
    // The save left 1800 s to the next heart; the board has shown for a few seconds.
    EXPECT_EQ(shown.rfind("00:29:5", 0), 0u) << shown;
    const Json bought = Dump("bought.json");
    EXPECT_EQ(TextOf(bought, std::string(kCanvas) + "Hud/EnergyText"), "100");
    EXPECT_EQ(CountUnder(bought, std::string(kCanvas) + "Hud/HeartCountDown"), 0);
}

// With the tutorials past their first step the customer panel's notebook shows the day's count
// (12 missions, three customers left); a tap opens the day's missions with the same count.
TEST_F(MergePanelsRunTest, TheNotebookOpensTheDaysMissions) {
    const std::string window = std::string(kCanvas) + "DailyMissionPanel/Window";
    const Result r =
        Play("missions", std::string(kOpen) + "wait 1s\ndump board.json\ntap " + kCanvas +
                             "CustomerPanel/Notebook\nwait 1s\n"
                             "dump daily.json\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(
        TextOf(Dump("board.json"), std::string(kCanvas) + "CustomerPanel/Notebook/ProgressText"),
        "9/12");
    const Json daily = Dump("daily.json");
    EXPECT_EQ(TextOf(daily, window + "/ProgressText"), "9/12");
    EXPECT_EQ(TextOf(daily, window + "/InstructionText"), "Complete 12 missions to earn rewards");
}

}  // namespace
