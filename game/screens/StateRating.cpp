#include "game/screens/StateRating.h"

#include "game/core/GameStateTitleDetail.h"
#include "game/core/StateManager.h"
#include "game/screens/LevelEndLayout.h"
#include "game/screens/RatingCotroller.h"

void StateRating::OnRateClicked() {
    RatingCotroller::Rate();
    RatingCotroller::GoToNextLevel();
}

void StateRating::OnCloseClicked() { RatingCotroller::GoToNextLevel(); }

StateRating* StateRating::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateRating>("Rating", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    LevelEndLayout::Panel(panel, "Board", {0, 0}, {860, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = LevelEndLayout::Title(panel, {0, 430}, "Enjoying the game?",
                                               [popup] { popup->OnCloseClicked(); });
    LevelEndLayout::Picture(panel, "Stars", "Sprites/UI/star", {0, 120}, {200, 200});
    LevelEndLayout::Label(panel, "Message", "Tell us with a rating!", {0, -80}, {760, 100}, 52);
    LevelEndLayout::Button(panel, "ButtonRate", "Rate", {0, -280}, {460, 140},
                           [popup] { popup->OnRateClicked(); });
    return popup;
}
