#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/framework/GESocial_CountriesConfig.h"
#include "support/EngineFixture.h"

using QVXGameEvent::GameEventUser;
using QVXGameEvent::GESocial_Adapter;

namespace {

std::string Folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string WithoutTrailingBlank(std::string_view s) {
    return std::string(s.ends_with(' ') ? s.substr(0, s.size() - 1) : s);
}

const std::vector<std::string_view>& Names() { return GESocial_Adapter::FakeNames(); }
const std::vector<std::string_view>& Countries() { return GESocial_Adapter::FakeCountries(); }

TEST(FakeNameTable, HoldsTheNamedEntriesAtTheirIndices) {
    const std::map<size_t, std::string_view> named = {
        {0, "Aaren "},
        {1, "Aarika "},
        {59, "Ag "},
        {287, "Ann-Marie "},
        {289, "Anna-Diana "},
        {290, "Anna-Diane "},
        {291, "Anna-Maria "},
        {306, "Anne-Corinne "},
        {307, "Anne-Marie "},
        {477, "Barbara-Anne "},
        {576, "Bette-Ann "},
        {812, "Carol-Jean "},
        {1279, "De "},
        {1298, "Dee "},
        {1299, "Dee Dee "},
        {1300, "Deeann "},
        {1358, "Di "},
        {1364, "Diane-Marie "},
        {1618, "Em "},
        {1853, "Francoise "},
        {1916, "Genevieve "},
        {2147, "Helen-Elizabeth "},
        {2154, "Heloise "},
        {2192, "Holly-Anne "},
        {2443, "Jo "},
        {2444, "Jo Ann "},
        {2445, "Jo-Ann "},
        {2446, "Jo-Anne "},
        {2447, "Joan "},
        {2603, "Kara-Lynn "},
        {2748, "Ki "},
        {2838, "La Verne "},
        {3112, "Lu "},
        {3305, "Marie-Ann "},
        {3306, "Marie-Jeanne "},
        {3568, "Miof Mela "},
        {4262, "Sara-Ann "},
        {4358, "Sheila-Kathryn "},
        {4581, "Teena "},
        {4582, "TEirtza "},
        {4583, "Teodora "},
        {4781, "Vi "},
        {4941, "Zsa Zsa "},
        {4943, "Zulema "},
        {4944, "Zuzana"},
    };
    ASSERT_EQ(Names().size(), 4945u);
    for (const auto& [index, entry] : named) EXPECT_EQ(Names()[index], entry) << "index " << index;
    EXPECT_EQ(&Names(), &GESocial_Adapter::FakeNames()) << "a second read is the same table";
}

TEST(FakeNameTable, EntriesHaveTheStatedForm) {
    size_t characters = 0;
    std::map<size_t, int> byLength;
    std::map<char, int> byInitial;
    std::vector<size_t> innerBlanks, hyphens;
    for (size_t i = 0; i < Names().size(); ++i) {
        const std::string_view entry = Names()[i];
        characters += entry.size();
        const bool last = i + 1 == Names().size();
        ASSERT_EQ(entry.ends_with(' '), !last) << entry;
        const std::string name = WithoutTrailingBlank(entry);
        byLength[name.size()]++;
        byInitial[name[0]]++;
        if (name.find(' ') != std::string::npos) innerBlanks.push_back(i);
        if (name.find('-') != std::string::npos) hyphens.push_back(i);
        // Capitalised words of ASCII letters joined by at most one blank or hyphen.
        int separators = 0;
        bool wordStart = true;
        for (size_t k = 0; k < name.size(); ++k) {
            const char c = name[k];
            if (c == ' ' || c == '-') {
                ASSERT_FALSE(wordStart) << entry;
                ++separators;
                wordStart = true;
                continue;
            }
            ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << entry;
            const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
            if (i == 4582 && k == 1)
                EXPECT_TRUE(upper) << "the one exception, " << entry;
            else
                EXPECT_EQ(upper, wordStart) << entry;
            wordStart = false;
        }
        ASSERT_LE(separators, 1) << entry;
        ASSERT_FALSE(wordStart) << entry;
    }
    EXPECT_EQ(characters, 35147u);
    const std::map<size_t, int> lengths = {{2, 8},   {3, 121}, {4, 538}, {5, 1207}, {6, 1241},
                                           {7, 936}, {8, 546}, {9, 242}, {10, 84},  {11, 16},
                                           {12, 4},  {14, 1},  {15, 1}};
    EXPECT_EQ(byLength, lengths);
    const std::map<char, int> initials = {
        {'A', 463}, {'B', 257}, {'C', 462}, {'D', 314}, {'E', 248}, {'F', 135}, {'G', 209},
        {'H', 120}, {'I', 73},  {'J', 289}, {'K', 268}, {'L', 333}, {'M', 471}, {'N', 152},
        {'O', 63},  {'P', 118}, {'Q', 8},   {'R', 243}, {'S', 294}, {'T', 192}, {'U', 15},
        {'V', 104}, {'W', 57},  {'X', 5},   {'Y', 21},  {'Z', 31}};
    EXPECT_EQ(byInitial, initials);
    EXPECT_EQ(innerBlanks, (std::vector<size_t>{1299, 2444, 2838, 3568, 4941}));
    EXPECT_EQ(hyphens, (std::vector<size_t>{287, 289, 290, 291, 306, 307, 477, 576, 812, 1364, 2147,
                                            2192, 2445, 2446, 2603, 3305, 3306, 4262, 4358}));
}

TEST(FakeNameTable, OrderAndDistinctness) {
    std::vector<std::string> entries(Names().begin(), Names().end());
    auto folded = entries;
    std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
    EXPECT_TRUE(std::is_sorted(folded.begin(), folded.end())) << "case-blind, blank before hyphen";

    // Case-sensitive order moves only the one entry with a second capital.
    auto caseSensitive = entries;
    std::sort(caseSensitive.begin(), caseSensitive.end());
    auto moved = entries;
    moved.erase(moved.begin() + 4582);
    moved.insert(moved.begin() + 4520, "TEirtza ");
    EXPECT_EQ(caseSensitive, moved);
    EXPECT_EQ(caseSensitive[4521], "Tabatha ");

    std::set<std::string> distinct;
    for (const auto& e : entries) distinct.insert(Folded(WithoutTrailingBlank(e)));
    EXPECT_EQ(distinct.size(), entries.size());

    // Only dropping the inner blanks and hyphens makes some entries equal: twenty groups.
    std::map<std::string, int> squeezed;
    for (const auto& e : entries) {
        std::string s = Folded(WithoutTrailingBlank(e));
        std::erase_if(s, [](char c) { return c == ' ' || c == '-'; });
        squeezed[s]++;
    }
    EXPECT_EQ(std::count_if(squeezed.begin(), squeezed.end(), [](auto& p) { return p.second > 1; }),
              20);
    EXPECT_EQ(squeezed["joann"], 3);
}

TEST(FakeCountryTable, HoldsTheNamedEntries) {
    ASSERT_EQ(Countries().size(), 180u);
    const std::map<size_t, std::string_view> named = {{0, "AF"},   {2, "DZ"},   {45, "CD"},
                                                      {82, "XK"},  {169, "GB"}, {170, "US"},
                                                      {178, "ZW"}, {179, "OTH"}};
    for (const auto& [index, code] : named) EXPECT_EQ(Countries()[index], code) << index;
    std::set<std::string_view> distinct(Countries().begin(), Countries().end());
    EXPECT_EQ(distinct.size(), 180u);
    for (size_t i = 0; i < Countries().size(); ++i) {
        const std::string_view code = Countries()[i];
        EXPECT_EQ(code.size(), i == 179 ? 3u : 2u) << code;
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << code;
    }
    EXPECT_EQ(&Countries(), &GESocial_Adapter::FakeCountries());
}

class FakeSocialAdapterTest : public testing_support::EngineFixture {
protected:
    int CountLogged(const std::string& line) const {
        return static_cast<int>(std::count(LogLines().begin(), LogLines().end(), line));
    }
    static bool IsCountry(const GameEventUser& user) {
        const std::string code = user["country"].get<std::string>();
        return std::find(Countries().begin(), Countries().end(), code) != Countries().end();
    }
};

TEST_F(FakeSocialAdapterTest, DrawsDistinctNamesWithCountries) {
    struct Case {
        int asked;
        size_t expected;
    } cases[] = {{0, 0}, {-3, 0}, {5, 5}, {10000, 4945}};
    for (const Case& c : cases) {
        ClearLog();
        const std::vector<GameEventUser> users = GESocial_Adapter::GetFakeUsers(c.asked);
        ASSERT_EQ(users.size(), c.expected) << c.asked;
        std::set<std::string> names;
        for (const GameEventUser& user : users) {
            std::vector<std::string> keys;
            for (auto it = user.begin(); it != user.end(); ++it) keys.push_back(it.key());
            EXPECT_EQ(keys, (std::vector<std::string>{"displayName", "country"}));
            const std::string name = user["displayName"].get<std::string>();
            EXPECT_TRUE(name.ends_with(' ') || name == "Zuzana") << name;
            EXPECT_TRUE(IsCountry(user)) << user.dump();
            names.insert(name);
        }
        EXPECT_EQ(names.size(), users.size()) << "no name twice in one answer";
        EXPECT_EQ(CountLogged("GetAroundUserName allUserNames: 4945"), 2) << c.asked;
    }
    EXPECT_EQ(Names().size(), 4945u) << "drawing leaves the table whole";
}

TEST_F(FakeSocialAdapterTest, EachUserTakesANameThenACountryDraw) {
    engine::Random::Shared().Seed(99);
    const std::vector<GameEventUser> users = GESocial_Adapter::GetFakeUsers(4);
    const uint64_t after = engine::Random::Shared().NextU64();

    engine::Random replay(99);
    std::vector<std::string_view> left = Names();
    for (size_t i = 0; i < users.size(); ++i) {
        const int nameIndex = replay.Range(0, static_cast<int>(left.size()));
        const int countryIndex = replay.Range(0, 180);
        EXPECT_EQ(users[i]["displayName"], std::string(left[static_cast<size_t>(nameIndex)]));
        EXPECT_EQ(users[i]["country"], std::string(Countries()[static_cast<size_t>(countryIndex)]));
        left.erase(left.begin() + nameIndex);
    }
    EXPECT_EQ(replay.NextU64(), after) << "exactly two draws per user";
}

TEST_F(FakeSocialAdapterTest, InstalledAdapterAnswersTheThreeQuestions) {
    engine::GameObject* go = engine::GameObject::Create("Events");
    auto* adapter = go->AddComponent<GESocial_Adapter>();
    QVXGameEvent::IGameEventSocialManager* social = adapter->InitDelegate();
    ASSERT_EQ(social, adapter);

    engine::Device::SetLanguage("Vietnamese");
    const GameEventUser me = social->GetCurrentUser();
    EXPECT_EQ(me.dump(), R"({"displayName":"You","country":"Vietnamese"})");
    EXPECT_TRUE(Logged("IGameEventSocialManager call GetCurrentUser from GESocial_Adapter"));

    // The same generator state gives the same list whatever the leaderboard, and the callback
    // has run by the time the call returns.
    std::vector<std::string> answers;
    for (const char* board : {"weekly", "other"}) {
        engine::Random::Shared().Seed(5);
        bool called = false;
        social->GetAroundUsers(board, 3, [&](std::vector<GameEventUser> users) {
            called = true;
            answers.push_back(GameEventUser(users).dump());
        });
        EXPECT_TRUE(called) << board;
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_TRUE(Logged("IGameEventSocialManager call GetAroundUsers from GESocial_Adapter"));

    const auto boards = adapter->GetLeaderboardIDs();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].LeaderboardID, "Nope");
    EXPECT_EQ(boards[0].LeaderboardName, "Nope from GESocial_Adapter");
}

