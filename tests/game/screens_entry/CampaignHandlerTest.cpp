// The install campaign record and the mini-game it picks from the remote map.
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/minigames/host/CampaignHandler.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteValues.h"

namespace {

constexpr const char* kPairs =
    R"({"DefaultOrNotFound":"Linking","camp-1":"FlowerSort","camp-2":"","camp-3":"Chess"})";

class CampaignHandlerTest : public testing_support::EngineFixture {
protected:
    void Remote(const std::string& key, const std::string& text) {
        testing_support::SetRemoteValue(key, text, [this] { Step(); });
    }
    static std::string Answer() {
        auto type = CampaignHandler::GetCurrentMiniGame();
        return type ? MiniGameTypeExtensions::RemoteConfigKey(*type) : "(none)";
    }
};

TEST_F(CampaignHandlerTest, TheCampaignsMemberElseTheDefaultForInstallsWithoutOne) {
    Remote("MiniGameForCampaignPairs", kPairs);
    struct Case {
        const char* campaign;
        const char* answer;
    };
    const Case cases[] = {{"", "Linking"},
                          {"camp-1", "FlowerSort"},
                          {"camp-2", "(none)"},
                          {"camp-3", "(none)"},
                          {"camp-9", "(none)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        engine::PlayerPrefs::SetString(CampaignHandler::kCampaignKey, c.campaign);
        EXPECT_EQ(Answer(), c.answer);
    }
    // Without the remote switch nothing is fixed.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CampaignHandler::kMiniGameKey));

    for (const char* broken : {"", "not json", "[\"Linking\"]"}) {
        SCOPED_TRACE(broken);
        Remote("MiniGameForCampaignPairs", broken);
        engine::PlayerPrefs::SetString(CampaignHandler::kCampaignKey, "");
        EXPECT_EQ(Answer(), "(none)");
    }
}

TEST_F(CampaignHandlerTest, WithTheRemoteSwitchOnTheFirstAnswerSticks) {
    Remote("MiniGameForCampaignPairs", kPairs);
    EXPECT_EQ(Answer(), "Linking");
    Remote("MiniGameForCampaignPairs", R"({"DefaultOrNotFound":"FlowerSort"})");
    EXPECT_EQ(Answer(), "FlowerSort");  // switch off: the map decides every time

    Remote("MiniGameForCampaign", "true");
    EXPECT_EQ(Answer(), "FlowerSort");
    EXPECT_EQ(engine::PlayerPrefs::GetString(CampaignHandler::kMiniGameKey, ""), "FlowerSort");
    Remote("MiniGameForCampaignPairs", R"({"DefaultOrNotFound":"Linking"})");
    EXPECT_EQ(Answer(), "FlowerSort");
}

TEST_F(CampaignHandlerTest, TheAttributionsCampaignIsStoredAndSent) {
    TrackingManager::instance();
    Step(3);
    GameScenes::ConnectAppServices();
    TrackingManager::onConversionDataSuccess({{"campaign_id", ""}});
    EXPECT_EQ(CampaignHandler::GetCampaignID(), "");
    TrackingManager::onConversionDataSuccess({{"campaign_id", "camp-1"}});
    TrackingManager::onConversionDataSuccess({{"campaign_id", "camp-2"}});
    EXPECT_EQ(CampaignHandler::GetCampaignID(), "camp-2");
    int sent = 0;
    for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
        if (r.name == "install_from_campaign") ++sent;
    EXPECT_EQ(sent, 2);
}

}  // namespace
