#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "sdk/remoteconfig/IRemoteConfig.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/merge/MergeLogCapture.h"

namespace {

using MergeGame::RemoteConfigsData;
using MergeGame::RemoteConfigsFetcher;

// A remote-configuration service that answers its fetch and activation on threads of its own,
// as the cloud one does.
class ThreadedRemoteConfig : public sdk::IRemoteConfig {
public:
    explicit ThreadedRemoteConfig(std::map<std::string, std::string> values)
        : values_(std::move(values)) {}
    ~ThreadedRemoteConfig() override {
        for (auto& t : threads_) t.join();
    }
    void SetDefaults(std::map<std::string, std::string>, std::function<void()> done) override {
        Later([done] { done(); });
    }
    void Fetch(double, std::function<void(sdk::FetchStatus)> done) override {
        Later([done] { done(sdk::FetchStatus::Success); });
    }
    void Activate(std::function<void(bool)> done) override {
        Later([this, done] {
            active_.store(true);
            done(true);
        });
    }
    sdk::ConfigValue GetValue(const std::string& key) const override {
        if (!active_.load()) return {};
        auto it = values_.find(key);
        return it == values_.end() ? sdk::ConfigValue{}
                                   : sdk::ConfigValue(it->second, sdk::ValueSource::Remote);
    }
    std::vector<std::thread::id> answeredOn;

private:
    void Later(std::function<void()> answer) {
        threads_.emplace_back([this, answer] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answeredOn.push_back(std::this_thread::get_id());
            }
            answer();
        });
    }
    std::map<std::string, std::string> values_;
    std::atomic<bool> active_{false};
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

class RemoteConfigsFetchTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeFetcher();
    }
    // The merge scene's fetcher with the built-in text and unlock level.
    void MakeFetcher() {
        testing_support::RemoteConfigProbe::Values().isFinish = false;
        fetcher = engine::GameObject::Create("Fetcher")->AddComponent<RemoteConfigsFetcher>();
        fetcher->_dependentMode = std::make_shared<SoSystem::BoolVariable>();
        fetcher->_localRemoteConfigs =
            SoSystem::AssetLibrary::Load<SoSystem::StringVariable>("VeradEvezu/LocalRemoteConfigs");
        fetcher->_greenHeartGenCooldown = std::make_shared<SoSystem::IntegerVariable>();
        fetcher->_greenHeartGenCooldown->OnValueChange.Subscribe(
            {this, "thread", [this](int) { appliedOn = std::this_thread::get_id(); }});
        fetcher->_unlockVeradEvezuLevel =
            SoSystem::AssetLibrary::Load<SoSystem::IntegerVariable>("VeradEvezu/LevelStart");
        fetcher->_energyPerYorlanLevel = std::make_shared<SoSystem::IntegerVariable>();
    }
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().isFinish = false;
        EngineFixture::TearDown();
    }

    void Dependent() { fetcher->_dependentMode->SetValue(true); }
    // Steps until the fetch has applied or `frames` have gone.
    void StepUntilApplied(int frames = 120) {
        for (int i = 0; i < frames && !RemoteConfigsFetcher::FinishFetching(); ++i) Step();
    }

    RemoteConfigsFetcher* fetcher = nullptr;
    std::thread::id appliedOn;
};

TEST_F(RemoteConfigsFetchTest, TheBuiltInTextHasEveryKeyAndApplies) {
    ASSERT_NE(fetcher->_localRemoteConfigs, nullptr);
    ASSERT_NE(fetcher->_unlockVeradEvezuLevel, nullptr);
    const auto doc = engine::ParseUntrusted(fetcher->_localRemoteConfigs->Value());
    ASSERT_TRUE(doc.is_object());
    for (const char* key : {"boardsize", "blocker", "rare", "capacity_cost", "crossbreed_cost",
                            "album_slot_cost", "regen", "gem_convert", "reward_energy", "mission",
                            "bonus", "dailyMissionCap", "level_unlock", "energy_per_level"})
        EXPECT_TRUE(doc.contains(key)) << key;
    EXPECT_EQ(fetcher->_unlockVeradEvezuLevel->Value(), 10);
    EXPECT_TRUE(fetcher->ParseJsonConfig(fetcher->_localRemoteConfigs->Value()));
}

