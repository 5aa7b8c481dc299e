#pragma once
// The tournament's opponents, generated on the device: a join spawns a list of participants with
// random names, countries and start scores; each later opening of the window grows their scores
// by the hours they have spent in the tournament times a fresh coefficient, keeping the best.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/events/tournament/ParticipantData.h"
#include "game/events/tournament/TournamentSchedule.h"

namespace Tournament {

struct RandomPlayerInfo {
    std::string playerName;
};

// The opponents' names, one a line of the built-in text "TextFiles/names".
class RandomNameAndCountryPicker : public engine::Behaviour {
public:
    static RandomNameAndCountryPicker*& Instance();
    static std::vector<std::string>& m_namesList();
    // A name drawn from the list (names may repeat); an empty name while no list is loaded.
    static RandomPlayerInfo GetRandomPlayerInfo();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The notice shown when the window opens offline.
class NoInternetPanel : public TournamentBaseClass {
public:
    static constexpr const char* kMessage = "Please check your internet connection";
    float secondsToDisappear = 2;

    bool CheckForInternet();
    void ShowNoInternet();

private:
    engine::Routine C_Notice();
};

class DataProcessor : public TournamentBaseClass {
public:
    FileDataHandler DataHandler;
    bool IsFirstTimeOpen = true;
    engine::DateTime CurrentTime;
    bool IsFinishedLoading = false;
    std::vector<ParticipantData> UserOnLeaderboard;
    SharedInt maxCoefficient;

    // One of 0.0, 0.1, ..., 1.0 (the ends half as often).
    static float GetRandomPercentage();
    // Whole hours from the start of the current period to now (negative before it).
    static int CalculateHoursSinceStart();

    virtual std::string GetRandomUserName();
    virtual ParticipantData GenerateUser(const std::string& username, const std::string& country);
    virtual std::vector<ParticipantData> GenerateRemainMissingUser(
        int maxUsersCount, int usersCountAlreadyInTournament);
    virtual void UpdateRewardPack();
    virtual void SaveTournamentData(const ParticipantDataTable& participantDataTable);
    virtual void LoadTournamentData(ParticipantDataTable& participantDataTable);
    virtual void CheckStartNewTournament();
    virtual void CheckHasJoinToResetUserScore();
    virtual void UpdateParticipantData(ParticipantDataTable& participantDataTable);
    virtual void UpdateDataEachTimeOpen() = 0;
    // The join: a new participant list, spawned a frame later and saved.
    virtual void InitTournamentData(ParticipantDataTable& participantDataTable);
    // The score-update throttle: true at the first call of a run, then only when the minutes
    // part of the time since the last update reaches `minutesNeedToPass`.
    bool HaveTimePassSinceLastOpen(int minutesNeedToPass);

protected:
    void Awake() override;
    virtual engine::Routine C_SpawnUsers(ParticipantDataTable* table) = 0;
    int MaxCoefficient() const;

private:
    engine::Routine C_FinishLoading();
};

class DataManager : public DataProcessor {
public:
    std::shared_ptr<TournamentStateData> tournamentStateData;
    EventChannel eventPlayerDataManagerShowLeaderboard;
    engine::Ref<NoInternetPanel> noInternetPanel;
    std::shared_ptr<ParticipantDataTable> participantDataTable;

    void InitTournamentData() { DataProcessor::InitTournamentData(Table()); }
    using DataProcessor::InitTournamentData;
    // The window's refresh: offline stops at the notice; else loads the joined player's file,
    // marks a concluded result shown or (active and joined) copies the ranked score and, past the
    // throttle, grows the scores and saves.
    void UpdateDataEachTimeOpen() override;
    void ManualSave() { SaveTournamentData(Table()); }
    void ManualLoad() { LoadTournamentData(Table()); }

protected:
    engine::Routine C_SpawnUsers(ParticipantDataTable* table) override;

private:
    ParticipantDataTable& Table();
};

}  // namespace Tournament
