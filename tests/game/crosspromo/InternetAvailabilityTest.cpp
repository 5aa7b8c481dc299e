#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/web/Network.h"
#include "game/postbid/crosspromo/InternetAvailability.h"
#include "support/EngineFixture.h"
#include "support/WebResponder.h"

namespace {

using CrossPromotion::InternetAvailability;
using CrossPromotion::InternetAvailabilityMonitor;
using testing_support::WebResponder;

// Four probe sites on a loopback server, named by the probe setting.
class InternetAvailabilityTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        web = std::make_unique<WebResponder>();
        const std::string urls =
            web->Url("/s1") + "," + web->Url("/s2") + "," + web->Url("/s3") + "," + web->Url("/s4");
        setenv("TESSERA_CROSSPROMO_PROBE_URLS", urls.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TESSERA_CROSSPROMO_PROBE_URLS");
        EngineFixture::TearDown();  // the engine goes first: no request outlives the server
        web.reset();
    }
    InternetAvailabilityMonitor* Start() {
        InternetAvailability::Initialize();
        return InternetAvailability::Monitor();
    }
    // Steps until the monitor's pass has ended (or 10 s of real time).
    void StepUntilIdle(InternetAvailabilityMonitor* monitor) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (monitor->checking() && std::chrono::steady_clock::now() < end) Step();
    }
    std::unique_ptr<WebResponder> web;
};

TEST_F(InternetAvailabilityTest, NoNetworkReportedMeansUnavailableWithoutARequest) {
    engine::Network::SetReachabilitySource(
        [] { return engine::NetworkReachability::NotReachable; });
    web->Set("/s1", {200});
    auto* monitor = Start();
    StepUntilIdle(monitor);
    Step(10);
    EXPECT_FALSE(InternetAvailability::IsInternetAvailable());
    EXPECT_TRUE(web->Requests().empty());
}

TEST_F(InternetAvailabilityTest, ATimedOutSiteIsSkippedAndARedirectCountsAsReached) {
    web->Set("/s1", {200, 3.0});  // answers after the 2 s time-out
    web->Set("/s2", {301});
    const int64_t before = engine::DateTime::UtcNow().Ticks();
    auto* monitor = Start();
    EXPECT_FALSE(InternetAvailability::IsInternetAvailable());  // nothing probed yet
    StepUntilIdle(monitor);
    EXPECT_TRUE(InternetAvailability::IsInternetAvailable());
    const auto s1 = web->RequestsTo("/s1"), s2 = web->RequestsTo("/s2");
    ASSERT_EQ(s1.size(), 1u);
    ASSERT_EQ(s2.size(), 1u);
    const double gap = std::chrono::duration<double>(s2[0].at - s1[0].at).count();
    EXPECT_GE(gap, 1.9);
    EXPECT_LT(gap, 2.9);
    EXPECT_TRUE(web->RequestsTo("/s3").empty());
    EXPECT_TRUE(web->RequestsTo("/s4").empty());
    // A fresh address each time, and headers that keep caches out.
    for (const auto& r : {s1[0], s2[0]}) {
        ASSERT_EQ(r.query.rfind("cp_probe_ticks=", 0), 0u) << r.query;
        const int64_t ticks = std::stoll(r.query.substr(15));
        EXPECT_GE(ticks, before);
        EXPECT_LE(ticks, engine::DateTime::UtcNow().Ticks());
        EXPECT_EQ(r.headers.find("Cache-Control")->second, "no-cache, no-store, must-revalidate");
        EXPECT_EQ(r.headers.find("Pragma")->second, "no-cache");
    }
}

TEST_F(InternetAvailabilityTest, EverySiteAnswering404IsUnavailable) {
    auto* monitor = Start();
    StepUntilIdle(monitor);
    EXPECT_EQ(web->Requests().size(), 4u);
    EXPECT_FALSE(InternetAvailability::IsInternetAvailable());
}

TEST_F(InternetAvailabilityTest, FocusDuringAPassGivesExactlyOneRepeat) {
    web->Set("/s1", {200, 0.3});
    auto* monitor = Start();
    const auto begin = std::chrono::steady_clock::now();
    while (web->RequestsTo("/s1").empty() &&
           std::chrono::steady_clock::now() - begin < std::chrono::seconds(5))
        Step();
    ASSERT_TRUE(monitor->checking());
    engine().SendApplicationFocus(true);
    engine().SendApplicationFocus(true);
    StepUntilIdle(monitor);
    EXPECT_EQ(web->RequestsTo("/s1").size(), 2u);
    EXPECT_TRUE(InternetAvailability::IsInternetAvailable());
    // The loop's next pass comes 5 s later.
    StepSeconds(4.5);
    EXPECT_EQ(web->RequestsTo("/s1").size(), 2u);
}

TEST(CacheBusterTest, TheSeparatorDependsOnAnExistingQuery) {
    EXPECT_EQ(InternetAvailabilityMonitor::AddCacheBuster("https://a.example/", 42),
              "https://a.example/?cp_probe_ticks=42");
    EXPECT_EQ(InternetAvailabilityMonitor::AddCacheBuster("https://a.example/?x=1", 7),
              "https://a.example/?x=1&cp_probe_ticks=7");
}

TEST(ProbeSettingTest, FourHttpsSitesByDefault) {
    unsetenv("TESSERA_CROSSPROMO_PROBE_URLS");
    const auto urls = InternetAvailability::DefaultProbeUrls();
    ASSERT_EQ(urls.size(), 4u);
    for (const auto& u : urls) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
}

}  // namespace
