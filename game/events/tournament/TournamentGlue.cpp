#include "game/events/tournament/TournamentGlue.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/events/tournament/EventRewardGrant.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/social/services/SocialCommon.h"
#include "game/social/services/UserManager.h"

namespace Tournament {

namespace {
const TournamentDataPrefs& Prefs() { return TournamentBaseClass::Tuning().tournamentDataPrefs; }
}  // namespace

// --- leaderboard ---

void LeaderboardTournament::Start() {
    Tuning().countryFlagCollection.InitCountryFlagCollection();
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    _keyString.clear();
    for (int i = 0; i < 8; ++i)
        _keyString +=
            kChars[engine::Random::Shared().Range(0, static_cast<int>(sizeof kChars) - 1)];
}

void LeaderboardTournament::UpdateUserNameAndCountry() {
    Prefs().SetPlayerNamePrefs(Tuning().UserNameDefault);
    Prefs().SetPlayerCountryPrefs(Tuning().CountryCodeDefault);
}

std::vector<ParticipantData> LeaderboardTournament::CreateLeaderboardFromRawData(
    const ParticipantDataTable& rawData, bool isDescending) const {
    std::vector<ParticipantData> list = rawData.participantsList;
    list.emplace_back(Prefs().GetPlayerLastScore(), Prefs().GetPlayerNamePrefs() + _keyString,
                      Prefs().GetPlayerCountryPrefs(), Tuning().UserBaseScore);
    if (isDescending)
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.score > b.score; });
    else
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.score < b.score; });
    return list;
}

const RewardPack* LeaderboardTournament::FindRewardPack(int placement) {
    return Tuning().rewardTable.PackFor(placement);
}

bool LeaderboardTournament::IsCurrentUserInLeaderboard(
    size_t indexOfLeaderboard, const std::vector<ParticipantData>& participantData) const {
    return indexOfLeaderboard < participantData.size() &&
           participantData[indexOfLeaderboard].userName ==
               Prefs().GetPlayerNamePrefs() + _keyString;
}

void LeaderboardTournament::OnCloseLeaderboard(
    const TournamentStateData& tournamentStateData,
    const EventChannel& eventCheckConditionStartTournament) {
    if (tournamentStateData.state != TournamentState::Concluded ||
        Prefs().GetCurrentTournamentIndex() == Prefs().GetLastTournamentIndex())
        return;
    Prefs().RestartTournamentData();
    if (isOpeningUI) isOpeningUI->SetValue(false);
    if (eventCheckConditionStartTournament) eventCheckConditionStartTournament->Raise();
}

// --- claim ---

int ClaimRewardManager::PlayerPlacementInLeaderboard(
    const ParticipantDataTable& participantDataTable) {
    return participantDataTable.GetPlacementOfPlayer(Prefs().GetPlayerLastScore());
}

bool ClaimRewardManager::IsUserReceiveReward(const ParticipantDataTable& /*participantDataTable*/,
                                             const TournamentStateData& tournamentState,
                                             int placement) {
    if (Prefs().GetHasClaimRewardPrefs() != 0 ||
        tournamentState.state != TournamentState::Concluded)
        return false;
    return Tuning().rewardTable.CheckIfHasReward(placement);
}

bool ClaimRewardManager::ReceiveReward(const std::vector<Reward>& rewardsForPlayer) {
    if (!TournamentActionsRequired::OnReceiveReward) {
        engine::Log::Error("You must set action ReceiveReward");
        return false;
    }
    for (const auto& reward : rewardsForPlayer)
        TournamentActionsRequired::OnReceiveReward(reward.type, reward.amount);
    return true;
}

void ClaimRewardManager::TrackPlacement(const ParticipantDataTable& participantDataTable) {
    const int placement = PlayerPlacementInLeaderboard(participantDataTable);
    if (placement <= 3 && TournamentActionsRequired::TrackPlacement)
        TournamentActionsRequired::TrackPlacement(placement);
}

bool ClaimRewardManager::Claim(const ParticipantDataTable& participantDataTable) {
    const RewardPack* pack =
        FindRewardPackWithPlacement(PlayerPlacementInLeaderboard(participantDataTable));
    if (!pack || !TournamentActionsRequired::OnReceiveReward) {
        if (!TournamentActionsRequired::OnReceiveReward)
            engine::Log::Error("You must set action ReceiveReward");
        return false;
    }
    // The settings store writes to disk only when saved: flag and grants go out together.
    Prefs().SetHasClaimRewardPrefs(1);
    ReceiveReward(pack->rewardsInPack);
    TrackPlacement(participantDataTable);
    engine::PlayerPrefs::Save();
    return true;
}

