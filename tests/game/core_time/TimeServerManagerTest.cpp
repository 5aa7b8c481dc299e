#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/web/Network.h"
#include "game/core/time/TimeServerManager.h"
#include "support/EngineFixture.h"
#include "support/LoopbackCertificate.h"

using TimeServer::TimeServerManager;

// Three loopback sources over https; each path answers as the test says.
class TimeServerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These talk to a server of their own on this machine.
        engine::Network::SetCannedAnswers(std::nullopt);
        engine::Network::SetTrustedCertificates(certificate.Pem());
        server.set_keep_alive_max_count(1);  // a stop need not wait out an idle connection
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        base = "https://127.0.0.1:" + std::to_string(port);
        engine::PlayerPrefs::SetString(
            TimeServerManager::kUrlsSetting,
            "[\"" + base + "/g\",\"" + base + "/m\",\"" + base + "/a\"]");
    }
    void TearDown() override {
        server.stop();
        thread.join();
        engine::Network::SetTrustedCertificates("");
        EngineFixture::TearDown();
    }
    TimeServerManager* Launch() {
        return engine::GameObject::Create("TimeServerManager")->AddComponent<TimeServerManager>();
    }
    void StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    testing_support::LoopbackCertificate certificate;
    httplib::SSLServer server{certificate.certificate, certificate.key};
    std::string base;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};
};

TEST_F(TimeServerTest, ErrorPageWithADateSynchronises) {
    server.Get("/g", [this](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.status = 503;
        res.set_header("Date", "Fri, 01 Jan 2027 10:00:00 GMT");
    });
    StepSeconds(5);  // the service starts late: readings must not include this
    auto* ts = Launch();
    StepUntil([&] { return ts->Initialized(); });
    ASSERT_TRUE(ts->Initialized());
    EXPECT_EQ(hits.load(), 1);
    const auto first = ts->ServerDateTime();
    EXPECT_LT((first - engine::DateTime(2027, 1, 1, 10, 0, 0)).TotalSeconds(), 0.5);
    EXPECT_GE((first - engine::DateTime(2027, 1, 1, 10, 0, 0)).TotalSeconds(), 0.0);
    StepSeconds(10);
    EXPECT_NEAR((ts->ServerDateTime() - first).TotalSeconds(), 10.0, 0.05);
}

TEST_F(TimeServerTest, BadDateMovesToTheNextSourceAndAllFailingWaits30s) {
    std::atomic<int> g{0}, m{0}, a{0};
    server.Get("/g", [&](const httplib::Request&, httplib::Response& res) {
        ++g;
        res.set_header("Date", "2027-01-01T10:00:00Z");
    });
    server.Get("/m", [&](const httplib::Request&, httplib::Response&) { ++m; });
    server.Get("/a", [&](const httplib::Request&, httplib::Response& res) {
        ++a;
        res.set_header("Date", "Friday, 01 Jan 2027 10:00:00 GMT");
    });
    auto* ts = Launch();
    StepUntil([&] { return a.load() == 1 && Logged("Wait for next time request server"); });
    EXPECT_EQ(g.load(), 1);
    EXPECT_EQ(m.load(), 1);
    EXPECT_TRUE(Logged("TimeServer - load failed - get time fail"));
    StepSeconds(29);
    EXPECT_EQ(g.load(), 1);
    StepSeconds(1.5);
    StepUntil([&] { return g.load() == 2; }, 120);
    EXPECT_EQ(g.load(), 2);
    EXPECT_FALSE(ts->Initialized());
    EXPECT_EQ(TimeServerManager::CurrentDateTime(), engine::DateTime::MinValue());
}

