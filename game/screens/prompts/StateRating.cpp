#include "game/screens/prompts/StateRating.h"

#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/prompts/RatingCotroller.h"

void StateRating::OnRateClicked() {
    RatingCotroller::Rate();
    RatingCotroller::GoToNextLevel();
}

void StateRating::OnCloseClicked() { RatingCotroller::GoToNextLevel(); }

StateRating* StateRating::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateRating>("Rating", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {860, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = UiLayout::Title(panel, {0, 430}, "Enjoying the game?",
                                         [popup] { popup->OnCloseClicked(); });
    UiLayout::Picture(panel, "Stars", "Sprites/UI/star", {0, 120}, {200, 200});
    UiLayout::Label(panel, "Message", "Tell us with a rating!", {0, -80}, {760, 100}, 52);
    UiLayout::Button(panel, "ButtonRate", "Rate", {0, -280}, {460, 140},
                     [popup] { popup->OnRateClicked(); });
    return popup;
}
