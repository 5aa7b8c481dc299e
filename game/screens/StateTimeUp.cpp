#include "game/screens/StateTimeUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameData.h"
#include "game/core/StateManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/runner/GameManager.h"

namespace {
struct TimeUpState {
    bool isTimeUp = false;
};
TimeUpState& State() { return engine::PerEngine<TimeUpState>(); }
}  // namespace

bool StateTimeUp::IsTimeUp() { return State().isTimeUp; }
void StateTimeUp::IsTimeUp(bool value) { State().isTimeUp = value; }

void StateTimeUp::HandOverToFail() {
    const std::string reason = IsTimeUp() ? "time_up" : "out_of_boxes";
    GameManager* runner = GameManager::Existing();
    ::GameModeController* mode = runner ? runner->GameModeController.get() : nullptr;
    if (mode) {
        mode->TrackLevelFail(reason);
        mode->TrackLevelEnd(false, reason);
    }
    // Otherwise home's Play would restore the board of a level the player has already lost.
    if (mode)
        mode->ClearSaveGame();
    else
        GameData::ClearSaveGame();
    engine::Log::Info("StateTimeUp - loss panels and the interstitial before Fail not built yet");
    AdCheckMap map{{"use_new_ads_logic", true}};
    if (StateManager* states = StateManager::I()) {
        map["enough_level_to_show_inter"] = states->EnoughLevelToShowInterGeneral();
        map["enough_cool_down_general"] = states->EnoughCDTimeToShowInterGeneral();
        AdsManager::TrackAdCheck(map, AdsType::Interstitial, "GameOver");
        states->ExitPopUp();
        states->LoadPopup("Fail");
    }
    const int failCount = engine::PlayerPrefs::GetInt("FailCount", 0) + 1;
    engine::PlayerPrefs::SetInt("FailCount", failCount);
    if (mode) mode->OnFailedOrRestart();
}

void StateTimeUp::Awake() { instance = this; }

void StateTimeUp::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void StateTimeUp::UpdateCoinText() {
    if (coinText) coinText->text = std::to_string(GameData::GetGem());
}

StateTimeUp* StateTimeUp::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateTimeUp>("TimeUp", parent, sortingOrder);
    auto* label = engine::GameObject::CreateUI("CoinText", &popup->moveablePanel->transform());
    auto* rt = label->rectTransform();
    rt->SetSizeDelta({300, 80});
    rt->SetAnchoredPosition({0, 300});
    popup->coinText = label->AddComponent<engine::ui::Text>();
    popup->coinText->raycastTarget = false;
    return popup;
}