TEST_F(FakeSocialAdapterTest, FlagsComeFromTheCountriesConfiguration) {
    engine::GameObject* go = engine::GameObject::Create("Events");
    auto* adapter = go->AddComponent<GESocial_Adapter>();
    const std::filesystem::path assets = dataFolder / "assets";
    engine::Resources::SetRoot(assets);

    EXPECT_EQ(adapter->GetFlagSprite("FR"), nullptr) << "no configuration yet";
    EXPECT_TRUE(Logged("GESocial_CountriesConfig: not found"));
    EXPECT_TRUE(Logged("IGameEventSocialManager call GetFlagSprite from GESocial_Adapter"));

    for (const char* code : {"FR", "DE", "OTH"}) {
        engine::Sprite flag;
        flag.name = code;
        engine::Resources::RegisterSprite(std::string("Flags/") + code, flag);
    }
    std::filesystem::create_directories(assets / "GameEvent/Configs");
    std::ofstream(assets / "GameEvent/Configs/GESocial_CountriesConfig.json")
        << R"({"Countries":[{"Code":"FR","Name":"France","Flag":"Flags/FR"},)"
           R"({"Code":"DE","Name":"Germany","Flag":"Flags/DE"},)"
           R"({"Code":"OTH","Name":"Other regions","Flag":"Flags/OTH"}]})";
    struct Case {
        const char* code;
        const char* flag;
    } cases[] = {{"FR", "FR"}, {"DE", "DE"}, {"de", "OTH"}, {"FR ", "OTH"}, {"English", "OTH"}};
    for (const Case& c : cases) {
        auto sprite = adapter->GetFlagSprite(c.code);
        ASSERT_NE(sprite, nullptr) << c.code;
        EXPECT_EQ(sprite->name, c.flag) << c.code;
    }
}

// The shipped configuration names every fake player's country with its own flag, "OTH" last.
TEST_F(FakeSocialAdapterTest, TheShippedCountriesGiveEveryFakeCountryItsOwnFlag) {
    using QVXGameEvent::GECountry;
    using QVXGameEvent::GESocial_CountriesConfig;
    GESocial_CountriesConfig* config = GESocial_CountriesConfig::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Countries.size(), 180u);
    EXPECT_EQ(config->Countries.back().Code, "OTH");
    for (const GECountry& country : config->Countries) {
        SCOPED_TRACE(country.Code);
        EXPECT_FALSE(country.Name.empty());
        ASSERT_NE(country.Flag, nullptr);
        EXPECT_EQ(GESocial_CountriesConfig::GetFlagSprite(country.Code), country.Flag);
    }
    EXPECT_FALSE(Logged("GESocial_CountriesConfig: not found"));
}

}  // namespace
