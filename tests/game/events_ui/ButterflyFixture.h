#pragma once
// The butterfly challenge as the game places it: network time from loopback sources, the remote
// record from the local remote configuration, the event and its templates as the game scene
// registers them, the counter on a level panel, the result on a level-end row and the button's
// slot on a home panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/ui/ButterflyChallengeTemplates.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace butterfly_test {

using QVXGameEvent::ButterflyChallenge::ButterflyChallengeTemplates;
using QVXGameEvent::DynamicReward::GameEventClaimAllReward;
using TimeServer::TimeServerManager;
using Counter = ButterflyChallengeGameplayIcon;
using CollectResult = QVXGameEvent::ChallengeCollectResult<1, ButterflyChallengeGameEvent>;

// Seven-day seasons from 2026-12-01; the kit's host plays level 8.
inline std::string Record(int startLevel, const std::vector<int>& missions = {5}) {
    std::string checkpoints;
    for (size_t i = 0; i < missions.size(); ++i)
        checkpoints += (i ? "," : "") + std::string(R"({"name":)") + std::to_string(i + 1) +
                       R"(,"mission":)" + std::to_string(missions[i]) +
                       R"(,"rewardsInPack":[{"amount":50,"type":"C"}]})";
    return R"({"enable":true,"startDate":"2026-12-01","endDate":"","loop":{"type":"day","value":7,"delay":1},)"
           R"("Objects":[1],"NextAppear":2,"StartLevel":)" +
           std::to_string(startLevel) + R"(,"Checkpoints":[)" + checkpoints + "]}";
}

class ButterflyChallengeFixture : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        servers.emplace("Wed, 02 Dec 2026 10:00:00 GMT");
        WriteAsset(dataFolder / "assets/GameEvent/ButterflyChallenge/Configs/ConfigData.json",
                   R"({"minObjectsSpawnPerLevel": 2, "maxObjectsSpawnPerLevel": 2,)"
                   R"( "autoShowForNewInstallOnly": true,)"
                   R"( "doubleCollectInfo": {"abbreviatedName": "DC"}})");
    }
    void TearDown() override {
        servers.reset();
        EventUiFixture::TearDown();
    }
    // Network time ready, the record published, the event placed, the first home visit made and
    // a level started; the counter and the result are placed as the screens place them.
    void Build(int startLevel = 1, const std::vector<int>& missions = {5}) {
        StartNetworkTimeAndPublish(R"({"events":[{"key":"BC","type":"butterflychallenge"}]})", "BC",
                                   Record(startLevel, missions));
        if (HasFatalFailure()) return;
        // The claim-all panel carries the reward kinds the record is checked against.
        GameEventPopupManager::Create(nullptr, 40);
        GameEventClaimAllReward::Create(nullptr, 50);
        QVXGameEvent::DynamicReward::GameEventFloatingReward::Create(nullptr, 60);
        auto* canvas = engine::GameObject::CreateUI("Level");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        slot = engine::GameObject::CreateUI("ButterflyChallengeButton", &canvas->transform());
        slot->rectTransform()->SetSizeDelta({160, 160});
        slot->SetActive(false);
        event = ButterflyChallengeTemplates::AddToScene(canvas->transform(), slot);
        counter = ButterflyChallengeTemplates::AddGameplayIcon(*canvas->rectTransform());
        auto* row = engine::GameObject::CreateUI("Result", &canvas->transform());
        row->AddComponent<engine::ui::LayoutElement>();
        result = row->AddComponent<CollectResult>();
        ASSERT_TRUE(GameEventManager::FetchConfig());
        Step();
        GameEventManager::I()->OnEnterHome(0);
        ASSERT_TRUE(event->IsEnable());
        GameEventManager::I()->OnPlayGame();
    }
    // What the butterfly logic sends when it collects a butterfly.
    static void Collect() {
        nlohmann::json message{{"delayBeforeAnim", 2.0f}};
        GameEventManager::I()->SendMessage(GameEventFunction::ButterflyChallenge::OnMatch, message);
    }
    Counter::GameplayIcon& Visual() { return *counter->Visual(); }

    std::optional<events_ui::LoopbackTimeServers> servers;
    ButterflyChallengeGameEvent* event = nullptr;
    engine::GameObject* slot = nullptr;
    Counter* counter = nullptr;
    CollectResult* result = nullptr;
};

}  // namespace butterfly_test