// --- home side ---

TournamentState TournamentUtility::State() const {
    return tournamentState ? tournamentState->state : TournamentState::Disable;
}

void TournamentUtility::IncreaseUserScore(int increaseAmount) {
    Prefs().IncreaseCurrentScorePrefs(increaseAmount);
    if (State() != TournamentState::Active) return;
    Prefs().SetScoreChangeAmountSinceLastClose(Prefs().GetAmountScoreChangeSinceLastOpen() +
                                               increaseAmount);
    Prefs().SetPlayerLastScorePrefs(Prefs().GetPlayerCurrentScorePrefs());
}

bool TournamentUtility::IsShowPopUpTournament(int inHomeCount, int timeAppearInADay,
                                              int scoreDifference) {
    if (YorpRemoteConfigHandler::DisableForAutoShow()) {
        if (tournamentButton) tournamentButton->SetActive(false);
        return false;
    }
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) return false;
    if (inHomeCount >= 1 && conditionChecker) conditionChecker->StartTournament();
    return CheckTimeConditionToShowPopup(timeAppearInADay, scoreDifference) &&
           CheckTournamentStateToShowPopup();
}

bool TournamentUtility::CheckTimeConditionToShowPopup(int timeAppearInADay, int scoreDifference) {
    const TournamentDataPrefs& prefs = Prefs();
    const std::string day = prefs.GetCurrentDayShow();
    engine::DateTime stored;
    // A day text that does not read counts as none and is written again: otherwise the
    // tournament would never open by itself again.
    const bool readable = !day.empty() && engine::DateTime::TryParse(day, stored);
    const engine::DateTime now = engine::DateTime::Now();
    if (!readable) {
        prefs.SetCurrentDayShowPopupPrefs(now.ToString("MM/dd/yyyy h:mm:ss tt"));
    } else if (stored.Date() == now.Date()) {
        if (prefs.GetTimeShowPopUp() >= timeAppearInADay) return false;
        if (prefs.GetHasJoinTournamentDataPrefs() != 0 || prefs.GetHasShowPopupBeforeJoin() != 0) {
            if (prefs.GetHasJoinTournamentDataPrefs() != 1) return false;
            return prefs.GetAmountScoreChangeSinceLastOpen() >= scoreDifference;
        }
        prefs.SetHasOpenPopupBeforeJoin(1);
        return true;
    } else {
        prefs.SetTimeShowPopupPrefs(0);
        prefs.SetCurrentDayShowPopupPrefs(now.ToString("MM/dd/yyyy"));
    }
    if (prefs.GetHasJoinTournamentDataPrefs() == 0) prefs.SetHasOpenPopupBeforeJoin(1);
    return true;
}

bool TournamentUtility::CheckTournamentStateToShowPopup() {
    if (!tournamentButton || !tournamentButton->activeInHierarchy()) return false;
    const TournamentDataPrefs& prefs = Prefs();
    switch (State()) {
        case TournamentState::Active: prefs.IncreaseTimeShowPopup(); return true;
        case TournamentState::Concluded:
            if (prefs.GetHasClaimRewardPrefs() == 0 && dataManager &&
                dataManager->participantDataTable) {
                dataManager->LoadTournamentData(*dataManager->participantDataTable);
                const auto& table = *dataManager->participantDataTable;
                if (ClaimRewardManager::IsUserReceiveReward(
                        table, *tournamentState,
                        ClaimRewardManager::PlayerPlacementInLeaderboard(table))) {
                    prefs.SetHasOpenPopupBeforeJoin(0);
                    return true;
                }
            }
            prefs.SetCurrentDayShowPopupPrefs("");
            prefs.SetTimeShowPopupPrefs(0);
            prefs.SetHasOpenPopupBeforeJoin(0);
            return false;
        case TournamentState::Disable: break;
    }
    return false;
}

void TournamentUtility::AutoShowTournament() {
    if (!tournamentButton) return;
    if (auto* button = tournamentButton->GetComponent<engine::ui::Button>())
        button->onClick.Invoke();
}

// --- host callbacks ---

