#include "game/screens/level_end/StateClearHelperMain.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/NewPackController.h"
#include "game/screens/level_end/LevelEndLayout.h"

void StateClearHelperMain::Wire(const Parts& parts, const MainParts& mainParts) {
    StateClearHelper::Wire(parts);
    HasPackToUnlockPart = mainParts.hasPackToUnlockPart;
    NoPackToUnlockPart = mainParts.noPackToUnlockPart;
    buttonHome = mainParts.buttonHome;
    panelImage = mainParts.panelImage;
    textDescription = mainParts.textDescription;
}

bool StateClearHelperMain::RewardWaitsAtHome() {
    if (GameData::GetStarChestProgress() == 1000) return true;
    if (GameData::GetCurrentLevel() + 1 >= 5 * GameData::GetLevelChestRewardNext()) return true;
    GameEventManager* events = GameEventManager::I();
    return events && events->NeedToBackHome();
}

void StateClearHelperMain::OnShow() {
    StateClearHelper::OnShow();
    const bool homeOnly = GameData::GetCurrentLevel() + 1 > 2 && RewardWaitsAtHome();
    if (ButtonNext) ButtonNext->gameObject().SetActive(!homeOnly);
    if (panelImage)
        panelImage->SetSizeDelta(
            {panelImage->sizeDelta.x, homeOnly ? kPanelHeightWithHome : kPanelHeight});
    if (buttonHome) buttonHome->gameObject().SetActive(homeOnly);
    if (RewardReady) RewardReady->SetActive(homeOnly);

    const bool remaining = NewPackController::HasObjectToUnlock();
    if (remaining) {
        SetInput(false);
        IncreaseProgressAnimation();
    }
    if (HasPackToUnlockPart) HasPackToUnlockPart->SetActive(remaining);
    if (NoPackToUnlockPart) NoPackToUnlockPart->SetActive(!remaining);
}

void StateClearHelperMain::IncreaseProgressAnimation() {
    const int p = NewPackController::GetLevelProgressUnlockPack();
    const int n = NewPackController::LevelsToUnlockNewObject();
    if (p < 1 || n <= 0) {
        SetInput(true);
        if (_progressImage) _progressImage->SetFillAmount(0);
        if (_progressText) _progressText->text = "0%";
        if (textDescription) textDescription->text = "Let's begin your progress!";
        return;
    }
    const float from = static_cast<float>(p - 1) / static_cast<float>(n);
    const float to = static_cast<float>(p) / static_cast<float>(n);
    if (textDescription) textDescription->text = LevelEndLayout::UnlockDescription(p, n);
    if (_progressText)
        _progressText->text =
            std::to_string(LevelEndLayout::NearestPercent(static_cast<double>(p - 1) / n)) + "%";
    if (_progressImage) _progressImage->SetFillAmount(from);

    AnimateProgress(
        from, to, [](float v) { return std::to_string(LevelEndLayout::NearestPercent(v)) + "%"; },
        [this] { SetInput(true); });
}
