#pragma once
// The home screen's pass as the pass tests build it: a host, a published season and the event
// with its button and bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassGameEventDelegates.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace pass_test {

// The host game as the events see it: a level, and what it was asked to track and show.
class Host : public IGameEventManager {
public:
    int level = 10;
    std::vector<std::string> tracked;
    std::vector<std::string> panel;
    int32_t GetCurrentLevel() override { return level; }
    void TrackEvent(const std::string& name, const nlohmann::json* p) override {
        tracked.push_back(name + (p && !p->empty() ? p->dump() : ""));
    }
    void OnGetRewards(const GameEventRewards&, QVXGameEvent::GameEvent*) override {}
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string& message) override { panel.push_back(message); }
    void HideLoadingPanel() override { panel.push_back("hidden"); }
};

// The fixture's clock reads 2027-01-01 09:00.
const std::string kRunning =
    R"("enable":true,"startDate":"2026-12-30","loop":{"type":"day","value":7,"delay":0})";
// Season 1 ended at midnight; the pause lasts the whole first of January.
const std::string kPaused =
    R"("enable":true,"startDate":"2026-12-31","loop":{"type":"day","value":1,"delay":1})";

inline std::string Point(const std::string& mission, const std::string& free,
                         const std::string& vip) {
    std::string text =
        R"({"checkpoint":{"missions":[")" + mission + R"("],"free":[")" + free + "\"]";
    if (!vip.empty()) text += R"(,"vip":[")" + vip + "\"]";
    return text + "}}";
}

// Checkpoint 0 needs no level (done at once), then two checkpoints of one and two levels.
const std::string kTrack = R"("checkpoints":[)" + Point("L,0", "C,50", "H,1") + "," +
                           Point("L,1", "C,10", "H,1") + "," + Point("L,2", "C,20", "H,1") + "]";

inline std::string Entry(const std::string& schedule, const std::string& track = kTrack,
                         int level = 5) {
    return "{" + schedule + ",\"levelRequired\":" + std::to_string(level) + ",\"themes\":[0]," +
           track + "}";
}

class MissionPassEventTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<Host> host = std::make_shared<Host>();
    GameEventManager* hub = nullptr;
    MissionPassGameEvent* pass = nullptr;
    MissionPassButton* button = nullptr;
    MissionPassDelegates* popupDelegates = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        GameEventManager::SetDelegate(host);
    }
    void TearDown() override {
        engine::Network::SetOffline(false);
        EngineFixture::TearDown();
    }

    void Publish(const std::string& entry) {
        auto& remote = sdk::LocalRemoteConfig::Shared();
        remote.SetServerValue("GameEvent", R"({"events":[{"key":"MP_A","type":"missionpass"}]})");
        remote.SetServerValue("MP_A", entry);
        bool fetched = false, activated = false;
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) Step();
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) Step();
    }

    // The home screen's pass: its button, the event on its own object, and the bindings.
    void Build(const std::string& entry) {
        Publish(entry);
        hub = engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
        engine::GameObject* buttonObject = engine::GameObject::CreateUI("ButtonMissionPass");
        buttonObject->AddComponent<engine::ui::Button>();
        button = buttonObject->AddComponent<MissionPassButton>();
        buttonObject->SetActive(false);
        engine::GameObject* eventObject = engine::GameObject::CreateUI("MissionPassGameEvent");
        pass = eventObject->AddComponent<MissionPassGameEvent>();
        pass->missionPassButton = button;
        eventObject->AddComponent<MissionPassGameEventDelegates>();
        popupDelegates = eventObject->AddComponent<MissionPassDelegates>();
        ASSERT_TRUE(GameEventManager::FetchConfig());
        Step();
    }
    void EnterHome(int count = 1) { hub->OnEnterHome(count); }

    MissionPassUserProgress* Record() { return MissionPassGameEventDataManager::UserProgress(); }
    std::string ButtonText() {
        MissionPassButtonReplaceable* part = button->Replaceable();
        return part && part->TextTimeLeft() ? part->TextTimeLeft()->text : "<no text>";
    }
    int Count(const std::string& fragment) {
        return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(), [&](auto& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
    const std::string& Store() { return GameEventConstant::MISSION_PASS->Id; }
    std::string RecordKey() { return pass->ConfigData().PrefsKeyUserProgress; }
};

}  // namespace pass_test
