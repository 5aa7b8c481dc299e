#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/screens/settings/StateSetting.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/PopUpSaveProgress.h"
#include "game/social/screens/SSSetting.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/screens/SocialLoginButtons.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/MailManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/SocialServicesSettings.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/signin/FacebookSdk.h"
#include "sdk/signin/ProtectedStorage.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using nlohmann::json;

// The game's host adapter, recording what the social layer asks of it.
class RecordingHost : public engine::Behaviour, public ISocialServicesConstant {
public:
    int UserLevel() const override { return 1; }
    int LeaderboardEnableOnLevel() const override { return 1; }
    bool SocialServicesEnable() const override { return FirebaseRemoteConfigMgr::socialServices; }
    void DeleteDeviceData() override { calls.push_back("delete"); }
    void DeleteDeviceDataForAccountDeletion() override { calls.push_back("delete for deletion"); }
    void PullPlayerDataFromServer(const json& data) override {
        calls.push_back("pull " + data.dump());
    }
    json PlayerDataToPushToServer() override {
        calls.push_back("push");
        return toPush;
    }
    void SyncDataWithServerData(const json& data) override {
        calls.push_back("sync " + data.dump());
    }
    std::vector<std::string> calls;
    json toPush = json::object();
};

class SocialScreensTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::RemoteConfigProbe::Values().socialServices = true;
        auto* go = engine::GameObject::Create("SocialServices");
        go->AddComponent<FirebaseManager>();
        go->AddComponent<FirestoreManager>();
        go->AddComponent<MailManager>();
        users = go->AddComponent<UserManager>();
        host = engine::GameObject::Create("Home")->AddComponent<RecordingHost>();
        ISocialServicesData::SetDelegate(host, host);
        Step(3);
    }
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().socialServices = true;
        EngineFixture::TearDown();
    }
    void Document(const std::string& uid, json doc) {
        ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(Collection::USER, uid, doc));
    }
    // A sign-in of uid, as the sign-in flow reports it.
    void SignIn(const std::string& uid) {
        sdk::LocalCloudAuth::Shared().SetSignedInUser(uid);
        SocialListener::OnLoggedIn().Invoke(true);
        Step(4);
    }
    int Writes() const { return sdk::CloudControl::Shared().Count(sdk::CloudCall::Set); }
    UserManager* users = nullptr;
    RecordingHost* host = nullptr;
};

TEST_F(SocialScreensTest, ASignInSyncsAndASwitchForgetsTheDeviceThenPulls) {
    auto* manager = engine::GameObject::Create("Buttons")->AddComponent<SocialLoginButtonManager>();
    (void)manager;
    Document("ann", {{"facebookUserId", "fb-a"}, {"gameData", {{"level", 4}}}});
    Document("bob", {{"appleUserId", "ap-b"}, {"gameData", {{"level", 9}}}});

    SignIn("ann");
    EXPECT_EQ(host->calls, std::vector<std::string>{"sync {\"level\":4}"});
    host->calls.clear();
    SignIn("ann");  // the same account again
    EXPECT_EQ(host->calls, std::vector<std::string>{"sync {\"level\":4}"});
    host->calls.clear();
    SignIn("bob");
    EXPECT_EQ(host->calls, (std::vector<std::string>{"delete", "pull {\"level\":9}"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(SocialLoginButtonManager::LastUserKey()), "bob");

    host->calls.clear();
    SocialListener::OnLoggedIn().Invoke(false);
    SocialListener::OnLinked().Invoke(true);
    Step(4);
    EXPECT_EQ(host->calls, std::vector<std::string>{"sync {\"level\":9}"});
}

TEST_F(SocialScreensTest, WithoutCloudGameDataTheDevicePushesAndAnEmptyPushWritesNothing) {
    Document("ann", {{"facebookUserId", "fb-a"}});
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    users->LoadUser(nullptr);
    Step(4);
    host->toPush = json::object();
    int before = Writes();
    SocialAccountData::SyncDataWithServerData();
    Step(4);
    EXPECT_EQ(host->calls, std::vector<std::string>{"push"});
    EXPECT_EQ(Writes(), before);

    host->toPush = {{"level", 3}};
    SocialAccountData::PullPlayerDataFromServer();
    Step(4);
    EXPECT_EQ(Writes(), before + 1);
    EXPECT_EQ((*sdk::LocalDocumentStore::Shared().Read(Collection::USER, "ann"))["gameData"],
              json({{"level", 3}}));
}

TEST_F(SocialScreensTest, SocialServicesOffReachNothing) {
    Document("ann", {{"facebookUserId", "fb-a"}, {"gameData", {{"level", 4}}}});
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    users->LoadUser(nullptr);
    Step(4);
    testing_support::RemoteConfigProbe::Values().socialServices = false;
    host->toPush = {{"level", 3}};
    const int before = Writes();
    SocialAccountData::SyncDataWithServerData();
    SocialAccountData::PushPlayerDataToServer();
    SocialAccountData::PullPlayerDataFromServer();
    SocialAccountData::DeleteDeviceData();
    SocialAccountData::DeleteDeviceDataForAccountDeletion();
    Step(4);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(Writes(), before);
}

TEST_F(SocialScreensTest, TheMailCounterCountsOnlyFaultFreeReloads) {
    auto Mail = [](const char* uid) {
        return json{{"uid", uid}, {"createdAt", Utils::ToDocumentValue({1800000000, 0})}};
    };
    std::vector<int> counts;
    SocialMailManager::OnMailChange().AddListener([&](int n) { counts.push_back(n); });
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    SocialMailManager::StartListening();
    Step(4);
    ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(Collection::USER_MAIL, "m1", Mail("ann")));
    ASSERT_TRUE(sdk::LocalDocumentStore::Shared().Write(Collection::USER_MAIL, "m2", Mail("bob")));
    Step(4);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));

    SocialMailManager::OnReloaded(true, "unavailable", {});
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(SocialMailManager::MailCount(), 1);

    // A listen that fails delivers nothing at all.
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Listen, 1);
    SocialMailManager::StartListening();
    Step(4);
    EXPECT_EQ(counts.size(), 2u);

    // The clean-up of a device switch stops the inbox.
    SocialMailManager::StartListening();
    Step(4);
    SocialAccountData::DeleteDeviceData();
    EXPECT_FALSE(SocialMailManager::IsListening());
}

