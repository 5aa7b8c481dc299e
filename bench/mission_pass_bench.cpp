// Cost of opening the mission pass's main panel on a 31-checkpoint track: the first opening
// builds the panel and its rows; a later one reuses the pooled rows. Compare the two in one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassGameEventDelegates.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace {

// Measures how long the mission pass panel takes to open inside a real engine that is stepped by
// hand at a fixed frame time. Pass sets up the clock, the configuration, the event hub and the
// pass components in its constructor, and Open and Close then drive the panel. Each iteration
// builds a new Pass with the timer paused, times one Open, checks the panel and tears everything
// down. For a later opening, one untimed Open and Close come first.
constexpr float kFrame = 1.0f / 60;

// Stands in for the game behind the event framework: it reports a fixed level and ignores
// tracking, rewards, ads and loading panels. Level 20 lies above the levelRequired of 5 in Entry.
class Host : public IGameEventManager {
public:
    int32_t GetCurrentLevel() override { return 20; }
    void TrackEvent(const std::string&, const nlohmann::json*) override {}
    void OnGetRewards(const GameEventRewards&, QVXGameEvent::GameEvent*) override {}
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string&) override {}
    void HideLoadingPanel() override {}
};

std::string Entry() {
    std::string track = R"("checkpoints":[)";
    for (int i = 0; i < 31; ++i) {
        // A comma goes before each row except the first, which keeps the array valid JSON.
        track += i ? "," : "";
        // Row 0 gets the mission "L,0" and the others "L,1". The free reward grows with the row,
        // from "C,10" at i = 0 to "C,40" at i = 30.
        track += R"({"checkpoint":{"missions":["L,)" + std::to_string(i ? 1 : 0) +
                 R"("],"free":["C,)" + std::to_string(10 + i) + R"("],"vip":["H,1","C,5"]}})";
    }
    track += "]";
    // The bench's clock reads 2027-01-01 09:00, inside the first week.
    return R"({"enable":true,"startDate":"2026-12-30","loop":{"type":"day","value":7,"delay":0},)"
           R"("levelRequired":5,"themes":[0],)" +
           track + "}";
}

// A home screen's pass in a running season, with the popup layer.
struct Pass {
    std::unique_ptr<engine::Engine> engine;
    MissionPassGameEvent* event = nullptr;

    Pass() {
        engine::Log::SetEnabled(false);
        // Files left by an earlier Pass are deleted, and the data folder and the clock are set
        // before the engine is created, so the engine starts with both in place.
        const auto folder = std::filesystem::temp_directory_path() / "tessera_pass_bench";
        std::filesystem::remove_all(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::DeviceClock::SetSource([] {
            return engine::DateTime(2027, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc).Ticks();
        });
        engine = std::make_unique<engine::Engine>();
        engine::PlayerPrefs::DeleteAll();
        GameEventManager::SetDelegate(std::make_shared<Host>());
        auto& remote = sdk::LocalRemoteConfig::Shared();
        remote.SetServerValue("GameEvent", R"({"events":[{"key":"MP_A","type":"missionpass"}]})");
        remote.SetServerValue("MP_A", Entry());
        bool fetched = false, activated = false;
        // The fetch reports through a callback, so frames are stepped until it has fired, for at
        // most 30 frames or half a second. Activation waits in the same way and comes second,
        // since it works on what was fetched.
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) engine->Step(kFrame);
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) engine->Step(kFrame);
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
        GameEventPopupManager::Create(nullptr, 40);
        engine::GameObject* buttonObject = engine::GameObject::CreateUI("ButtonMissionPass");
        buttonObject->AddComponent<engine::ui::Button>();
        auto* button = buttonObject->AddComponent<MissionPassButton>();
        engine::GameObject* eventObject = engine::GameObject::CreateUI("MissionPassGameEvent");
        event = eventObject->AddComponent<MissionPassGameEvent>();
        event->missionPassButton = button;
        eventObject->AddComponent<MissionPassGameEventDelegates>();
        eventObject->AddComponent<MissionPassDelegates>();
        // Asked for only after the configuration is activated and the hub, the button and the
        // event components exist.
        GameEventManager::FetchConfig();
        engine->Step(kFrame);
        hub->OnEnterHome(1);
        engine->Step(kFrame);
    }

    // Shows the event, steps two frames and then looks the popup up in the scene, so a timed
    // opening includes those frames and the search.
    MissionPassPopup* Open() {
        event->Show();
        engine->Step(kFrame);
        engine->Step(kFrame);
        return engine::FindObjectOfType<MissionPassPopup>();
    }
    // Accepts null, in which case it only steps the frames. The 120 frames give the panel two
    // seconds of engine time to finish closing.
    void Close(MissionPassPopup* popup) {
        if (popup) popup->OnCloseClicked();
        for (int i = 0; i < 120; ++i) engine->Step(kFrame);
    }
};

// Argument 0: the first opening (the panel and its 31 rows are made); 1: a later opening.
void BM_MissionPassOpening(benchmark::State& state) {
    const bool again = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        // A new Pass for each iteration keeps argument 0 a true first opening; a shared one would
        // have its rows pooled after the first round.
        auto pass = std::make_unique<Pass>();
        MissionPassPopup* first = nullptr;
        // The first panel's pointer is kept through the close, so the check below can tell a
        // reused panel from a new one.
        if (again) pass->Close(first = pass->Open());
        state.ResumeTiming();
        MissionPassPopup* popup = pass->Open();
        benchmark::DoNotOptimize(popup);
        state.PauseTiming();
        // A later opening is the same panel with the same 31 row objects.
        const bool made = popup && popup->GetCheckPointCount() == 31 &&
                          popup->spawnedTemplates.size() == 31 && (!again || popup == first);
        // Torn down while the timer is paused, and only after the check has read the popup; from
        // here on only the stored result is used.
        pass.reset();
        if (!made) {
            state.SkipWithError("no panel of 31 rows");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MissionPassOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
