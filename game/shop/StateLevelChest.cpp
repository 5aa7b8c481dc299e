#include "game/shop/StateLevelChest.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/home/StateHome.h"

namespace {
constexpr int kLevelsPerChest = 5;
}  // namespace

void ChestInfoPopup::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

void ChestInfoPopup::OnContinueClick() {
    StateManager* states = StateManager::I();
    if (!states) return;
    states->ExitPopUp();
    if (StateHome* home = states->StateHome.get()) home->OnPlayClicked();
}

void ChestInfoPopup::Dress(ChestInfoPopup* popup, const char* title, const char* chestSprite) {
    using L = UiLayout;
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {900, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 360}, title, [popup] { popup->OnCloseClick(); });
    L::Picture(panel, "ImageChest", chestSprite, {0, 110}, {300, 300});
    L::Panel(panel, "ProgressBack", {0, -120}, {620, 70}, "Sprites/UI/progress_back");
    popup->progressBar = L::Bar(panel, "ProgressBar", {0, -120}, {600, 54});
    popup->progressText = L::Label(panel, "ProgressText", "", {0, -120}, {600, 60}, 40);
    L::Button(panel, "ButtonContinue", "Play", {0, -340}, {420, 130},
              [popup] { popup->OnContinueClick(); });
}

void StateLevelChest::OnEnter(bool isAnim) {
    const int stored = GameData::GetCurrentLevel();
    const int target = kLevelsPerChest * GameData::GetLevelChestRewardNext();
    if (levelText)
        levelText->text =
            "Reach <color=#CB3204>level " + std::to_string(target) + "</color> to open!";
    if (progressText)
        progressText->text = std::to_string(stored + 1) + "/" + std::to_string(target);
    if (progressBar)
        progressBar->SetFillAmount(static_cast<float>(stored - target + 6) / kLevelsPerChest);
    GameState::OnEnter(isAnim);
}

StateLevelChest* StateLevelChest::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = Build<StateLevelChest>("StateLevelChest", "LEVEL CHEST", "Sprites/UI/chest",
                                         parent, sortingOrder);
    popup->levelText = UiLayout::Label(popup->moveablePanel->transform(), "LevelText", "",
                                       {0, -220}, {800, 70}, 44);
    return popup;
}
