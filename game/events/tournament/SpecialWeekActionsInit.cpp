// The game's implementations of the special week's host table.
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/events/tournament/EventRewardGrant.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"

namespace {

std::optional<BoosterType> BoosterOf(SpecialWeek::RewardType type) {
    using R = SpecialWeek::RewardType;
    switch (type) {
        case R::Hint: return BoosterType::Hint;
        case R::Freeze: return BoosterType::Freeze;
        case R::ExtraTime: return BoosterType::ExtraTime;
        case R::Thunder: return BoosterType::Thunder;
        case R::ExtraBox: return BoosterType::ExtraBox;
        case R::TileReturn: return BoosterType::TileReturn;
        case R::None:
        case R::Coin: break;
    }
    return std::nullopt;
}

void GrantReward(SpecialWeek::RewardType type, int amount) {
    const auto booster = BoosterOf(type);
    if (!booster && type != SpecialWeek::RewardType::Coin) return;
    GrantEventReward(booster, amount, EventTracking::ItemIDSource::SpecialWeek);
}

void PlayGame(SpecialWeekGameModeController* mode) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (manager) {
        if (auto material = manager->PlaneMaterial())
            if (PlaneManager* plane = PlaneManager::instance())
                plane->SetMaterialOverTexture(*material);
        const auto music = manager->Music();
        if (!music.empty()) MusicManager::SetMusic(music);
    }
    GameManager* runner = GameManager::Existing();
    if (!runner) {
        engine::Log::Error(
            "SpecialWeekActionsInit - no level runner; the week's game does not start");
        return;
    }
    runner->SetGameModeController(mode);
    StateBoosterSelection::ActiveCloseButton = true;
    StateBoosterSelection::Play_Placement = "play_home";
    StateBoosterSelection::CancelAction = [] {
        if (StateManager* states = StateManager::I()) states->LoadPopup("SpecialWeek");
    };
    if (GameData::GetCurrentLevel() + 1 <
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder))
        runner->StartNewGameWithoutPreBoosterPopup();
    else if (StateManager* states = StateManager::I())
        states->LoadPopup("StateBoosterSelect");
}

}  // namespace

void SpecialWeekActionsInit::Awake() {
    if (_initialized) return;
    _initialized = true;
    using A = SpecialWeekActionsRequired;
    A::OnShowPopupSpecialWeek = [] {
        if (StateManager* states = StateManager::I()) states->LoadPopup("SpecialWeek");
    };
    A::OnClosePopupSpecialWeek = [] {
        if (StateManager* states = StateManager::I()) states->ExitPopUp();
    };
    A::OnGetReward = GrantReward;
    A::OnVibrate = [] {
        using namespace QorvexLibs::Vibrate;
        VibrateManager::Haptic(HapticTypes::MediumImpact);
    };
    A::GetCurrentLevel = [] { return GameData::GetCurrentLevel(); };
    A::TrackEvent = [](const std::string& name) { TrackingManager::TrackEvent(name); };
    A::TrackEventPara = [](const std::string& name, const A::Params& params) {
        sdk::AnalyticsParams p;
        for (const auto& [key, value] : params) p[key] = value;
        TrackingManager::TrackEvent(name, p);
    };
    A::PlayGameWithGameModeController = PlayGame;
    A::OnShowBannerAds = [] {
        AdsManager::ShowBanner();
        BannerCalculator::ShowBannerBackground();
    };
    A::OnHideBannerAds = [] {
        AdsManager::HideBanner();
        BannerCalculator::HideBannerBackground();
    };
    A::OnShowNoInternet = [] {
        // The overlay is made on first use: home's button may be the first to need it.
        RestorePanel* panel = RestorePanel::instance();
        if (!panel) return;
        panel->Show("LOADING");
        panel->Hide("Please check\nyour internet connection");
    };
}