TEST_F(RemoteConfigsFetchTest, DependentFetchWaitsForActiveThenForTheTileGamesValues) {
    Dependent();
    fetcher->FetchRemoteConfigs();
    testing_support::RemoteConfigProbe::Values().isFinish = true;
    Step(10);
    EXPECT_FALSE(RemoteConfigsFetcher::FinishFetching()) << "applied before Active";

    testing_support::RemoteConfigProbe::Values().isFinish = false;
    fetcher->Active();
    Step(10);
    EXPECT_FALSE(RemoteConfigsFetcher::FinishFetching()) << "applied before the tile game's read";

    testing_support::RemoteConfigProbe::Values().isFinish = true;
    Step(2);
    // No "VeradEvezu" anywhere: the built-in text.
    EXPECT_TRUE(RemoteConfigsFetcher::FinishFetching());
    EXPECT_EQ(fetcher->_greenHeartGenCooldown->Value(), 1800);
    EXPECT_EQ(fetcher->_energyPerYorlanLevel->Value(), 20);
}

TEST_F(RemoteConfigsFetchTest, DependentFetchKeepsAnyNonEmptyRemoteTextForTheRun) {
    const std::string valid =
        R"({"boardsize":[7,9],"capacity_cost":[5,2],"crossbreed_cost":[10,5,50],"regen":60,)"
        R"("gem_convert":[10,5,50],"mission":[[10,1]],"bonus":[1,2,3],"level_unlock":12})";
    struct Case {
        const char* what;
        std::string remote;
        bool applied;
        int cooldown;
    } const cases[] = {
        {"a valid text", valid, true, 60},
        {"a text that fails", R"({"regen":60})", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();  // the finished flag lasts for the run
        MakeFetcher();
        sdk::LocalRemoteConfig::Shared().SetServerValue(RemoteConfigsFetcher::ConfigKey, c.remote);
        bool done = false;
        sdk::LocalRemoteConfig::Shared().Fetch(0, [&](sdk::FetchStatus) {
            sdk::LocalRemoteConfig::Shared().Activate([&](bool) { done = true; });
        });
        for (int i = 0; i < 30 && !done; ++i) Step();
        ASSERT_TRUE(done);
        testing_support::RemoteConfigProbe::Values().isFinish = true;

        MergeLogCapture log;
        Dependent();
        fetcher->Active();
        fetcher->FetchRemoteConfigs();
        Step(3);
        EXPECT_EQ(fetcher->_localRemoteConfigs->Value(), c.remote);
        EXPECT_EQ(RemoteConfigsFetcher::FinishFetching(), c.applied);
        EXPECT_EQ(fetcher->_greenHeartGenCooldown->Value(), c.cooldown);
        EXPECT_EQ(fetcher->_unlockVeradEvezuLevel->Value(), c.applied ? 12 : 10);
        EXPECT_EQ(log.lines.empty(), c.applied);
    }
}

TEST_F(RemoteConfigsFetchTest, StandaloneFetchAppliesOnTheMainThreadWhatTheServiceAnswered) {
    const std::thread::id main = std::this_thread::get_id();
    auto service = std::make_shared<ThreadedRemoteConfig>(std::map<std::string, std::string>{
        {RemoteConfigsFetcher::ConfigKey,
         R"({"boardsize":[7,9],"capacity_cost":[5,2],"crossbreed_cost":[10,5,50],"regen":90,)"
         R"("gem_convert":[10,5,50],"mission":[[10,1]],"bonus":[1,2,3]})"}});
    sdk::IRemoteConfig::Install(service);
    fetcher->FetchRemoteConfigs();
    Step(5);
    EXPECT_FALSE(RemoteConfigsFetcher::FinishFetching()) << "fetched before Active";
    fetcher->Active();
    for (int i = 0; i < 600 && !RemoteConfigsFetcher::FinishFetching(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(RemoteConfigsFetcher::FinishFetching());
    EXPECT_EQ(fetcher->_greenHeartGenCooldown->Value(), 90);
    EXPECT_EQ(appliedOn, main);
    ASSERT_EQ(service->answeredOn.size(), 2u);  // the fetch and the activation
    EXPECT_NE(service->answeredOn[0], main);
    sdk::IRemoteConfig::Install(nullptr);
}

TEST_F(RemoteConfigsFetchTest, StandaloneFetchOfAnEmptyValueFailsWithoutTheBuiltInText) {
    MergeLogCapture log;
    auto service = std::make_shared<ThreadedRemoteConfig>(std::map<std::string, std::string>{});
    sdk::IRemoteConfig::Install(service);
    fetcher->Active();
    fetcher->FetchRemoteConfigs();
    for (int i = 0; i < 200 && service->answeredOn.size() < 2; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step(3);
    EXPECT_FALSE(RemoteConfigsFetcher::FinishFetching());
    EXPECT_EQ(fetcher->_greenHeartGenCooldown->Value(), 0);
    EXPECT_EQ(log.lines.size(), 1u);
    sdk::IRemoteConfig::Install(nullptr);
}

TEST_F(RemoteConfigsFetchTest, TheTuningReachesTheBoardTheAlbumAndTheFinishedFlag) {
    const std::string head =
        R"({"boardsize":[7,9],"capacity_cost":[5,2],"crossbreed_cost":[10,5,50],)"
        R"("gem_convert":[10,5,50],"bonus":[1,2,3])";
    struct Case {
        const char* what;
        std::string tail;
        bool finished;
        int blockers, albumInitial;
    } const cases[] = {
        {"blocker missing", R"(,"mission":[[1,2]]})", true, 50, 2},
        {"album slot costs present", R"(,"mission":[[1,2]],"album_slot_cost":[40,15]})", true, 50,
         5},
        {"blocker given", R"(,"mission":[[1,2]],"blocker":9})", true, 9, 2},
        {"mission missing", "}", false, 50, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();  // the finished flag lasts for the run
        MakeFetcher();
        fetcher->_boardDescriptionList = std::make_shared<MergeGame::Board::BoardDescriptionList>();
        fetcher->_boardDescriptionList->_boards.resize(2);
        fetcher->_flowerCollection = std::make_shared<MergeGame::FlowerCollection>();
        fetcher->_flowerCollection->SetInitialSlot(2);
        EXPECT_EQ(fetcher->ParseJsonConfig(head + c.tail), c.finished);
        EXPECT_EQ(RemoteConfigsFetcher::FinishFetching(), c.finished);
        const auto& level2 = fetcher->_boardDescriptionList->_boards[1];
        EXPECT_EQ(level2.size.x, 7);
        EXPECT_EQ(level2.size.y, 9);
        EXPECT_EQ(level2.configBlockerCount, c.blockers);
        EXPECT_EQ(fetcher->_flowerCollection->InitialCapacity(), c.albumInitial);
    }
}

TEST_F(RemoteConfigsFetchTest, AMemberOfTheWrongTypeReadsAsMissing) {
    struct Case {
        const char* what;
        const char* json;
        bool hasBoardSize;
        int blocker, regen;
        bool hasMission;
    } const cases[] = {
        {"all present", R"({"boardsize":[7,9],"blocker":3,"regen":5,"mission":[[1,2]]})", true, 3,
         5, true},
        {"texts for numbers", R"({"boardsize":"7,9","blocker":"3","regen":5.5})", false, 50, 0,
         false},
        {"beyond 32 bits", R"({"blocker":2147483648,"mission":[[1,4294967296]]})", false, 50, 0,
         false},
        // Read as a signed 64-bit number this one would be -1.
        {"an unsigned number beyond 63 bits",
         R"({"blocker":18446744073709551615,"boardsize":[18446744073709551615,9]})", false, 50, 0,
         false},
        {"a mission entry not an array", R"({"mission":[[1,2],3]})", false, 50, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto d = RemoteConfigsData::Read(c.json);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->boardsize.has_value(), c.hasBoardSize);
        EXPECT_EQ(d->blocker, c.blocker);
        EXPECT_EQ(d->regen, c.regen);
        EXPECT_EQ(d->mission.has_value(), c.hasMission);
    }
    EXPECT_FALSE(RemoteConfigsData::Read("[1,2]").has_value());
    EXPECT_FALSE(RemoteConfigsData::Read("").has_value());
}

}  // namespace