TEST_F(SocialScreensTest, TheChatCounterCountsMessagesNewerThanTheLastLook) {
    SetNow(engine::DateTime::FromUnixSeconds(1800000000));
    SocialGuildManager::MarkChatSeen();
    std::vector<int> counts;
    SocialGuildManager::OnGetNewMessage().AddListener([&](int n) { counts.push_back(n); });
    auto message = [](const char* channel, int64_t at) {
        return json{{"channel", channel},
                    {"createdAt", Utils::ToDocumentValue({at, 0})},
                    {"updatedAt", Utils::ToDocumentValue({at, 0})}};
    };
    auto& store = sdk::LocalDocumentStore::Shared();
    Document("ann", {{"guild", "team1"}});
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    ASSERT_TRUE(store.Write(Collection::USER_CHAT, "old", message("team1", 1800000000 - 5)));
    SocialGuildManager::StartChat("team1");
    Step(4);
    EXPECT_TRUE(counts.empty());  // only a message seen already

    ASSERT_TRUE(store.Write(Collection::USER_CHAT, "new1", message("team1", 1800000000 + 5)));
    ASSERT_TRUE(store.Write(Collection::USER_CHAT, "other", message("team2", 1800000000 + 5)));
    Step(4);
    EXPECT_EQ(counts, std::vector<int>{1});
    ASSERT_TRUE(store.Write(Collection::USER_CHAT, "new2", message("team1", 1800000000 + 9)));
    Step(4);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));

    SocialGuildManager::CountNewMessages(0);
    EXPECT_EQ(counts.size(), 2u);
    engine::PlayerPrefs::SetString(SocialGuildManager::kChatSeenKey, "garbage");
    EXPECT_EQ(SocialGuildManager::ChatSeenAt(), 0);
}

TEST_F(SocialScreensTest, TheTeamIdAndTheSignedOutProvidersComeFromTheirStores) {
    EXPECT_FALSE(SocialAccountData::HasGuild());
    Document("ann", {{"guild", "team1"}});
    sdk::LocalCloudAuth::Shared().SetSignedInUser("ann");
    users->LoadUser(nullptr);
    Step(4);
    EXPECT_TRUE(SocialAccountData::HasGuild());
    EXPECT_EQ(SocialAccountData::GuildId(), "team1");

    EXPECT_FALSE(SocialBasicLoginButton::GetDidLogoutProvider(SignInType::Facebook));
    engine::PlayerPrefs::SetInt("SocialDidLogoutFacebook", 2);
    EXPECT_TRUE(SocialBasicLoginButton::GetDidLogoutProvider(SignInType::Facebook));
    EXPECT_FALSE(SocialBasicLoginButton::GetDidLogoutProvider(SignInType::Apple));
}

