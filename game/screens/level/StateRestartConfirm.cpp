#include "game/screens/level/StateRestartConfirm.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEvent.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StatePause.h"
#include "game/screens/level_end/LevelEndLayout.h"

using engine::Log;

namespace {

void Show(engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

}  // namespace

void StateRestartConfirm::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    Show(Step1Panel, false);
    Show(Step2Panel, false);
    _step = 1;
    UpdateStep();
}

void StateRestartConfirm::OnExit(bool isAnim) {
    for (auto& node : ListGameEventNodes)
        if (node) node->OnHide();
    GameState::OnExit(isAnim);
}

void StateRestartConfirm::UpdateStep() {
    if (_step <= 1) {
        const int stars = StateGame::StarCount();
        bool atStake = stars > 0;
        // Every node is asked, so each shows its own result.
        for (auto& node : ListGameEventNodes)
            if (node && node->OnShow()) atStake = true;
        if (SadStarQuantity) {
            // Appended rather than "x" + text: g++ 12 warns falsely about the operator+ form.
            std::string quantity = "x";
            quantity += std::to_string(stars);
            SadStarQuantity->text = quantity;
        }
        if (StarLayoutElement) {
            StarLayoutElement->ignoreLayout = stars < 1;
            StarLayoutElement->gameObject().SetActive(stars >= 1);
        }
        if (atStake) {
            AudioSystem::playEffect("GameOver", 1);
            Show(Step1Panel, true);
            return;
        }
        _step = 2;
    }
    if (_step == 2) {
        Show(Step1Panel, false);
        GameManager* runner = GameManager::Existing();
        if (runner && runner->IsMainGameModeController() &&
            BurstStatePanel::CurrentBurstPoint() > 0) {
            AudioSystem::playEffect("GameOver", 1);
            Show(Step2Panel, true);
            if (Step2Panel_BurstLose) Step2Panel_BurstLose->OnEnter();
            return;
        }
        _step = 3;
    }
    if (Step2Panel && Step2Panel->activeSelf()) {
        if (Step2Panel_BurstLose) Step2Panel_BurstLose->OnExit();
        Show(Step2Panel, false);
    }
    StatePause::PerformRestart();
}

void StateRestartConfirm::OnRestartClick() {
    ++_step;
    UpdateStep();
}

void StateRestartConfirm::OnCancelClicked() { StatePause::ResumeLevel(); }

StateRestartConfirm* StateRestartConfirm::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateRestartConfirm>("RestartConfirm", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 1000}, "Sprites/UI/popup_back");
    UiLayout::Label(panel, "Title", "RESTART?", {0, 400}, {700, 120}, 72);

    popup->Step1Panel = UiLayout::Panel(panel, "Step1Panel", {0, 80}, {800, 420});
    auto& step1 = popup->Step1Panel->transform();
    UiLayout::Label(step1, "Message", "You will lose what you earned in this level!", {0, 140},
                    {760, 120}, 40);
    // The stars and the events' results share one centred row.
    engine::GameObject* lossRow = UiLayout::Panel(step1, "LossRow", {0, -40}, {760, 140});
    engine::GameObject* starLine =
        UiLayout::Panel(lossRow->transform(), "StarLine", {0, 0}, {300, 140});
    popup->StarLayoutElement = starLine->AddComponent<engine::ui::LayoutElement>();
    popup->StarLayoutElement->preferredWidth = 300;
    popup->StarLayoutElement->preferredHeight = 140;
    UiLayout::Picture(starLine->transform(), "SadStar", "Sprites/UI/star", {-80, 0}, {120, 120});
    popup->SadStarQuantity =
        UiLayout::Label(starLine->transform(), "SadStarQuantity", "x0", {80, 0}, {180, 100}, 56);
    LevelEndLayout::AddGameEventResults(*lossRow, popup->ListGameEventNodes);

    popup->Step2Panel = UiLayout::Panel(panel, "Step2Panel", {0, 80}, {800, 420});
    UiLayout::Label(popup->Step2Panel->transform(), "Message", "You will lose your basket streak!",
                    {0, 140}, {760, 120}, 40);
    popup->Step2Panel_BurstLose =
        BurstLoseStreakPanel::Create(popup->Step2Panel->transform(), {0, -40});
    popup->Step1Panel->SetActive(false);
    popup->Step2Panel->SetActive(false);

    UiLayout::Button(panel, "ButtonRestart", "Restart", {0, -210}, {500, 140},
                     [popup] { popup->OnRestartClick(); });
    UiLayout::Button(panel, "ButtonCancel", "Cancel", {0, -370}, {500, 140},
                     [popup] { popup->OnCancelClicked(); });
    return popup;
}
