#include "game/events/tournament/TournamentSchedule.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/utils/Yielders.h"

namespace Tournament {

namespace {

void RaiseIf(const EventChannel& channel) {
    if (channel) channel->Raise();
}

// A tournament that is over: its result is due to a player who joined; else there is none.
void ConcludeOrDisable(bool joined, TournamentStateData& tournamentState,
                       const EventChannel& concludeEvent, const EventChannel& disableEvent) {
    tournamentState.state = joined ? TournamentState::Concluded : TournamentState::Disable;
    RaiseIf(joined ? concludeEvent : disableEvent);
}

}  // namespace

void InputValueHandler::LoadConfig(
    const std::string& inputConfigValue, const SharedInt& levelToOpen,
    ParticipantDataTable& participantDataTable, const SharedInt& maxUpdateCoefficient,
    const EventChannel& eventRemoteConfigHandlerStartCheckCondition) {
    bool wronglyFormed = false;
    const auto record = TournamentDataRemoteConfig::FromJson(inputConfigValue, wronglyFormed);
    if (!record || wronglyFormed) return;
    TournamentConfig& config = TournamentBaseClass::Tuning();
    if (!config.timeInput.SetNewTimeInput(record->timeInput)) return;
    if (!config.rewardTable.SetNewRewardTable(record->rewardTable.rewardPacks)) return;
    if (record->LevelOpenTournament <= 0 || record->MaxUsersAllow <= 0 ||
        record->MaxUpdateCoefficient <= 0)
        return;
    if (record->MaxUsersAllow > ParticipantDataTable::kMaxUserAmount) {
        engine::Log::Warning("StarTournament MaxUsersAllow ", record->MaxUsersAllow, " is above ",
                             ParticipantDataTable::kMaxUserAmount, "; not applied");
        return;
    }
    if (levelToOpen) levelToOpen->SetValue(record->LevelOpenTournament);
    participantDataTable.MaxUserAmount = record->MaxUsersAllow;
    if (maxUpdateCoefficient) maxUpdateCoefficient->SetValue(record->MaxUpdateCoefficient);
    RaiseIf(eventRemoteConfigHandlerStartCheckCondition);
}

void RemoteConfigHandler::LoadLocalValue() {
    const TournamentConfig& c = TournamentBaseClass::Tuning();
    const TournamentDataRemoteConfig local(c.rewardTable, c.timeInput, c.LevelToStartTemp,
                                           c.MaxUserAmountTemp, c.MaxUpdateCoefficientTemp);
    ParticipantDataTable scratch;
    LoadConfig(local.ToJson(), levelToOpen, participantDataTable ? *participantDataTable : scratch,
               maxUpdateCoefficient, eventRemoteConfigHandlerStartCheckCondition);
}

namespace {
struct AutoShowGate {
    bool disabled = true;
};
}  // namespace

bool& YorpRemoteConfigHandler::DisableForAutoShow() {
    return engine::PerEngine<AutoShowGate>().disabled;
}

void YorpRemoteConfigHandler::LoadRemoteConfigFirebase() { StartRoutine(C_LoadRemoteValue()); }

engine::Routine YorpRemoteConfigHandler::C_LoadRemoteValue() {
    auto fetched = [] { return FirebaseRemoteConfigMgr::isFinish; };
    co_await engine::Wait::Until(fetched);
    const std::string text = FirebaseRemoteConfigMgr::tournament_remote_value;
    DisableForAutoShow() = text.empty();
    ParticipantDataTable scratch;
    LoadConfig(text, levelToOpen, participantDataTable ? *participantDataTable : scratch,
               maxUpdateCoefficient, eventRemoteConfigHandlerStartCheckCondition);
}

void StartConditionChecker::CheckStartTournament(bool isStartTour,
                                                 const EventChannel& startTimeCalculator,
                                                 const EventChannel& disableTour) {
    RaiseIf(isStartTour ? startTimeCalculator : disableTour);
}

void ConditionChecker::Start() {
    if (isOpeningUI) isOpeningUI->SetValueWithoutNotify(false);
}

void ConditionChecker::StartTournament() {
    if (isOpeningUI && isOpeningUI->Value()) return;
    if (!TournamentActionsRequired::GetCurrentLevel) {
        engine::Log::Error("You must set action GetCurrentLevel");
        return;
    }
    CheckLevelCondition(TournamentActionsRequired::GetCurrentLevel(),
                        levelToOpen ? levelToOpen->Value() : 0);
}

void ConditionChecker::CheckLevelCondition(int currentLevelInGame, int levelRequireToOpen) {
    CheckStartTournament(currentLevelInGame >= levelRequireToOpen,
                         eventConditionCheckerStartTimeCalculator,
                         eventConditionCheckerDisableTour);
}

void TimeChecker::CheckIfNewDateConfigToResetTournament() {
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    const TournamentDataPrefs& prefs = config.tournamentDataPrefs;
    if (prefs.GetCurrentStartDate() != config.timeInput.DateStart) prefs.RestartTournamentData();
    prefs.SetCurrentTournamentStartDate(config.timeInput.DateStart);
}

void TimeChecker::CalculateStartDayAndEndDay() {
    const TimeInput& time = TournamentBaseClass::Tuning().timeInput;
    if (auto start = TimeInput::ParseDate(time.DateStart))
        _startDate = start->Date();
    else
        _startDate = engine::DateTime::Today().AddDays(360);
    EndDate = _startDate.AddDays(time.DaysLast);
}

bool TimeChecker::IsOutOfRange(TournamentStateData& tournamentState,
                               const EventChannel& disableEvent,
                               const EventChannel& concludeEvent) {
    CheckIfNewDateConfigToResetTournament();
    CalculateStartDayAndEndDay();
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    const TournamentDataPrefs& prefs = config.tournamentDataPrefs;
    const TimeInput& time = config.timeInput;
    CurrentDate = engine::DateTime::Now();
    if (CurrentDate.Ticks() < _startDate.Ticks()) {
        tournamentState.state = TournamentState::Disable;
        RaiseIf(disableEvent);
        return true;
    }
    const int64_t period =
        static_cast<int64_t>(time.DaysLast + time.DaysBetweenEvent) * engine::TimeSpan::TicksPerDay;
    if (period <= 0) {
        // Only a tuning asset can get here (remote calendars are checked): no periods at all.
        tournamentState.state = TournamentState::Disable;
        RaiseIf(disableEvent);
        return true;
    }
    // The period holding now; a moment on a boundary belongs to the later one.
    const int64_t n = (CurrentDate.Ticks() - _startDate.Ticks()) / period + 1;
    prefs.SetCurrentTournamentIndexPrefs(static_cast<int>(n));
    EndDate = engine::DateTime(
        _startDate.Ticks() + n * period -
            static_cast<int64_t>(time.DaysBetweenEvent) * engine::TimeSpan::TicksPerDay,
        _startDate.Kind());
    if (CurrentDate.Ticks() <= EndDate.Ticks()) return false;
    ConcludeOrDisable(prefs.GetHasJoinTournamentDataPrefs() != 0, tournamentState, concludeEvent,
                      disableEvent);
    return true;
}

void TimeChecker::StartTimeCountDown(TournamentStateData& tournamentState,
                                     const EventChannel& activeEvent,
                                     const EventChannel& concludeEvent) {
    const TournamentDataPrefs& prefs = TournamentBaseClass::Tuning().tournamentDataPrefs;
    if (prefs.GetHasJoinTournamentDataPrefs() == 1 && prefs.GetHasShowFinished() == 0 &&
        prefs.GetCurrentTournamentIndex() != prefs.GetLastTournamentIndex()) {
        // Joined an earlier tournament whose result was never shown.
        tournamentState.state = TournamentState::Concluded;
        RaiseIf(concludeEvent);
        return;
    }
    tournamentState.state = TournamentState::Active;
    RaiseIf(activeEvent);
    // One countdown per calculator: a new start replaces the running one.
    if (IsRoutineRunning(countdown_)) StopRoutine(countdown_);
    countdown_ = StartRoutine(C_TimeCountDown());
}

std::string TimeChecker::DisplayTime(engine::TimeSpan timeSpan,
                                     TournamentStateData& tournamentState,
                                     const EventChannel& concludeEvent,
                                     const EventChannel& disableEvent,
                                     const std::string& completedText) {
    if (timeSpan.Days() >= 1) return std::to_string(timeSpan.Days() + 1) + " DAYS";
    if (timeSpan.Ticks() >= 0) {
        const int64_t seconds = timeSpan.Ticks() / engine::TimeSpan::TicksPerSecond;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        return text;
    }
    IsFinish = true;
    ConcludeOrDisable(
        TournamentBaseClass::Tuning().tournamentDataPrefs.GetHasJoinTournamentDataPrefs() == 1,
        tournamentState, concludeEvent, disableEvent);
    return completedText;
}

void TimeChecker::ChangeToCompleteText(SoSystem::StringVariable& timeValueText,
                                       const std::string& completedText) {
    timeValueText.SetValue(completedText);
}

void TimeCalculator::StartCheckTimeForTournament() {
    if (!tournamentState) tournamentState = std::make_shared<TournamentStateData>();
    if (!IsOutOfRange(*tournamentState, eventConditionCheckerTimeCalculatorDisableTour,
                      eventTimeCalculatorConcludeTournament))
        StartTimeCountDown(*tournamentState, eventTimeCalculatorActiveTournament,
                           eventTimeCalculatorConcludeTournament);
}

void TimeCalculator::ChangeTextWhenFinishTour() {
    if (timeValueText) ChangeToCompleteText(*timeValueText, completedText);
}

engine::Routine TimeCalculator::C_TimeCountDown() {
    while (!IsFinish) {
        CurrentDate = engine::DateTime::Now();
        const std::string text =
            DisplayTime(engine::TimeSpan(EndDate.Ticks() - CurrentDate.Ticks()), *tournamentState,
                        eventTimeCalculatorConcludeTournament,
                        eventConditionCheckerTimeCalculatorDisableTour, completedText);
        if (timeValueText) timeValueText->SetValue(text);
        co_await Yielders::WaitForSeconds(1);
    }
}

}  // namespace Tournament