TEST_F(SocialScreensTest, TheSaveProgressPopupShowsOnItsOwnCanvasAndClosesOnASignIn) {
    auto* popups = SocialPopUpManager::Create(nullptr, 40);
    Step(1);
    PopUpSaveProgress* popup = popups->saveProgress();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popups->canvas()->enabled());
    EXPECT_FALSE(popup->IsLoginButtonSubscribed());

    popup->OnEnter(true);
    EXPECT_TRUE(popups->canvas()->enabled());
    EXPECT_TRUE(popup->IsLoginButtonSubscribed());
    EXPECT_NEAR(popup->panel->localScale().x, 0.8f, 1e-4);
    StepSeconds(0.5);
    EXPECT_NEAR(popup->panel->localScale().x, 1.0f, 1e-4);

    SocialListener::OnLoggedIn().Invoke(false);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    SocialListener::OnLoggedIn().Invoke(true);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popups->canvas()->enabled());
    EXPECT_FALSE(popup->IsLoginButtonSubscribed());

    popup->OnEnter(false);
    EXPECT_NEAR(popup->panel->localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(Click("SocialPopUpManager/PopUpSaveProgress/Board/ButtonClose"));
    EXPECT_FALSE(popups->IsShowingPopup());
}

TEST_F(SocialScreensTest, TheSettingsButtonOpensTheSaveProgressPopup) {
    auto* popups = SocialPopUpManager::Create(nullptr, 40);
    StateSetting::Create(nullptr, 10);
    Step(1);
    ASSERT_FALSE(popups->saveProgress()->gameObject().activeSelf());
    EXPECT_TRUE(Click("Setting/Panel/ButtonSaveProgress"));
    EXPECT_TRUE(popups->saveProgress()->gameObject().activeSelf());
    EXPECT_TRUE(popups->canvas()->enabled());
}

TEST_F(SocialScreensTest, TheSaveProgressSignInListensWhileTheSettingsPopupIsActive) {
    auto* popups = SocialPopUpManager::Create(nullptr, 40);
    StateSetting* setting = StateSetting::Create(nullptr, 10);
    Step(1);
    PopUpSaveProgress* popup = popups->saveProgress();
    ASSERT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->IsLoginButtonSubscribed());
    setting->gameObject().SetActive(false);
    EXPECT_FALSE(popup->IsLoginButtonSubscribed());
    setting->gameObject().SetActive(true);
    EXPECT_TRUE(popup->IsLoginButtonSubscribed());
    // A sign-in closes the save-progress popup even when it was opened while listening already.
    popup->OnEnter(false);
    SocialListener::OnLoggedIn().Invoke(true);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(SocialScreensTest, TheSocialSettingIsOneShippedSettingsAsset) {
    ASSERT_TRUE(EditorAssets::HasSetting(SSSetting::kFolder, SSSetting::kName));
    const SSSetting* setting = SSSetting::I();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting,
              EditorAssets::LoadSetting<SSSetting>(SSSetting::kFolder, SSSetting::kName).get());
    ASSERT_TRUE(setting->GuildSetting);
    EXPECT_GT(setting->GuildSetting->LevelToShowGuild, 1);
    // Flags are left to the countries table, and no leaderboard is named.
    EXPECT_FALSE(setting->LoginSetting);
    EXPECT_FALSE(setting->LeaderboardSetting);
}