TEST_F(TimeServerTest, OfflineRetriesEvery30sAndWaitsTimeOut) {
    engine::Network::SetOffline(true);
    server.Get("/g", [this](const httplib::Request&, httplib::Response&) { ++hits; });
    Launch();
    std::optional<bool> result;
    TimeServerManager::WaitUntilInitialized([&](bool ok) { result = ok; }, 5);
    StepSeconds(4.9);
    EXPECT_FALSE(result.has_value());
    StepSeconds(0.2);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    ClearLog();
    StepSeconds(30);
    EXPECT_TRUE(Logged("TimeServer - No internet. Try again after 30s"));
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(TimeServerTest, StaticReadCreatesTheService) {
    EXPECT_EQ(TimeServerManager::CurrentDateTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(Logged("TimeServerManager is not found in the hierarchy"));
    EXPECT_NE(TimeServerManager::I(), nullptr);
    EXPECT_NE(engine::GameObject::Find("TimeServerManager"), nullptr);
}

TEST_F(TimeServerTest, DeviceClockSwitchForTheGame) {
    engine::PlayerPrefs::SetInt(TimeServerManager::kUseTimeServerKey, 0);
    auto* ts = Launch();
    EXPECT_TRUE(ts->GameInitialized());
    EXPECT_FALSE(ts->Initialized());
    EXPECT_EQ(ts->GameCurrentDateTime(), engine::DateTime::Now());
}

TEST_F(TimeServerTest, ConnectivityListeners) {
    engine::Network::SetOffline(true);
    auto* ts = Launch();
    int kept = 0, gone = 0;
    auto* owner = engine::GameObject::Create("Owner");
    auto* doomed = engine::GameObject::Create("Doomed");
    TimeServerManager::AddListenerOnConnectivityChanged(owner, [&] { ++kept; });
    TimeServerManager::AddListenerOnConnectivityChanged(doomed, [&] { ++gone; });
    engine::GameObject::Destroy(doomed);
    Step(2);
    engine::Network::SetOffline(false);
    StepSeconds(1.1);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(gone, 0);
    engine::Network::SetOffline(true);
    StepSeconds(1.1);
    EXPECT_EQ(kept, 2);
    TimeServerManager::RemoveListenerOnConnectivityChanged(owner);
    engine::Network::SetOffline(false);
    StepSeconds(1.1);
    EXPECT_EQ(kept, 2);
    (void)ts;
}

// Network time decides rewards, so it never comes in the clear: a setting that names an address
// of another scheme is refused whole and the defaults are asked (before, any scheme was used).
TEST_F(TimeServerTest, ASettingWithAnAddressThatIsNotHttpsIsRefused) {
    server.Get("/g", [this](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_header("Date", "Fri, 01 Jan 2027 10:00:00 GMT");
    });
    const std::string plain = "http" + base.substr(5);
    const struct {
        const char* name;
        std::string urls;
    } cases[] = {
        {"plain http", "[\"" + plain + "/g\",\"" + plain + "/m\",\"" + plain + "/a\"]"},
        {"one of three", "[\"" + base + "/g\",\"" + base + "/m\",\"ftp://127.0.0.1/a\"]"},
        {"no host", "[\"" + base + "/g\",\"" + base + "/m\",\"https:///a\"]"},
        {"a space", "[\"" + base + "/g\",\"" + base + "/m\",\"https://127.0.0.1/a b\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The defaults answer from a fixed outside world here, with another date.
        engine::Network::SetCannedAnswers(engine::Network::CannedAnswers{
            {"https://www.google.com/", {200, {{"date", "Sat, 02 Jan 2027 12:00:00 GMT"}}, ""}}});
        engine::PlayerPrefs::SetString(TimeServerManager::kUrlsSetting, c.urls);
        hits = 0;
        ClearLog();
        auto* ts = Launch();
        StepUntil([&] { return ts->Initialized(); });
        ASSERT_TRUE(ts->Initialized());
        EXPECT_TRUE(Logged("needs three https addresses; using the defaults"));
        EXPECT_LT(
            std::abs(
                (ts->ServerDateTime() - engine::DateTime(2027, 1, 2, 12, 0, 0)).TotalSeconds()),
            1.0);
        EXPECT_EQ(hits.load(), 0);
    }
}