namespace {
struct Host {
    YorpTournamentActionRequired* instance = nullptr;
};

std::optional<BoosterType> BoosterOf(RewardType type) {
    switch (type) {
        case RewardType::Freeze: return BoosterType::Freeze;
        case RewardType::ExtraBox: return BoosterType::ExtraBox;
        case RewardType::Hint: return BoosterType::Hint;
        case RewardType::ExtraTime: return BoosterType::ExtraTime;
        case RewardType::Thunder: return BoosterType::Thunder;
        case RewardType::TileReturn: return BoosterType::TileReturn;
        case RewardType::Coin: break;
    }
    return std::nullopt;
}
}  // namespace

YorpTournamentActionRequired*& YorpTournamentActionRequired::Instance() {
    return engine::PerEngine<Host>().instance;
}

void YorpTournamentActionRequired::UpdateUserName() {
    if (!Instance() || !FirebaseRemoteConfigMgr::socialServices) return;
    const UserManager* users = UserManager::instance();
    const nlohmann::json* user = users ? users->CurrentUser() : nullptr;
    if (!user || !user->is_object()) return;
    auto name = user->find("displayName");
    if (name == user->end() || !name->is_string() || name->get<std::string>().empty()) return;
    Tuning().tournamentDataPrefs.SetPlayerNamePrefs(name->get<std::string>());
}

void YorpTournamentActionRequired::Awake() {
    TournamentBaseClass::Awake();
    Instance() = this;
    SocialListener::OnLoggedIn().AddListener(this, [this](bool success) {
        if (success) OnLoginSuccess();
    });
    using A = TournamentActionsRequired;
    A::GetCurrentLevel = [] { return GameData::GetCurrentLevel() + 1; };
    A::OnReceiveReward = [](RewardType type, int amount) {
        const auto booster = BoosterOf(type);
        if (!booster && type != RewardType::Coin) return;
        GrantEventReward(booster, amount, EventTracking::ItemIDSource::Tournament);
    };
    A::ShowPanel = [](const std::string& message) {
        // The overlay is made on first use: the window may open before anything else needed it.
        RestorePanel* panel = RestorePanel::instance();
        if (!panel) return;
        panel->Show(message.find(NoInternetPanel::kMessage) != std::string::npos
                        ? "Please check\nyour internet connection"
                        : message);
    };
    A::HidePanel = [] {
        if (auto* panel = engine::FindObjectOfType<RestorePanel>()) panel->InstantHide();
    };
    A::OnOpenTourSound = [] { AudioSystem::playEffect(kSound, 1); };
    A::OnOpenGiftBoxSound = [] { AudioSystem::playEffect(kSound, 1); };
    A::TrackPlacement = [](int placement) {
        TrackingManager::TrackEvent("StarTournament_Claim", "location",
                                    static_cast<int64_t>(placement));
    };
    A::TrackJoinTournamentEvent = [] { TrackingManager::TrackEvent("StarTournament_Join"); };
}

void DemoActionRequired::Awake() {
    TournamentBaseClass::Awake();
    using A = TournamentActionsRequired;
    using engine::Log;
    A::GetCurrentLevel = engine::Bound(this, [this] { return CurrentLevel; });
    A::OnReceiveReward = [](RewardType type, int amount) {
        Log::Info("DemoActionRequired - receive reward ", static_cast<int>(type), " x", amount);
    };
    A::ShowPanel = [](const std::string& message) {
        Log::Info("DemoActionRequired - show panel ", message);
    };
    A::HidePanel = [] { Log::Info("DemoActionRequired - hide panel"); };
    A::OnOpenTourSound = [] { Log::Info("DemoActionRequired - open tournament sound"); };
    A::OnOpenGiftBoxSound = [] { Log::Info("DemoActionRequired - open gift box sound"); };
    A::TrackPlacement = [](int placement) {
        Log::Info("DemoActionRequired - track placement ", placement);
    };
    A::TrackJoinTournamentEvent = [] { Log::Info("DemoActionRequired - track join"); };
}

void YorpTournamentActionRequired::OnDestroy() {
    if (Instance() == this) Instance() = nullptr;
}

void YorpTournamentActionRequired::CheckLevelCondition() {
    YorpTournamentActionRequired* host = Instance();
    if (!FirebaseRemoteConfigMgr::isFinish || !host || !host->conditionChecker) return;
    host->conditionChecker->StartTournament();
}

}  // namespace Tournament