TEST_F(SocialScreensTest, TheStartSignsInAgainAndTheFacebookButtonLinksOrSwitches) {
    auto* services = engine::GameObject::Find("SocialServices");
    ASSERT_NE(services, nullptr);
    services->AddComponent<CloudFunctionManager>();
    services->AddComponent<LoginManager>();
    services->AddComponent<FacebookManager>();
    auto* popups = SocialPopUpManager::Create(nullptr, 40);
    popups->gameObject().AddComponent<SocialLoginButtonManager>();
    Step(10);
    // No stored sign-in: a guest one, kept for the next start.
    const std::string guest = LoginManager::CurrentUserId();
    ASSERT_FALSE(guest.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("SocialServices_LastSignInType"), "Guest");

    // The popup's Facebook button links a new Facebook account to the guest and closes.
    sdk::LocalFacebookSdk::Shared().ScriptLogin(sdk::LocalFacebookSdk::LoginOutcome::Token, "55");
    popups->saveProgress()->OnEnter(false);
    EXPECT_TRUE(Click("SocialPopUpManager/PopUpSaveProgress/Board/ButtonFacebook"));
    Step(20);
    EXPECT_EQ(LoginManager::CurrentUserId(), guest);
    EXPECT_EQ(sdk::LocalDocumentStore::Shared()
                  .Read(Collection::USER, guest)
                  ->value("facebookUserId", ""),
              "55");
    EXPECT_FALSE(popups->IsShowingPopup());

    // The next start signs in with the linked Facebook account (no guest token is given for
    // an account with a provider).
    EXPECT_EQ(engine::PlayerPrefs::GetString("SocialServices_LastSignInType"), "Facebook");
    sdk::LocalCloudAuth::Shared().SignOut();
    SocialLoginButtonManager::AutoSignIn();
    Step(10);
    EXPECT_EQ(LoginManager::CurrentUserId(), guest);

    // Another device's guest whose Facebook account is already taken switches to its owner.
    LoginManager::SignOut();
    engine::Device::SetUniqueIdentifier("other-device");
    SocialLoginButtonManager::AutoSignIn();
    Step(10);
    ASSERT_EQ(LoginManager::CurrentUserId(), "otherdevice");
    StepSeconds(1.1);  // past the identical-call window of the owner check
    SocialLoginButtonManager::SignInWithProvider(SignInType::Facebook);
    Step(20);
    EXPECT_EQ(LoginManager::CurrentUserId(), guest);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SocialServices_LastSignInType"), "Facebook");
}

// A guest account this device can no longer use is told on the notice overlay; other failed
// sign-ins are not. The notice waits for a wait already on the overlay.
TEST_F(SocialScreensTest, AnUnusableSavedGuestAccountIsToldToThePlayer) {
    auto* services = engine::GameObject::Find("SocialServices");
    ASSERT_NE(services, nullptr);
    services->AddComponent<CloudFunctionManager>();
    services->AddComponent<LoginManager>();
    auto* popups = SocialPopUpManager::Create(nullptr, 40);
    popups->gameObject().AddComponent<SocialLoginButtonManager>();
    RestorePanel* overlay = RestorePanel::instance();
    ASSERT_NE(overlay, nullptr);
    Step(10);
    const std::string guest = LoginManager::CurrentUserId();
    ASSERT_FALSE(guest.empty());
    EXPECT_FALSE(overlay->IsShowing());
    const auto file = dataFolder / sdk::ProtectedStorage::kFileName;
    const auto backup = std::filesystem::path(file.string() + ".bak");
    ASSERT_TRUE(std::filesystem::exists(backup));

    enum class Store { Folder, Lost, Good, FailedRead };
    struct Case {
        const char* what;
        Store store;
        bool overlayBusy;
        bool told;
    } cases[] = {
        {"a folder in place of the store, no backup", Store::Folder, false, true},
        {"one read fails", Store::FailedRead, false, true},
        {"store and backup lost: the fresh secret is refused", Store::Lost, false, true},
        {"store readable but the token call fails", Store::Good, false, false},
        {"unreadable while the overlay waits", Store::Folder, true, true},
    };
    const std::string kept = engine::Files::ReadText(file).value_or("");
    ASSERT_FALSE(kept.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved record still names the guest; only the backend session is gone.
        sdk::LocalCloudAuth::Shared().SignOut();
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(backup);
        if (c.store == Store::Folder) std::filesystem::create_directory(file);
        if (c.store == Store::Good || c.store == Store::FailedRead) {
            ASSERT_TRUE(engine::Files::WriteTextAtomic(file, kept));
        }
        if (c.store == Store::FailedRead) sdk::ProtectedStorage::Shared().FailReads(1);
        if (c.store == Store::Good)
            sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Function, 1);
        if (c.overlayBusy) overlay->Show("LOADING");
        SocialLoginButtonManager::AutoSignIn();
        Step(10);
        EXPECT_FALSE(LoginManager::IsLoggedIn());
        if (c.overlayBusy) {
            EXPECT_EQ(overlay->txtRestoreStatus->text, "LOADING");
            overlay->InstantHide();
            Step(2);
        }
        EXPECT_EQ(overlay->IsShowing(), c.told);
        if (c.told) {
            EXPECT_EQ(overlay->txtRestoreStatus->text,
                      SocialLoginButtonManager::kGuestAccountUnreadableText);
            StepSeconds(overlay->waitingTime + 0.5);
            EXPECT_FALSE(overlay->IsShowing());
        }
        if (c.store == Store::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
    }
}

}  // namespace
