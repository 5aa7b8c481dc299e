#include "game/events/tournament/TournamentSimulation.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/web/Network.h"

namespace Tournament {

namespace {

struct Names {
    RandomNameAndCountryPicker* instance = nullptr;
    std::vector<std::string> names;
};

engine::Random& Draw() { return engine::Random::Shared(); }

}  // namespace

// --- names ---

RandomNameAndCountryPicker*& RandomNameAndCountryPicker::Instance() {
    return engine::PerEngine<Names>().instance;
}

std::vector<std::string>& RandomNameAndCountryPicker::m_namesList() {
    return engine::PerEngine<Names>().names;
}

void RandomNameAndCountryPicker::Awake() {
    Instance() = this;
    auto& names = m_namesList();
    names.clear();
    const auto text = engine::Resources::Load<engine::TextAsset>("TextFiles/names");
    if (!text) return;
    const std::string all(text->text());
    size_t from = 0;
    while (true) {
        const size_t end = all.find('\n', from);
        names.push_back(
            all.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

void RandomNameAndCountryPicker::OnDestroy() {
    if (Instance() == this) Instance() = nullptr;
}

RandomPlayerInfo RandomNameAndCountryPicker::GetRandomPlayerInfo() {
    const auto& names = m_namesList();
    if (names.empty()) return {};
    return {names[static_cast<size_t>(Draw().Range(0, static_cast<int>(names.size())))]};
}

// --- no-internet notice ---

bool NoInternetPanel::CheckForInternet() {
    if (engine::Network::Reachability() != engine::NetworkReachability::NotReachable) return true;
    ShowNoInternet();
    return false;
}

void NoInternetPanel::ShowNoInternet() { StartRoutine(C_Notice()); }

engine::Routine NoInternetPanel::C_Notice() {
    if (!TournamentActionsRequired::ShowPanel) {
        engine::Log::Error("You must set action ShowPanel");
        co_return;
    }
    TournamentActionsRequired::ShowPanel(kMessage);
    float left = secondsToDisappear;
    while (left > 0) {
        co_await engine::Wait::NextFrame();
        left -= engine::Time::deltaTime();
    }
    if (!TournamentActionsRequired::HidePanel) {
        engine::Log::Error("You must set action HidePanel");
        co_return;
    }
    TournamentActionsRequired::HidePanel();
}

// --- data processor ---

void DataProcessor::Awake() {
    TournamentBaseClass::Awake();
    DataHandler = FileDataHandler(engine::Files::DataFolder().string(),
                                  TournamentBaseClass::Tuning().FileName);
}

int DataProcessor::MaxCoefficient() const {
    return maxCoefficient ? maxCoefficient->Value()
                          : TournamentBaseClass::Tuning().MaxUpdateCoefficientTemp;
}

float DataProcessor::GetRandomPercentage() {
    const float r = Draw().Value();
    // nearbyint rounds halves to the even neighbour.
    return static_cast<float>(std::nearbyint(10.0f * r)) / 10.0f;
}

int DataProcessor::CalculateHoursSinceStart() {
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    const TimeInput& time = config.timeInput;
    engine::DateTime start;
    if (auto parsed = TimeInput::ParseDate(time.DateStart))
        start = *parsed;
    else
        start = engine::DateTime::Today().AddDays(360);
    const int n = config.tournamentDataPrefs.GetCurrentTournamentIndex();
    if (n >= 2)
        start = engine::DateTime(
            start.Ticks() + static_cast<int64_t>(time.DaysLast + time.DaysBetweenEvent) * (n - 1) *
                                engine::TimeSpan::TicksPerDay,
            start.Kind());
    const engine::TimeSpan d(engine::DateTime::Now().Ticks() - start.Ticks());
    return d.Hours() + (d.Days() >= 1 ? 24 * d.Days() : 0);
}

std::string DataProcessor::GetRandomUserName() {
    return RandomNameAndCountryPicker::GetRandomPlayerInfo().playerName;
}

ParticipantData DataProcessor::GenerateUser(const std::string& username,
                                            const std::string& country) {
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    const float p = GetRandomPercentage();
    const int hours = CalculateHoursSinceStart();
    int score = 0;
    if (p >= config.PercentToBeMin) {
        const int f = hours == 0 ? 1 : hours;
        const float c = static_cast<float>(hours) /
                        static_cast<float>(std::max(1, config.timeInput.DaysLast) * 24) *
                        static_cast<float>(MaxCoefficient());
        const int k = Draw().Range(config.InitRandomScoreMin, static_cast<int>(c) + 1);
        score = f * k;
        if (static_cast<float>(score) > config.LimitBeforeRandom)
            score = static_cast<int>(
                Draw().Range(config.MaxVectorInitUserScore.x, config.MaxVectorInitUserScore.y));
    } else {
        score =
            static_cast<int>(Draw().Range(config.InitStartScore.x, config.InitStartScore.y + 1));
    }
    ParticipantData participant(score, username, country, score);
    participant.hoursPastSinceOpen = hours;
    return participant;
}

std::vector<ParticipantData> DataProcessor::GenerateRemainMissingUser(
    int maxUsersCount, int usersCountAlreadyInTournament) {
    std::vector<ParticipantData> out;
    const int missing = maxUsersCount - usersCountAlreadyInTournament;
    if (missing <= 0) return out;
    const int amount = Draw().Range(missing / 2, missing);
    for (int i = 0; i < amount; ++i) {
        const std::string name = GetRandomUserName();
        out.push_back(GenerateUser(
            name, TournamentBaseClass::Tuning().countryFlagCollection.GetRandomCountryCode()));
    }
    return out;
}

void DataProcessor::UpdateRewardPack() {
    TournamentConfig& config = TournamentBaseClass::Tuning();
    const auto& boxes = config.rewardIconsList.giftBoxIcons;
    for (auto& pack : config.rewardTable.rewardPacks) {
        if (!boxes.empty()) {
            const GiftBoxIcon& box = pack.placement >= 1 && pack.placement <= 3 &&
                                             static_cast<size_t>(pack.placement) <= boxes.size()
                                         ? boxes[static_cast<size_t>(pack.placement - 1)]
                                         : boxes.back();
            pack.giftBoxIconClose = box.CloseIcon;
            pack.giftBoxIconOpen = box.OpenIcon;
        }
        for (auto& reward : pack.rewardsInPack)
            if (auto icon = config.rewardIconsList.GetRewardIcon(reward.type))
                reward.RewardIcon = icon;
    }
}

void DataProcessor::SaveTournamentData(const ParticipantDataTable& participantDataTable) {
    DataHandler.Save(TournamentData(participantDataTable));
}

void DataProcessor::LoadTournamentData(ParticipantDataTable& participantDataTable) {
    auto data = DataHandler.Load();
    if (!data) {
        engine::Log::Info("Load NULL");
        return;
    }
    participantDataTable.SetNewTable(data->participantDataTableData.MaxUserAmount,
                                     data->participantDataTableData.participantsList);
}

void DataProcessor::CheckStartNewTournament() {
    const TournamentDataPrefs& prefs = TournamentBaseClass::Tuning().tournamentDataPrefs;
    if (prefs.GetLastTournamentIndex() != prefs.GetCurrentTournamentIndex()) {
        prefs.SetLastTournamentIndexPrefs(prefs.GetCurrentTournamentIndex());
        prefs.SetHasJoinTournamentDataPrefs(0);
    }
}

void DataProcessor::CheckHasJoinToResetUserScore() {
    const TournamentDataPrefs& prefs = TournamentBaseClass::Tuning().tournamentDataPrefs;
    if (prefs.GetHasJoinTournamentDataPrefs() == 0) {
        prefs.SetPlayerCurrentScorePrefs(0);
        prefs.SetPlayerLastScorePrefs(0);
    }
}

void DataProcessor::UpdateParticipantData(ParticipantDataTable& participantDataTable) {
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    auto& list = participantDataTable.participantsList;
    const int count = static_cast<int>(list.size());
    if (count < participantDataTable.MaxUserAmount) {
        const int m = Draw().Range(0, participantDataTable.MaxUserAmount - count);
        for (int i = 0; i < m; ++i) {
            const std::string name = GetRandomUserName();
            list.push_back(GenerateUser(name, config.countryFlagCollection.GetRandomCountryCode()));
        }
    }
    const int hours = CalculateHoursSinceStart();
    for (auto& participant : list) {
        // The single-precision 0.8 lies above the double 0.8: draws of 0.8 skip too.
        if (static_cast<double>(GetRandomPercentage()) > 0.8) continue;
        const int k = Draw().Range(config.UpdateScoreMin, MaxCoefficient());
        int diff = std::abs(hours - participant.hoursPastSinceOpen);
        if (diff == 0) diff = 1;
        const float grown = static_cast<float>(participant.baseScore) +
                            static_cast<float>(diff) * static_cast<float>(k);
        if (grown > static_cast<float>(participant.score))
            participant.score = static_cast<int>(grown);
    }
}

void DataProcessor::InitTournamentData(ParticipantDataTable& participantDataTable) {
    DataHandler.Delete();
    participantDataTable.participantsList.clear();
    IsFinishedLoading = false;
    StartRoutine(C_SpawnUsers(&participantDataTable));
    StartRoutine(C_FinishLoading());
}

engine::Routine DataProcessor::C_FinishLoading() {
    co_await engine::Wait::Seconds(TournamentBaseClass::Tuning().SecondsBeforeUseAllLocal);
    IsFinishedLoading = true;
}

bool DataProcessor::HaveTimePassSinceLastOpen(int minutesNeedToPass) {
    const engine::DateTime now = engine::DateTime::Now();
    if (IsFirstTimeOpen) {
        IsFirstTimeOpen = false;
        CurrentTime = now;
        return true;
    }
    // Only the minutes part counts: 65 minutes are 5.
    if (engine::TimeSpan(now.Ticks() - CurrentTime.Ticks()).Minutes() < minutesNeedToPass)
        return false;
    CurrentTime = now;
    return true;
}

// --- data manager ---

ParticipantDataTable& DataManager::Table() {
    if (!participantDataTable) participantDataTable = std::make_shared<ParticipantDataTable>();
    return *participantDataTable;
}

engine::Routine DataManager::C_SpawnUsers(ParticipantDataTable* table) {
    co_await engine::Wait::NextFrame();
    auto& list = table->participantsList;
    list.insert(list.end(), UserOnLeaderboard.begin(), UserOnLeaderboard.end());
    auto spawned = GenerateRemainMissingUser(table->MaxUserAmount, static_cast<int>(list.size()));
    list.insert(list.end(), spawned.begin(), spawned.end());
    UpdateRewardPack();
    SaveTournamentData(*table);
    if (eventPlayerDataManagerShowLeaderboard) eventPlayerDataManagerShowLeaderboard->Raise();
}

void DataManager::UpdateDataEachTimeOpen() {
    if (noInternetPanel && !noInternetPanel->CheckForInternet()) return;
    if (TournamentActionsRequired::OnOpenTourSound) TournamentActionsRequired::OnOpenTourSound();
    CheckHasJoinToResetUserScore();
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    const TournamentDataPrefs& prefs = config.tournamentDataPrefs;
    const bool joined = prefs.GetHasJoinTournamentDataPrefs() != 0;
    if (joined) LoadTournamentData(Table());
    const TournamentState state =
        tournamentStateData ? tournamentStateData->state : TournamentState::Disable;
    if (state == TournamentState::Concluded) {
        prefs.SetHasShowFinished(1);
    } else if (state == TournamentState::Active && joined) {
        prefs.SetPlayerLastScorePrefs(prefs.GetPlayerCurrentScorePrefs());
        if (HaveTimePassSinceLastOpen(config.MinutesPassBeforeUpdateLeaderboard)) {
            UpdateParticipantData(Table());
            SaveTournamentData(Table());
        }
    }
    UpdateRewardPack();
    if (eventPlayerDataManagerShowLeaderboard) eventPlayerDataManagerShowLeaderboard->Raise();
}

}  // namespace Tournament
