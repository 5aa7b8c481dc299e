#include "game/screens/boosters/StateBoosterSelection.h"

#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsType.h"
#include "game/ads/TqLevelEndTracker.h"
#include "game/analytics/BoosterTimeBasedTrackingHelper.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitle.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/screens/boosters/PreBoosterTutorial.h"
#include "game/screens/boosters/StateBoosterSelectionNode.h"
#include "game/screens/home/PlayButton.h"
#include "game/screens/level/StateGame.h"
#include "game/shop/BoosterShopPlacements.h"

using engine::Log;
using engine::TweenClock;
using engine::Tweens;
using EventTracking::ItemIDSink;
using EventTracking::ItemIDSource;

namespace {

struct Statics {
    engine::Ref<StateBoosterSelection> instance;
    ItemIDSink sink = ItemIDSink::PrePlay;
    ItemIDSource source = ItemIDSource::PrePlay;
    bool activeCloseButton = false;
    bool oldStateCloseButton = false;
    std::function<void()> cancelAction;
};
Statics& S() { return engine::PerEngine<Statics>(); }

}  // namespace

engine::Ref<StateBoosterSelection>& StateBoosterSelection::Instance = S().instance;
ItemIDSink& StateBoosterSelection::_itemIDSinkPlacement = S().sink;
ItemIDSource& StateBoosterSelection::ItemIDSourcePlacement = S().source;
bool& StateBoosterSelection::ActiveCloseButton = S().activeCloseButton;
bool& StateBoosterSelection::oldStateCloseButton = S().oldStateCloseButton;
std::function<void()>& StateBoosterSelection::CancelAction = S().cancelAction;

// ---- statics -----------------------------------------------------------------------------------

bool StateBoosterSelection::IsActive(BoosterType type) {
    return BoosterTypeExtensions::IsPreBoosterActive(type);
}

void StateBoosterSelection::SaveActiveStatus(BoosterType type, bool active, bool force) {
    BoosterTypeExtensions::SavePreBoosterActive(type, active, force);
}

void StateBoosterSelection::ResetAllPreboosterStatus() {
    BoosterTypeExtensions::ResetPreBoostersActive();
}

void StateBoosterSelection::SCheckHistoryAndUpdateUI() {
    if (Instance) Instance->CheckHistoryAndUpdateUI();
}

void StateBoosterSelection::CopyPlacementsToShops(ItemIDSink sink, ItemIDSource source) {
    BoosterShopPlacements::ItemIDSinkPlacement = sink;
    BoosterShopPlacements::ItemIDSourcePlacement = source;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void StateBoosterSelection::Awake() {
    Instance = this;
    Log::Info("StateBoosterSelection Awake");
}

void StateBoosterSelection::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void StateBoosterSelection::Update() {
    if (!CanvasEnabled()) return;
    const int before = static_cast<int>(_deltaTime);
    // UI time: the countdown runs on while the game's time scale is changed.
    _deltaTime += engine::Time::unscaledDeltaTime();
    if (static_cast<int>(_deltaTime) == before) return;
    for (auto& node : AllPreboosters)
        if (node) node->UpdatePerSecond();
}

void StateBoosterSelection::OnEnter(bool isAnim) {
    const int index = GameData::GetCurrentLevel();
    if (playButton) playButton->UpdateWithClassicGame(index);
    // The basket panel is not part of this layout yet, which is its "absent" case: nothing shows.
    if (titleDetail) {
        titleDetail->SetActiveCloseButton(ActiveCloseButton);
        titleDetail->UpdateTitle("LEVEL " + std::to_string(index + 1));
    }
    if (playButton && playButton->Button()) playButton->Button()->SetInteractable(true);

    CheckAndResetPreboosterState();
    UpdatePreboosterAvaiability();
    CheckHistoryAndUpdateUI();

    GameState::OnEnter(isAnim);
    oldStateCloseButton = ActiveCloseButton;
    ActiveCloseButton = false;
    _neededCallCancelAction = false;

    CheckAndEnableTutorial();
}

void StateBoosterSelection::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    std::function<void()> cancel = std::move(CancelAction);
    CancelAction = nullptr;
    _itemIDSinkPlacement = ItemIDSink::PrePlay;
    ItemIDSourcePlacement = ItemIDSource::PrePlay;
    if (_neededCallCancelAction && cancel) cancel();
}

