#include "game/merge/shell/YorlanShowHideUI.h"

#include "game/analytics/TrackingHelper.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"

void YorlanShowHideUI::OnEnable() {
    _uis.clear();
    _keepUiIds.clear();
    if (engine::Transform* container = _uiContainer.get())
        for (int i = 0; i < container->childCount(); ++i) _uis.emplace_back(container->GetChild(i));
    for (const auto& kept : _keepUis)
        if (kept) _keepUiIds.insert(kept->GetInstanceID());
}

void YorlanShowHideUI::ActiveYorlanUi(bool active) {
    for (const auto& ui : _uis) {
        if (!ui) continue;
        engine::GameObject& go = ui->gameObject();
        if (_keepUiIds.count(go.GetInstanceID())) continue;
        go.SetActive(active);
    }
    if (mainGameCamera) mainGameCamera->SetEnabled(active);
    if (!active) {
        TrackingHelper::GameScreenId = InGameScreenId::MainGameplay;
        TrackingHelper::CurrentGameMode = GameMode::VeradEvezu;
        return;
    }
    const StateManager* states = StateManager::IsInstanceValid() ? StateManager::I() : nullptr;
    if (states && states->CurrentStateName() == "Home")
        TrackingHelper::GameScreenId = InGameScreenId::HomeScreen;
}

void YorlanShowHideUI::PlayTransition() {
    StateHomeTransition* transition = _transition.get();
    if (!transition) return;
    transition->PlayShowAnimation();
    StartRoutine(RaiseAfter(transition->FadeInDuration + transition->WaittingDuration +
                            transition->FadeOutDuration + kAfterTransition));
}

engine::Routine YorlanShowHideUI::RaiseAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (_onFinishOpenTransition) _onFinishOpenTransition->Raise();
}
