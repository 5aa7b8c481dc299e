// The home screen's Ranks and Team pages as a player reaches them in the built game, against the
// local cloud backend: the ranks list the player among others, and a team is created by typing
// its name into the Team page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "Executable.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using tessera::apptest::Executable;
using tessera::apptest::kSpecialOfferShown;

namespace {

constexpr const char* kTabs = "ScreensCanvas/Home/Panel/BottomPanel/BottomNavigationBar/Tabs/";
constexpr const char* kTeamLayer = "ScreensCanvas/Home/Panel/Pages/GuildPage/GuildLayer/";
constexpr const char* kRanksLayer =
    "ScreensCanvas/Home/Panel/Pages/LeaderBoardPage/PlayerLeaderBoardPanel/LeaderboardLayer/";

class SocialPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() /
              ("tessera-social-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        ASSERT_TRUE(fs::exists(Executable())) << Executable();
        // A returning player at level 11, past the level the pages open at, with nothing
        // opening over home.
        std::ofstream(dir / "data" / "settings.json")
            << R"({"int":{"level":10,"LevelChestReward":100},)" << kSpecialOfferShown << "}";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Plays the script in the player's data folder; the exit code.
    int Play(const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = "cd '" + dir.string() + "' && '" + Executable().string() +
                                "' --headless --seed 7 --clock fixed --data data --script "
                                "script.txt > out.txt 2> err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const {
        std::ifstream in(dir / "err.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The dump's visible objects under prefix: path below it to the text shown ("" for none).
    std::map<std::string, std::string> Shown(const std::string& dump,
                                             const std::string& prefix) const {
        std::ifstream in(dir / dump);
        const Json d = Json::parse(in, nullptr, false);
        std::map<std::string, std::string> out;
        if (d.is_discarded()) return out;
        for (const auto& scene : d["scenes"])
            for (const auto& o : scene["objects"]) {
                const std::string path = o.value("path", "");
                if (path.rfind(prefix, 0) != 0 || !o.value("visible", false)) continue;
                out[path.substr(prefix.size())] = o.value("text", "");
            }
        return out;
    }
    fs::path dir;
};

TEST_F(SocialPagesTest, TheRanksListThePlayerFirstAmongTenPlayers) {
    ASSERT_EQ(Play(std::string("until Home 20\nwait 120\n") + "tap " + kTabs +
                   "TabLeaderBoard\nwait 180\ndump ranks.json\n"),
              0)
        << Err();
    const auto shown = Shown("ranks.json", kRanksLayer);
    EXPECT_FALSE(shown.count("Status")) << shown.at("Status");
    // The player's score is the level reached: the only one on this backend, so it leads.
    EXPECT_EQ(shown.at("Rows/Row1/Name"), "Player");
    EXPECT_EQ(shown.at("Rows/Row1/Value"), "11");
    // Generated players fill the page below it, each named.
    for (int rank = 2; rank <= 10; ++rank) {
        const std::string row = "Rows/Row" + std::to_string(rank);
        ASSERT_TRUE(shown.count(row + "/Name")) << row;
        EXPECT_FALSE(shown.at(row + "/Name").empty()) << row;
        EXPECT_EQ(shown.at(row + "/Rank"), std::to_string(rank));
    }
    EXPECT_FALSE(shown.count("Rows/Row11/Name"));
}

TEST_F(SocialPagesTest, APlayerTypesATeamNameCreatesTheTeamAndLeadsItAfterARestart) {
    const std::string team = kTeamLayer;
    ASSERT_EQ(Play(std::string("until Home 20\nwait 120\n") + "tap " + kTabs +
                   "TabGuild\nwait 120\ndump empty.json\n" + "tap " + team +
                   "Form/TeamName\ntype Tile Titans\nkey Return\ntap " + team +
                   "Form/Create\nwait 120\ndump created.json\n"),
              0)
        << Err();
    const auto empty = Shown("empty.json", team);
    EXPECT_EQ(empty.at("Form/TeamName/Placeholder"), "Team name");
    EXPECT_TRUE(empty.count("Form/Create") && empty.count("Form/Search"));
    EXPECT_EQ(empty.at("Status"), "No teams to join yet.\nCreate one above!");

    const auto created = Shown("created.json", team);
    EXPECT_FALSE(created.count("Form")) << "a player in a team sees no create form";
    EXPECT_EQ(created.at("Rows/Team/Name"), "Tile Titans");
    EXPECT_EQ(created.at("Rows/Team/Members"), "1 member");
    EXPECT_EQ(created.at("Rows/Member0/Role"), "leader");
    EXPECT_EQ(created.at("Rows/Member0/Level"), "Level 11");

    // The team is the backend's, kept in the data folder: the next launch shows it again.
    ASSERT_EQ(Play(std::string("until Home 20\nwait 120\n") + "tap " + kTabs +
                   "TabGuild\nwait 120\ndump again.json\n"),
              0)
        << Err();
    const auto again = Shown("again.json", team);
    EXPECT_EQ(again.at("Rows/Team/Name"), "Tile Titans");
    EXPECT_FALSE(again.count("Form"));
}

}  // namespace
