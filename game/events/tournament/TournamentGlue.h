#pragma once
// What joins the tournament to the game: the ranked list with the player's entry, the claim's
// rules, the stars that become tournament score, the home screen's rule for opening the window
// by itself, and the host callbacks filled with the game's rewards, sounds, overlay and
// analytics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiEvent.h"
#include "game/events/tournament/TournamentSimulation.h"

namespace Tournament {

// The leaderboard's rules (its window draws them).
class LeaderboardTournament : public TournamentBaseClass {
public:
    std::shared_ptr<SoSystem::BoolVariable> isOpeningUI;

    const std::string& KeyString() const { return _keyString; }
    void UpdateUserNameAndCountry();
    // The participants with the player's entry appended, sorted by score (stable: the player
    // ranks after participants with an equal score).
    std::vector<ParticipantData> CreateLeaderboardFromRawData(const ParticipantDataTable& rawData,
                                                              bool isDescending) const;
    static const RewardPack* FindRewardPack(int placement);
    bool IsCurrentUserInLeaderboard(size_t indexOfLeaderboard,
                                    const std::vector<ParticipantData>& participantData) const;
    // After a concluded tournament that lies behind a newer period: the player's state starts
    // again and a new start check runs.
    void OnCloseLeaderboard(const TournamentStateData& tournamentStateData,
                            const EventChannel& eventCheckConditionStartTournament);

protected:
    void Start() override;

private:
    std::string _keyString;
};

// The claim's rules (its window animates them).
class ClaimRewardManager : public TournamentBaseClass {
public:
    static int PlayerPlacementInLeaderboard(const ParticipantDataTable& participantDataTable);
    static bool IsUserReceiveReward(const ParticipantDataTable& participantDataTable,
                                    const TournamentStateData& tournamentState, int placement);
    // Each reward through the host, in order; none without the host's callback.
    static bool ReceiveReward(const std::vector<Reward>& rewardsForPlayer);
    static void TrackPlacement(const ParticipantDataTable& participantDataTable);
    static const RewardPack* FindRewardPackWithPlacement(int placement) {
        return LeaderboardTournament::FindRewardPack(placement);
    }
    // The claim control: marks the reward claimed and grants it, then saves the settings once,
    // so a kill leaves both or neither.
    static bool Claim(const ParticipantDataTable& participantDataTable);
};

// The home screen's side of the tournament.
class TournamentUtility : public TournamentBaseClass {
public:
    engine::Ref<ConditionChecker> conditionChecker;
    engine::Ref<DataManager> dataManager;
    std::shared_ptr<TournamentStateData> tournamentState;
    engine::Ref<engine::GameObject> tournamentButton;

    // Stars won: the current score always; while Active also the change counter and the ranked
    // score.
    void IncreaseUserScore(int increaseAmount);
    bool IsShowPopUpTournament(int inHomeCount, int timeAppearInADay, int scoreDifference);
    bool CheckTimeConditionToShowPopup(int timeAppearInADay, int scoreDifference);
    bool CheckTournamentStateToShowPopup();
    // As a tap on the home's tournament button.
    void AutoShowTournament();

    // Raised when the window is closed with its button.
    engine::ui::UiEvent<> OnCloseUIEvent;
    int AddListenerToOnClose(const engine::Object* owner, std::function<void()> method) {
        return OnCloseUIEvent.AddListener(owner, std::move(method));
    }
    void RemoveListener(int listener) { OnCloseUIEvent.RemoveListener(listener); }
    void InvokeOnCloseEvent() const {
        if (OnCloseUIEvent.listenerCount() > 0) OnCloseUIEvent.Invoke();
    }

private:
    TournamentState State() const;
};

// The game's host callbacks.
class YorpTournamentActionRequired : public TournamentBaseClass {
public:
    static constexpr const char* kSound = "Sparkly Fairy Magic 2";
    static YorpTournamentActionRequired*& Instance();
    engine::Ref<ConditionChecker> conditionChecker;

    static void CheckLevelCondition();
    // The signed-in account's display name becomes the player's tournament name.
    static void UpdateUserName();
    void OnLoginSuccess() { UpdateUserName(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The module's sample binding: every callback only logs, and the current level is its own.
class DemoActionRequired : public TournamentBaseClass {
public:
    int CurrentLevel = 1;

protected:
    void Awake() override;
};

}  // namespace Tournament
