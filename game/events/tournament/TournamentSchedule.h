#pragma once
// The tournament calendar and its gates: the remote value "StarTournament" applied to the
// tuning asset, the level requirement, which period today falls in, the shared state and the
// window's countdown text. The components talk through event channels and shared variables the
// scene wires up.
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/events/tournament/ParticipantData.h"
#include "game/events/tournament/TournamentConfig.h"

namespace Tournament {

using EventChannel = std::shared_ptr<SoSystem::GameEvent>;
using SharedInt = std::shared_ptr<SoSystem::IntegerVariable>;

class InputValueHandler : public TournamentBaseClass {
public:
    // Applies a remote record's text: the calendar, then the reward table, then the level, the
    // participant count and the coefficient (only when all three are above 0, which also raises
    // the start check). A part that fails its check stops what follows.
    virtual void LoadConfig(const std::string& inputConfigValue, const SharedInt& levelToOpen,
                            ParticipantDataTable& participantDataTable,
                            const SharedInt& maxUpdateCoefficient,
                            const EventChannel& eventRemoteConfigHandlerStartCheckCondition);
    void CallLoadConfig() { LoadRemoteConfigFirebase(); }

protected:
    virtual void LoadLocalValue() = 0;
    virtual void LoadRemoteConfigFirebase() = 0;
};

class RemoteConfigHandler : public InputValueHandler {
public:
    std::shared_ptr<ParticipantDataTable> participantDataTable;
    EventChannel eventRemoteConfigHandlerStartCheckCondition;
    SharedInt levelToOpen;
    SharedInt maxUpdateCoefficient;

    // The record built from the tuning asset's local values.
    void LoadLocalValue() override;

protected:
    void Start() override { CallLoadConfig(); }
    void LoadRemoteConfigFirebase() override {}
};

class YorpRemoteConfigHandler : public RemoteConfigHandler {
public:
    // True while no non-empty remote tournament value has been read (per run).
    static bool& DisableForAutoShow();

protected:
    void LoadRemoteConfigFirebase() override;

private:
    engine::Routine C_LoadRemoteValue();
};

class StartConditionChecker : public TournamentBaseClass {
public:
    void CheckStartTournament(bool isStartTour, const EventChannel& startTimeCalculator,
                              const EventChannel& disableTour);
    virtual void CheckLevelCondition(int currentLevelInGame, int levelRequireToOpen) = 0;
    virtual void CheckGeneralCondition() = 0;
};

class ConditionChecker : public StartConditionChecker {
public:
    SharedInt levelToOpen;
    std::shared_ptr<SoSystem::BoolVariable> isOpeningUI;
    EventChannel eventConditionCheckerDisableTour;
    EventChannel eventConditionCheckerStartTimeCalculator;

    // Nothing while the window is open; else the level check with the host's current level.
    void StartTournament();
    void CheckLevelCondition(int currentLevelInGame, int levelRequireToOpen) override;
    void CheckGeneralCondition() override {}

protected:
    void Start() override;
};

class TimeChecker : public TournamentBaseClass {
public:
    bool IsFinish = false;
    engine::DateTime CurrentDate;
    engine::DateTime _startDate;
    engine::DateTime EndDate;

    void CalculateStartDayAndEndDay();
    // True when no countdown is to run (before the start, or between two tournaments); numbers
    // today's period under "Current_Tournament_Index".
    bool IsOutOfRange(TournamentStateData& tournamentState, const EventChannel& disableEvent,
                      const EventChannel& concludeEvent);
    void StartTimeCountDown(TournamentStateData& tournamentState, const EventChannel& activeEvent,
                            const EventChannel& concludeEvent);
    std::string DisplayTime(engine::TimeSpan timeSpan, TournamentStateData& tournamentState,
                            const EventChannel& concludeEvent, const EventChannel& disableEvent,
                            const std::string& completedText);
    void CheckIfNewDateConfigToResetTournament();
    static void ChangeToCompleteText(SoSystem::StringVariable& timeValueText,
                                     const std::string& completedText);

protected:
    virtual engine::Routine C_TimeCountDown() = 0;

private:
    engine::RoutineHandle countdown_;
};

class TimeCalculator : public TimeChecker {
public:
    std::string completedText = "COMPLETED";
    EventChannel eventTimeCalculatorConcludeTournament;
    EventChannel eventConditionCheckerTimeCalculatorDisableTour;
    EventChannel eventTimeCalculatorActiveTournament;
    std::shared_ptr<SoSystem::StringVariable> timeValueText;
    std::shared_ptr<TournamentStateData> tournamentState;

    void StartCheckTimeForTournament();
    void ChangeTextWhenFinishTour();

protected:
    engine::Routine C_TimeCountDown() override;
};

}  // namespace Tournament
