#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/web/Network.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/connectivity/IOSDelegate.h"
#include "game/core/connectivity/IPDetector.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "sdk/geoip/LocalGeoIpService.h"
#include "sdk/ios/IosAppDelegateBridge.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

// ---- connectivity gate ----

class ForceInternetTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::RemoteConfigProbe::Values().ConnectivityGateSwitch = true;
        // A machine holding the popup, which the gate watches through its canvas.
        machine = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        popup = GameState::CreateScreen<GameState>("StateForceInternet");
        machine->popups.emplace_back(popup);
        gate = engine::GameObject::Create("ForceInternetChecker")
                   ->AddComponent<ForceInternetChecker>();
        Step();
        gate->forceInternetCanvas = popup->Canvas();
        ASSERT_NE(popup->Canvas(), nullptr);
        ASSERT_FALSE(popup->CanvasEnabled());
    }
    bool PopupAsked() const { return popup->CanvasEnabled(); }

    StateManager* machine = nullptr;
    GameState* popup = nullptr;
    ForceInternetChecker* gate = nullptr;
};

TEST_F(ForceInternetTest, OpensThePopupAfterFiveSecondsOffline) {
    engine::Network::SetOffline(true);
    StepSeconds(4.9);
    EXPECT_FALSE(PopupAsked());
    StepSeconds(0.15);
    EXPECT_TRUE(PopupAsked());
    ASSERT_EQ(machine->ShowingPopups().size(), 1u);
    EXPECT_EQ(machine->ShowingPopups()[0].get(), popup);
    // Shown: the count stands still and no second popup is asked for.
    StepSeconds(10);
    EXPECT_LT(gate->timer, 0.1f);
    EXPECT_EQ(machine->ShowingPopups().size(), 1u);
}

TEST_F(ForceInternetTest, TimeOfflineAddsUpAcrossAReconnection) {
    engine::Network::SetOffline(true);
    StepSeconds(3);
    engine::Network::SetOffline(false);
    StepSeconds(60);
    EXPECT_NEAR(gate->timer, 3.0f, 0.02f);
    engine::Network::SetOffline(true);
    StepSeconds(1.9);
    EXPECT_FALSE(PopupAsked());
    StepSeconds(0.15);
    EXPECT_TRUE(PopupAsked());
}

TEST_F(ForceInternetTest, TimerStandsStillWhileThePopupShows) {
    engine::Network::SetOffline(true);
    StepSeconds(2);
    popup->SetCanvasEnabled(true);
    StepSeconds(10);
    EXPECT_NEAR(gate->timer, 2.0f, 0.02f);
    EXPECT_TRUE(machine->ShowingPopups().empty());
}

TEST_F(ForceInternetTest, InactiveGateAndReachabilityKinds) {
    testing_support::RemoteConfigProbe::Values().ConnectivityGateSwitch = false;
    engine::Network::SetOffline(true);
    StepSeconds(6);
    EXPECT_FLOAT_EQ(gate->timer, 0.0f);
    EXPECT_FALSE(ForceInternetChecker::HasInternetConnection());

    engine::Network::SetOffline(false);
    using R = engine::NetworkReachability;
    for (auto [r, want] :
         {std::pair{R::ReachableViaCarrierDataNetwork, true},
          std::pair{R::ReachableViaLocalAreaNetwork, true}, std::pair{R::NotReachable, false}}) {
        engine::Network::SetReachabilitySource([r = r] { return r; });
        EXPECT_EQ(ForceInternetChecker::HasInternetConnection(), want);
    }
}

// ---- device address ----

struct Host : engine::Behaviour {};

class IPDetectorTest : public testing_support::EngineFixture {
protected:
    sdk::LocalGeoIpService& service() { return *sdk::LocalGeoIpService::Shared(); }
    void Lookup() {
        if (!host) host = engine::GameObject::Create("Host")->AddComponent<Host>();
        IPDetector::Instance().RequestIP(*host);
        StepSeconds(0.3);
    }
    Host* host = nullptr;
};

TEST_F(IPDetectorTest, GoodAnswerIsKeptAndStored) {
    service().SetPublicAddress("198.51.100.23");
    service().SetCountryCode("VN");
    Lookup();
    EXPECT_EQ(IPDetector::Instance().GetIPAddress(), "198.51.100.23");
    EXPECT_EQ(IPDetector::Instance().GetCountryCode(), "VN");
    EXPECT_EQ(engine::PlayerPrefs::GetString("current_ip", ""), "198.51.100.23");
}

TEST_F(IPDetectorTest, FirstLaunchOfflineGivesEmptyAnswers) {
    service().SetOffline(true);
    Lookup();
    EXPECT_EQ(IPDetector::Instance().GetIPAddress(), "");
    EXPECT_EQ(IPDetector::Instance().GetCountryCode(), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("current_ip"));
}

