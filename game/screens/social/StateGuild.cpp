#include "game/screens/social/StateGuild.h"

#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/social/screens/SocialGuildLayer.h"
#include "game/social/screens/SocialGuildManager.h"

void StateGuild::OnEnter(bool /*isAnim*/) {
    GameState::OnEnter(false);
    SocialGuildManager::ShowGuild();
}

void StateGuild::OnExit(bool /*isAnim*/) {
    GameState::OnExit(false);
    SocialGuildManager::HideGuild();
}

void StateGuild::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StateGuild* StateGuild::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateGuild>("StateGuild", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, -40}, {940, 1300}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 580}, "Team", [popup] { popup->OnCloseClick(); });
    engine::GameObject* board = L::Panel(panel, "Team", {0, -40}, {900, 1300});
    SocialGuildLayer::Build(board->transform(), {0, -150}, {860, 1100});
    return popup;
}
