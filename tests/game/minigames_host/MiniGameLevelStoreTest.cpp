// The mini-games' level store: one code unit per game index under "MiniGameAllLevelsByGameID",
// filled with 1 up to the index asked for, kept as valid UTF-8 across a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "game/minigames/host/MiniGameLevelText.h"
#include "game/minigames/host/MiniGameManager.h"
#include "support/EngineFixture.h"

namespace {

using MiniGames::MiniGameLevelText;
using MiniGames::MiniGameManager;

class MiniGameLevelStoreTest : public testing_support::EngineFixture {
protected:
    static std::u16string Stored() {
        return MiniGameLevelText::Decode(
            engine::PlayerPrefs::GetString(MiniGameManager::kLevelsKey, ""));
    }
};

TEST_F(MiniGameLevelStoreTest, FreshInstallReadsOneAndGrowsTheStoreUpToTheIndexAsked) {
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(-1), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MiniGameManager::kLevelsKey));

    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(2), 1);
    EXPECT_EQ(Stored(), (std::u16string{1, 1, 1}));
    // A lower index reads without growing it.
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(0), 1);
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(MiniGameLevelStoreTest, SetKeepsLevelsFromOneTo65534AndStoresOneForTheRest) {
    struct Case {
        int level;
        char16_t stored;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{37, 37}, Case{65534, 65534},
                         Case{65535, 1}, Case{70000, 1}}) {
        SCOPED_TRACE(c.level);
        MiniGameManager::SetLevelOfMiniGame(0, c.level);
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_EQ(Stored()[0], c.stored);
        EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(0), static_cast<int>(c.stored));
    }
    MiniGameManager::SetLevelOfMiniGame(-1, 9);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(MiniGameLevelStoreTest, SettingIndexFourOnAnEmptyStoreFillsTheGapWithOnes) {
    MiniGameManager::SetLevelOfMiniGame(4, 7);
    EXPECT_EQ(Stored(), (std::u16string{1, 1, 1, 1, 7}));
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(4), 7);
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(3), 1);
}

// Levels whose code units are surrogates (55296 to 57343) have no UTF-8 form of their own; the
// store must still write valid UTF-8 and read them back after a restart.
TEST_F(MiniGameLevelStoreTest, EveryLevelSurvivesARestartSurrogateUnitsIncluded) {
    const std::u16string levels = {55296, 56319, 56320, 57343, 1,     127,   128,  2047,
                                   2048,  4096,  6143,  55295, 57344, 65533, 65534};
    for (size_t i = 0; i < levels.size(); ++i)
        MiniGameManager::SetLevelOfMiniGame(static_cast<int>(i), levels[i]);
    const std::string text = engine::PlayerPrefs::GetString(MiniGameManager::kLevelsKey, "");
    EXPECT_NO_THROW((void)nlohmann::json(text).dump()) << "the stored text is not UTF-8";
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    Restart();
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(static_cast<int>(i)),
                  static_cast<int>(levels[i]))
            << "index " << i;
}

TEST_F(MiniGameLevelStoreTest, ReadingTakesAnyTextWithoutFailing) {
    struct Case {
        std::string text;
        std::u16string units;
    };
    const Case cases[] = {
        {"", u""},
        {"\x01\x02", u"\x01\x02"},
        // A character beyond the first plane is two code units.
        {"\xF0\x9F\x8C\xB9", std::u16string{0xD83C, 0xDF39}},
        // Bytes that are not UTF-8 (a stray continuation, a cut sequence, an encoded surrogate).
        {"\x80", u"\uFFFD"},
        {"A\xE2\x82", u"A\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        // U+FFFF not followed by a unit name stays itself.
        {"\xEF\xBF\xBF"
         "A",
         std::u16string{0xFFFF, u'A'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MiniGameLevelText::Decode(c.text), c.units);
    }
    engine::PlayerPrefs::SetString(MiniGameManager::kLevelsKey, "\x80\x05");
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(0), 0xFFFD);
    EXPECT_EQ(MiniGameManager::GetLevelOfMiniGame(1), 5);
}

}  // namespace