TEST_F(IPDetectorTest, OfflineUsesTheStoredAddressAndKeepsTheCountry) {
    service().SetCountryCode("DE");
    Lookup();
    service().SetOffline(true);
    engine::PlayerPrefs::SetString("current_ip", "192.0.2.9");
    Lookup();
    EXPECT_EQ(IPDetector::Instance().GetIPAddress(), "192.0.2.9");
    EXPECT_EQ(IPDetector::Instance().GetCountryCode(), "DE");
}

TEST_F(IPDetectorTest, AnswersAndWhatIsKept) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        std::string wantIp, wantCountry, wantStored;
    };
    const Case cases[] = {
        {"ipv6", 200, R"({"query":"2001:db8::1","countryCode":"JP"})", "2001:db8::1", "JP",
         "2001:db8::1"},
        {"not an address", 200, R"({"query":"localhost","countryCode":"FR"})", "10.0.0.1", "FR",
         "10.0.0.1"},
        {"error answer", 403, R"({"status":"fail","message":"invalid key"})", "10.0.0.1", "",
         "10.0.0.1"},
        {"not json", 200, "<html>busy</html>", "10.0.0.1", "", "10.0.0.1"},
        {"query not text", 200, R"({"query":42,"countryCode":"IT"})", "10.0.0.1", "IT", "10.0.0.1"},
        {"lenient forms refused", 200, R"({"query":"1","countryCode":"ES"})", "10.0.0.1", "ES",
         "10.0.0.1"},
    };
    for (const Case& c : cases) {
        Restart();
        engine::PlayerPrefs::SetString("current_ip", "10.0.0.1");
        service().SetRawAnswer(std::pair{c.status, c.body});
        Lookup();
        host = nullptr;
        EXPECT_EQ(IPDetector::Instance().GetIPAddress(), c.wantIp) << c.name;
        EXPECT_EQ(IPDetector::Instance().GetCountryCode(), c.wantCountry) << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetString("current_ip", ""), c.wantStored) << c.name;
    }
}

TEST_F(IPDetectorTest, LookupAddressCarriesTheKeyAndIsNeverLogged) {
    testing_support::RemoteConfigProbe::Values().IP_API_Key = "Abc123Def456Ghi";
    service().SetRequiredKey("Abc123Def456Ghi");
    const std::string url = IPDetector::CheckIPApiURL();
    EXPECT_EQ(url.rfind("https://", 0), 0u);
    EXPECT_NE(url.find("/json?key=Abc123Def456Ghi"), std::string::npos);
    service().SetOffline(true);
    Lookup();
    service().SetOffline(false);
    service().SetRawAnswer(std::pair{200L, std::string("{}")});
    Lookup();
    for (const auto& line : LogLines())
        EXPECT_EQ(line.find("Abc123Def456Ghi"), std::string::npos) << line;
    // With the right key the service answers.
    service().SetRawAnswer(std::nullopt);
    Lookup();
    EXPECT_FALSE(IPDetector::Instance().GetIPAddress().empty());
}

TEST_F(IPDetectorTest, SameAddressIsNotWrittenAgain) {
    service().SetPublicAddress("198.51.100.23");
    Lookup();
    ASSERT_TRUE(engine().settings().HasUnsavedChanges());
    engine::PlayerPrefs::Save();
    Lookup();
    EXPECT_FALSE(engine().settings().HasUnsavedChanges());
    service().SetPublicAddress("198.51.100.24");
    Lookup();
    EXPECT_TRUE(engine().settings().HasUnsavedChanges());
    EXPECT_EQ(engine::PlayerPrefs::GetString("current_ip", ""), "198.51.100.24");
}

TEST_F(IPDetectorTest, LookupStopsWithItsHost) {
    service().SetPublicAddress("198.51.100.23");
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
    IPDetector::Instance().RequestIP(*host);
    engine::GameObject::Destroy(&host->gameObject());
    host = nullptr;
    StepSeconds(0.3);
    EXPECT_EQ(IPDetector::Instance().GetIPAddress(), "");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("current_ip"));
}

// ---- iOS app delegate ----

class IOSDelegateTest : public testing_support::EngineFixture {};

TEST_F(IOSDelegateTest, RenamesItselfAndQueuesTheForegroundReturn) {
    engine::GameObject::Create("Delegate")->AddComponent<IOSDelegate>();
    ASSERT_TRUE(engine::GameObject::Find("iOSDelegate"));
    MainThreadDispatcher::instance();
    ASSERT_TRUE(sdk::IosAppDelegateBridge::Deliver(sdk::IosAppNotification::WillEnterForeground));
    EXPECT_EQ(MainThreadDispatcher::Pending(), 1u);
    for (auto n :
         {sdk::IosAppNotification::DidFinishLaunching, sdk::IosAppNotification::DidEnterBackground,
          sdk::IosAppNotification::DidBecomeActive, sdk::IosAppNotification::WillResignActive})
        sdk::IosAppDelegateBridge::Deliver(n);
    EXPECT_EQ(MainThreadDispatcher::Pending(), 1u);
    Step(3);
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

}  // namespace
