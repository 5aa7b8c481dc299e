#include "game/screens/prompts/StateForceUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/prompts/ForceUpdateChecker.h"
#include "game/screens/prompts/RatingCotroller.h"

bool StateForceUpdate::CheckNeedToUpdate(std::function<void()> onClosed) {
    return ForceUpdateChecker::CheckNeedToUpdate(std::move(onClosed));
}

void StateForceUpdate::OnEnter(bool isAnim) {
    ForceUpdateChecker::MarkShown();
    const bool optional = ForceUpdateChecker::Option() == 1;
    if (closeButton) {
        closeButton->gameObject().SetActive(optional);
        closeButton->SetInteractable(optional);
    }
    if (updateButton) {
        updateButton->gameObject().SetActive(true);
        updateButton->SetInteractable(true);
    }
    GameState::OnEnter(isAnim);
}

void StateForceUpdate::OnUpdateClicked() {
    engine::Application::OpenURL(RatingCotroller::StorePage());
}

void StateForceUpdate::OnCloseClicked() {
    ForceUpdateChecker::RunCallback();
    if (closeButton) closeButton->SetInteractable(false);
    if (updateButton) updateButton->SetInteractable(false);
    StateManager::I()->ExitPopUp();
}

StateForceUpdate* StateForceUpdate::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateForceUpdate>("StateForceUpdate", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = UiLayout::Title(panel, {0, 430}, "New version");
    UiLayout::Label(panel, "Message", "A new version of the game\nis waiting in the store.",
                    {0, 80}, {760, 200}, 50);
    popup->updateButton = UiLayout::Button(panel, "ButtonUpdate", "Update", {0, -160}, {460, 140},
                                           [popup] { popup->OnUpdateClicked(); });
    popup->closeButton = UiLayout::Button(panel, "ButtonClose", "Later", {0, -330}, {320, 110},
                                          [popup] { popup->OnCloseClicked(); });
    return popup;
}