// ---- nodes -------------------------------------------------------------------------------------

void StateBoosterSelection::UpdatePreboosterQuantity() {
    for (auto& node : AllPreboosters)
        if (node) node->UpdatePreboosterQuantity();
}

void StateBoosterSelection::CheckHistoryAndUpdateUI() {
    UpdatePreboosterQuantity();
    for (auto& node : AllPreboosters) {
        if (!node) continue;
        node->CheckHistoryAndUpdateUI();
        node->UpdatePerSecond();
    }
}

void StateBoosterSelection::UpdatePreboosterAvaiability() {
    for (auto& node : AllPreboosters)
        if (node) node->UpdatePreboosterAvaiability();
}

void StateBoosterSelection::CheckAndResetPreboosterState() {
    if (!PreBoosterTutorial::GetResetPreboosterState()) return;
    ResetAllPreboosterStatus();
    PreBoosterTutorial::SetResetPreboosterState(false);
}

void StateBoosterSelection::CheckAndEnableTutorial() {
    const int number = GameData::GetCurrentLevel() + 1;
    for (auto& node : AllPreboosters) {
        if (!node) continue;
        if (BoosterTypeExtensions::RequiredLevel(node->boosterType) != number) continue;
        if (BoosterTypeExtensions::CheckDidShowTut(node->boosterType)) continue;
        if (!_preBoosterTutorial) break;
        _preBoosterTutorial->TurnOn(
            node.get(), engine::Bound(this, [this] { CheckAndEnablePalvineBurstTutorial(); }));
        return;
    }
    CheckAndEnablePalvineBurstTutorial();
}

void StateBoosterSelection::CheckAndEnablePalvineBurstTutorial() {
    // Shown by the basket panel, which this layout does not hold yet.
}

void StateBoosterSelection::OpenShopPopup(const std::string& shopPopupName) {
    const ItemIDSink sink = _itemIDSinkPlacement;
    const ItemIDSource source = ItemIDSourcePlacement;
    CopyPlacementsToShops(sink, source);
    StateManager* states = StateManager::I();
    states->ExitPopUp();
    states->LoadPopup(shopPopupName);
    // Closing this popup resets its placements meanwhile; the shops get the kept ones again.
    Tweens::DelayedCall(0.5f, [sink, source] {
        CopyPlacementsToShops(sink, source);
    }).Clock(TweenClock::Real);
}

// ---- buttons -----------------------------------------------------------------------------------

void StateBoosterSelection::OnCloseClicked() {
    _neededCallCancelAction = true;
    StateManager::I()->ExitPopUp();
}

