#include "game/screens/level_end/StateFail.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level_end/LevelEndLayout.h"

namespace {
void GoHome() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    engine::Tweens::DelayedCall(0, [] {
        if (StateManager* states = StateManager::I()) states->LoadState("Home", true);
        if (GameManager* runner = GameManager::Existing()) runner->OnGobackHome();
    }).Clock(engine::TweenClock::Real);
    TqLevelEndTracker::LogEvent();
}
}  // namespace

void StateFail::OnEnter(bool isAnim) {
    GameEventManager::I()->OnLevelFail();
    AudioSystem::playEffect("Fail", 0.7f);
    if (titleDetail)
        titleDetail->UpdateTitle("LEVEL " + std::to_string(GameData::GetCurrentLevel() + 1));
    InitUnlockTileProgress();
    GameState::OnEnter(isAnim);
}

void StateFail::InitUnlockTileProgress() {
    const bool remaining = NewPackController::HasObjectToUnlock();
    if (hasPackToUnlockPart) hasPackToUnlockPart->SetActive(remaining);
    if (noPackToUnlockPart) noPackToUnlockPart->SetActive(!remaining);
    if (!remaining) return;
    const int progress = NewPackController::GetLevelProgressUnlockPack();
    const int needed = NewPackController::LevelsToUnlockNewObject();
    const double ratio = progress < 1 ? 0.0 : static_cast<double>(progress) / needed;
    if (progressImage) progressImage->SetFillAmount(static_cast<float>(ratio));
    if (progressText)
        progressText->text = std::to_string(LevelEndLayout::NearestPercent(ratio)) + "%";
    if (descriptionText)
        descriptionText->text = LevelEndLayout::UnlockDescription(progress, needed);
}

void StateFail::OnRestartClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    StateBoosterSelection::Play_Placement = "replay";
    StateBoosterSelection::_itemIDSinkPlacement = StateBoosterSelection::kTryAgainSink;
    StateBoosterSelection::ItemIDSourcePlacement = StateBoosterSelection::kTryAgainSource;
    GameManager* runner = GameManager::Existing();
    if (runner) runner->IncreaseStartIndex();
    TrackingManager::TrackEvent("Fail_Restart");
    TqLevelEndTracker::LogEvent();
    if (GameData::GetCurrentLevel() + 1 <
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        if (runner) runner->StartNewGameWithoutPreBoosterPopup();
    } else if (StateManager* states = StateManager::I()) {
        states->LoadPopup("StateBoosterSelect");
    }
}

void StateFail::OnHomeClicked() {
    StateManager* states = StateManager::I();
    const bool level = states && states->EnoughLevelToShowInterGeneral();
    const bool coolDown = states && states->EnoughCDTimeToShowInterGeneral();
    AdCheckMap map{{"enough_level_to_show_inter", level}, {"enough_cool_down_general", coolDown}};
    if (level && coolDown) {
        AdsManager::ShowInterstitial([](bool) { GoHome(); }, "LoseHome", false, map);
        return;
    }
    AdsManager::TrackAdCheck(map, AdsType::Interstitial, "LoseHome");
    GoHome();
}

StateFail* StateFail::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateFail>("Fail", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();

    L::Panel(panel, "Background", {0, 0}, {900, 1000}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 520}, "");
    L::Picture(panel, "BrokenHeart", "Sprites/UI/fail", {0, 220}, {320, 320});

    popup->hasPackToUnlockPart = L::Panel(panel, "HasPackToUnlockPart", {0, -60}, {800, 200});
    engine::Transform& progress = popup->hasPackToUnlockPart->transform();
    popup->progressImage = L::Bar(progress, "ProgressImage", {0, 30}, {640, 60});
    popup->progressText = L::Label(progress, "ProgressText", "0%", {0, 30}, {200, 60}, 40);
    popup->descriptionText = L::Label(progress, "DescriptionText", "", {0, -50}, {780, 70}, 38);
    popup->noPackToUnlockPart = L::Panel(panel, "NoPackToUnlockPart", {0, -60}, {800, 200});
    L::Label(popup->noPackToUnlockPart->transform(), "Message", "You have unlocked every tile!",
             {0, 0}, {780, 80});
    popup->noPackToUnlockPart->SetActive(false);

    L::Button(panel, "Retry", "Retry", {0, -240}, {500, 140},
              [popup] { popup->OnRestartClicked(); });
    L::Button(panel, "Home", "Home", {0, -390}, {400, 110}, [popup] { popup->OnHomeClicked(); });
    return popup;
}
