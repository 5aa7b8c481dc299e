#include "game/shop/StateStarChest.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/UiLayout.h"

namespace {
constexpr int kStarChestTarget = 1000;
}  // namespace

void StateStarChest::OnEnter(bool isAnim) {
    const int progress = GameData::GetStarChestProgress();
    if (progressText)
        progressText->text = std::to_string(progress) + "/" + std::to_string(kStarChestTarget);
    if (progressBar) progressBar->SetFillAmount(static_cast<float>(progress) / kStarChestTarget);
    GameState::OnEnter(isAnim);
}

StateStarChest* StateStarChest::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = Build<StateStarChest>("StateStarChest", "STAR CHEST", "Sprites/UI/star_chest",
                                        parent, sortingOrder);
    UiLayout::Label(popup->moveablePanel->transform(), "StarText", "Collect stars to open!",
                    {0, -220}, {800, 70}, 44);
    return popup;
}