void StateBoosterSelection::OnPlayClicked() {
    const ItemIDSink sink = _itemIDSinkPlacement;
    const ItemIDSource source = ItemIDSourcePlacement;
    StateManager* states = StateManager::I();
    states->ExitPopUpAll();

    const int index = GameData::GetCurrentLevel();
    AdCheckMap map;
    map["is_not_level_1"] = index != 0;
    map["enough_level_to_show_inter"] = states->EnoughLevelToShowInterGeneral();
    map["enough_cool_down_general"] = states->EnoughCDTimeToShowInterGeneral();
    TqLevelEndTracker::StartLevelAdRevenueTracking();
    if (map["is_not_level_1"] && map["enough_level_to_show_inter"] &&
        map["enough_cool_down_general"]) {
        Log::Info("NEW_ADS_LOGIC");
        map["not_use_new_ads_logic"] = false;
    }
    AdsManager::TrackAdCheck(map, AdsType::Interstitial, "StartNewLevel");

    if (_preBoosterTutorial && _preBoosterTutorial->isShowingTutorial)
        _preBoosterTutorial->FinishTutorial();

    const int number = index + 1;
    for (auto& node : AllPreboosters) {
        if (!node) continue;
        const BoosterType type = node->boosterType;
        const bool on = node->IsActive();
        if (on && type == BoosterType::ExtraTime)
            TrackingManager::TrackEvent("StartWithExtraTime");
        else if (on && type == BoosterType::Thunder)
            TrackingManager::TrackEvent("StartWithThunder");
        if (!on) continue;
        const auto item = BoosterTypeExtensions::ToEventTrackingItemType(type);
        if (BoosterTypeExtensions::isUnlimitedTime(type)) {
            EventTracking::BoosterTimeBasedTrackingHelper::TrackUse(
                item, EventTracking::SinkType::Use, sink, source, 1, number, true);
        } else if (!node->isTurnedOnTutorial) {
            // The tutorial's use is free.
            BoosterTypeExtensions::Increase(type, -1);
            EventTracking::BoosterTrackingHelper::TrackUsePrePlay(item, sink, 1, number);
        }
    }

    if (playButton && playButton->Button()) playButton->Button()->SetInteractable(false);
    GameManager* runner = GameManager::Existing();
    if (!runner) {
        Log::Error("StateBoosterSelection - no level runner in the scene: no level started");
        return;
    }
    if (runner->Clock().GetClockController()) runner->Clock().GetClockController()->_Reset();
    if (runner->GameModeController) {
        if (Play_Placement == "restart")
            runner->GameModeController->TrackLevelEnd(false, Play_Placement);
        runner->GameModeController->TrackLevelStart(Play_Placement);
    }

    StateHomeTransition* transition = StateHomeTransition::instance.get();
    engine::Ref<GameManager> runnerRef(runner);
    if (Play_Placement == "play_home") {
        runner->Boosters().UpdateExtraBoxStatus(false, false);
        // The level starts when the cover has gone.
        const float delay = transition ? transition->FadeInDuration + transition->WaittingDuration +
                                             transition->FadeOutDuration
                                       : 0.0f;
        Tweens::DelayedCall(delay, [runnerRef] {
            if (runnerRef) runnerRef->StartNewLevel();
        }).Clock(TweenClock::Real);
    } else {
        runner->StartNewLevel();
    }

    if (states->CurrentStateName() != "Game") {
        if (transition) transition->PlayShowAnimation();
        Tweens::DelayedCall(1.0f, [] {
            if (StateManager* sm = StateManager::I()) sm->LoadState("Game", false);
        }).Clock(TweenClock::Real);
    }

    if (StateGame* game = StateGame::Current()) {
        if (index > 0) game->ShowTimeProgress();
        game->UpdateLevelText();
    }
}

// ---- layout ------------------------------------------------------------------------------------

StateBoosterSelection* StateBoosterSelection::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateBoosterSelection>("StateBoosterSelect", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    UiLayout::Panel(panel, "Board", {0, 0}, {900, 1100}, "Sprites/UI/popup_back");

    popup->titleDetail = UiLayout::Title(panel, {0, 520}, "", [popup] { popup->OnCloseClicked(); });

    // The intro box of the pre-booster tutorial goes between the subtitle and the slots.
    UiLayout::Label(panel, "Subtitle", "Select boosters", {0, 360}, {800, 80}, 48);
    popup->AllPreboosters.emplace_back(StateBoosterSelectionNode::Create(
        panel, "ExtraTime", BoosterType::ExtraTime, "StateShopTime", {-180, 0}));
    popup->AllPreboosters.emplace_back(StateBoosterSelectionNode::Create(
        panel, "Thunder", BoosterType::Thunder, "StateShopThunder", {180, 0}));

    popup->playButton = PlayButton::Create(panel, "ButtonPlay", {0, -330});
    popup->playButton->Button()->onClick.AddListener([popup] { popup->OnPlayClicked(); });
    popup->_preBoosterTutorial = PreBoosterTutorial::Create(panel, 900);
    return popup;
}
