#pragma once
// What the tests of the events' screens share: a host that writes down what it is asked, an
// event with one collectible of its own, and a fixture whose assets folder holds a small reward
// kind list and sound list, with the icons registered in code.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/web/Network.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/framework/GameEventManager.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/LoopbackCertificate.h"
#include "support/level/PlainGameEvent.h"

namespace events_ui {

class KitHost : public IGameEventManager {
public:
    struct Grant {
        GameEventRewards rewards;
        QVXGameEvent::GameEvent* from;
        double at;  // real seconds since start
    };
    std::vector<std::string> tracked;
    std::vector<Grant> granted;
    int32_t GetCurrentLevel() override { return 7; }
    void TrackEvent(const std::string& name, const nlohmann::json* p) override {
        tracked.push_back(name + (p ? p->dump() : ""));
    }
    void OnGetRewards(const GameEventRewards& r, QVXGameEvent::GameEvent* from) override {
        granted.push_back({r, from, engine::Time::realtimeSinceStartup()});
    }
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string&) override {}
    void HideLoadingPanel() override {}
};

// An event whose own collectible is "Pearl".
class KitEvent : public testing_support::PlainGameEvent {
public:
    engine::Sprite pearl{"pearl", "Icons/pearl", 64, 64};
    int pearls = 0;
    int hidden = 0;
    const engine::Sprite* GetInternalItemSprite(const std::string& id) override {
        return id == "Pearl" ? &pearl : nullptr;
    }
    void IncreaseInternalItem(const std::string& id, int32_t amount) override {
        if (id == "Pearl") pearls += amount;
    }
    void OnHide() override { ++hidden; }
};

// Kinds in this order: C "+", H "x", ETime "+", Gold "", NoIcon (no sprite) and ETime2
// (whose sprite double-collect lines name).
// The lowest and highest world y of a rectangle, turned or not.
inline std::pair<float, float> WorldYSpan(const engine::RectTransform& rt) {
    engine::Vec3 c[4];
    rt.GetWorldCorners(c);
    float lo = c[0].y, hi = c[0].y;
    for (const auto& v : c) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    return {lo, hi};
}

inline constexpr const char* kKinds = R"({"DynamicRewards": [
    {"RewardName": "C", "Sprite": "Icons/coin", "RewardPrefix": "+"},
    {"RewardName": "H", "Sprite": "Icons/hint", "RewardPrefix": "x"},
    {"RewardName": "ETime", "Sprite": "Icons/clock", "RewardPrefix": "+"},
    {"RewardName": "Gold", "Sprite": "Icons/gold", "RewardPrefix": ""},
    {"RewardName": "NoIcon", "RewardPrefix": "+"},
    {"RewardName": "ETime2", "Sprite": "Icons/doubleclock", "RewardPrefix": "+"}]})";

// The three time servers on loopback over https, all answering one date; the network-time
// manager is pointed at them. Serving stops with the object.
class LoopbackTimeServers {
public:
    explicit LoopbackTimeServers(std::string date) {
        server.set_keep_alive_max_count(1);  // a stop need not wait out an idle connection
        engine::Network::SetCannedAnswers(std::nullopt);  // these are real servers
        engine::Network::SetTrustedCertificates(certificate.Pem());
        const int port = server.bind_to_any_port("127.0.0.1");
        server.Get(".*", [date](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", date);
        });
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string base = "https://127.0.0.1:" + std::to_string(port);
        engine::PlayerPrefs::SetString(
            TimeServer::TimeServerManager::kUrlsSetting,
            "[\"" + base + "/g\",\"" + base + "/m\",\"" + base + "/a\"]");
    }
    ~LoopbackTimeServers() {
        server.stop();
        thread.join();
        engine::Network::SetTrustedCertificates("");
    }

private:
    testing_support::LoopbackCertificate certificate;
    httplib::SSLServer server{certificate.certificate, certificate.key};
    std::thread thread;
};

class EventUiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto root = dataFolder / "assets";
        WriteAsset(root / "GameEvent/Configs/GameEventRewardTypeList.json", kKinds);
        WriteAsset(root / "GameEvent/Configs/GameEventGeneralConfig.json",
                   R"({"AutoDestroyAudioObject": true})");
        WriteAsset(root / "GameEvent/Configs/GameEventAssetData.json",
                   R"({"GameEventAudioList": {"GameEventAudioItems": [
                       {"AudioName": "FloatingReward_GetItem", "RealName": "pop", "Volumn": 0.5},
                       {"AudioName": "ClaimAllReward_GetItem", "RealName": "fanfare"},
                       {"AudioName": "Loop", "RealName": "hum"}]}})");
        engine::Resources::SetRoot(root);
        for (const char* name : {"coin", "hint", "clock", "gold", "doubleclock"})
            engine::Resources::RegisterSprite(std::string("Icons/") + name,
                                              {name, std::string("Icons/") + name, 64, 64});
        host = std::make_shared<KitHost>();
        GameEventManager::SetDelegate(host);
    }
    static void WriteAsset(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(engine::Files::WriteTextAtomic(path, text));
    }
    // Network time from the loopback servers, then the event list and one record published
    // and activated in the local remote configuration.
    void StartNetworkTimeAndPublish(const std::string& eventList, const std::string& key,
                                    const std::string& record) {
        TimeServer::TimeServerManager::CreateOneIfNeeded();
        for (int i = 0; i < 600 && !TimeServer::TimeServerManager::CheckInitialized(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(TimeServer::TimeServerManager::CheckInitialized());
        auto& remote = sdk::LocalRemoteConfig::Shared();
        remote.SetServerValue("GameEvent", eventList);
        remote.SetServerValue(key, record);
        bool fetched = false, activated = false;
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) Step();
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) Step();
    }
    // A manager with the kit event listed.
    KitEvent* MakeEvent() {
        auto* m = engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
        auto* e = engine::GameObject::Create("Kit")->AddComponent<KitEvent>();
        m->AddEvent(e);
        return e;
    }
    std::shared_ptr<KitHost> host;
};

}  // namespace events_ui
