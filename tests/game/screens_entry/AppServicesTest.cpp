// The crash reporter's start-up hook (push messaging noted in the log once the cloud services
// are up, tokens without their value) and the interstitial flow's resume hooks, which only
// bring their singleton into being.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/ads/AppResumeManager.h"
#include "game/core/firebase/CrashlyticsInit.h"
#include "game/core/firebase/FirebaseMessaging.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/messaging/LocalMessagingService.h"
#include "support/EngineFixture.h"

namespace {

class AppServicesTest : public testing_support::EngineFixture {};

TEST_F(AppServicesTest, TheCrashReporterNotesPushMessagesOnceTheCloudIsUp) {
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::Available, 0.5);
    sdk::LocalMessagingService::Shared().SetToken("secret-token-42", 1.0);
    engine::GameObject::Create("Crashlytics")->AddComponent<CrashlyticsInit>();
    AFramework::FirebaseService::FirebaseMessaging::AllowToAskNotification();
    StepSeconds(2);
    EXPECT_TRUE(Logged("CrashlyticsInit - Received Registration Token"));
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("secret-token-42"), std::string::npos);

    sdk::LocalMessagingService::Shared().Send({{"from", "team-news"}, {"body", "hi"}});
    StepSeconds(0.2);
    EXPECT_TRUE(Logged("CrashlyticsInit - Received a new message from: team-news"));
}

TEST_F(AppServicesTest, WithoutTheCloudTheCrashReporterHearsNothing) {
    sdk::LocalCloudApp::Shared().SetOutcome(sdk::DependencyStatus::UnavailableOther, 0.1);
    engine::GameObject::Create("Crashlytics")->AddComponent<CrashlyticsInit>();
    AFramework::FirebaseService::FirebaseMessaging::AllowToAskNotification();
    sdk::LocalMessagingService::Shared().Send({{"from", "team-news"}});
    StepSeconds(2);
    EXPECT_FALSE(Logged("CrashlyticsInit - Received"));
}

TEST_F(AppServicesTest, TheResumeHooksOnlyCreateTheirSingleton) {
    EXPECT_EQ(engine::FindObjectOfType<AppResumeManager>(), nullptr);
    AppResumeManager::StartWaitForAutoResume();
    AppResumeManager* manager = engine::FindObjectOfType<AppResumeManager>();
    ASSERT_NE(manager, nullptr);
    AppResumeManager::StopRoutine();
    StepSeconds(3);
    EXPECT_EQ(engine::FindObjectOfType<AppResumeManager>(), manager);
}

}  // namespace
