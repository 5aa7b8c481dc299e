#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "support/EngineFixture.h"

using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public testing_support::EngineFixture {};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARelaunchUnsavedOnesDoNot) {
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetString("name", "Ada");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("coins", 500);  // never saved: lost with the crash below
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 12);
    EXPECT_EQ(PlayerPrefs::GetString("name", ""), "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
}

TEST_F(PlayerPrefsTest, QuitSavesTheStore) {
    PlayerPrefs::SetFloat("volume", 0.25f);
    engine().Quit();
    Restart();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 1), 0.25f);
}

TEST_F(PlayerPrefsTest, APauseOrAFocusLossSavesTheStoreAndAResumeDoesNot) {
    struct Case {
        const char* name;
        void (*send)(engine::Engine&);
        bool saves;
    };
    const Case cases[] = {
        {"pause", [](engine::Engine& e) { e.SendApplicationPause(true); }, true},
        {"focus loss", [](engine::Engine& e) { e.SendApplicationFocus(false); }, true},
        {"resume", [](engine::Engine& e) { e.SendApplicationPause(false); }, false},
        {"focus gain", [](engine::Engine& e) { e.SendApplicationFocus(true); }, false},
    };
    int level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("level", ++level);
        c.send(engine());
        Restart();  // killed without a quit
        EXPECT_EQ(PlayerPrefs::GetInt("level", 0) == level, c.saves);
        PlayerPrefs::SetInt("level", level);
        PlayerPrefs::Save();
    }
}

TEST_F(PlayerPrefsTest, StoreLivesInTheDataFolder) {
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "settings.json"));
}

}  // namespace
