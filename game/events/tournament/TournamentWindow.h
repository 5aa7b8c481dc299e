#pragma once
// The tournament window: its frame that scales in, the countdown label, the join screen, the
// ranked rows with medals, flags and reward icons (and the player's row stuck to the top or the
// bottom while it is scrolled away), the claim panel with its gift box, and the popup
// "StateTournament" that holds them. The scene object "TournamentSystem" carries the module's
// logic and joins its event channels to the window and to the home screen's button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameState.h"
#include "game/core/state/GameStateNode.h"
#include "game/events/tournament/TournamentGlue.h"

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace Tournament {

class RewardIconDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> textAmount;
    engine::Ref<engine::ui::Image> checkImage;
    std::string prefixCharacter = "X";

    void InitGraphic(const std::shared_ptr<engine::Sprite>& spriteDefault,
                     const std::shared_ptr<engine::Sprite>& spriteAfterClaim, int amount);
    void SwitchToAfterReceiveReward();

private:
    std::shared_ptr<engine::Sprite> _iconSpriteAfterClaim;
};

class ParticipantDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> placementText, nameText, scoreText;
    engine::Ref<engine::ui::Image> medalIcon, flagImage, background;
    engine::Ref<RewardIconDisplay> rewardIconDisplay;
    engine::Vec2 medalPosition{-370, 0};
    const RewardPack* rewardPack = nullptr;

    void Init(int placement, const std::shared_ptr<engine::Sprite>& flag,
              const std::string& namePlayer, int score, bool isPlayer, const RewardPack* pack);
    void TopUIInit(int placement);
    void ChangeToOpenSpire(bool isForceShow);
    bool IsPlayer() const { return _isGiftBox; }

private:
    bool _isGiftBox = false;
};

class LeaderBoardDisplay : public LeaderboardTournament {
public:
    std::shared_ptr<ParticipantDataTable> participantDataTable;
    std::shared_ptr<TournamentStateData> tournamentStateData;
    EventChannel eventCheckConditionStartTournament;
    EventChannel eventLeaderBoardDisplayShowClaimReward;
    engine::Ref<engine::GameObject> leaderBoardTournament;
    engine::Ref<engine::GameObject> participantDisplayTemplate;
    engine::Ref<engine::RectTransform> scrollViewContentTransform;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> viewportRect;
    engine::Ref<ParticipantDisplay> botDisplay, topDisplay;

    virtual void ShowLeaderboardTournament();
    void ScrollToTop();
    void ParticipantPoolHandler();
    // The reward icon object the claim animates: the bottom sticky row's when it shows, else the
    // player's row's.
    engine::GameObject* GetObjectForAnimation() const;
    void OncloseLeaderboardPanel();
    void UpdateTopAndBotDisplayAfterClaim();
    bool IsVisible() const { return _isLeaderboardVisible; }
    ParticipantDisplay* UserDisplay() const { return _userDisplay.get(); }

protected:
    void Start() override;

private:
    engine::Routine C_CheckIfVisible();

    engine::Ref<ParticipantDisplay> _userDisplay;
    std::vector<ParticipantData> _participantData;
    bool _isLeaderboardVisible = false;
};

class ClaimRewardDisplay : public ClaimRewardManager {
public:
    std::shared_ptr<TournamentStateData> tournamentState;
    std::shared_ptr<ParticipantDataTable> participantDataTable;
    engine::Ref<engine::ui::Image> overlayObject;
    engine::Ref<engine::RectTransform> rewardHolder;
    engine::Ref<engine::GameObject> rewardElementTemplate;
    engine::Ref<engine::GameObject> buttonClaim;
    engine::Ref<engine::GameObject> panelParent;
    engine::Ref<engine::GameObject> blockInputPanel;
    engine::Ref<LeaderBoardDisplay> leaderBoard;
    float jumpDuration = 1.35f;

    bool IsUserHaveReward() const;
    void ShowClaimReward();
    // The claim control: grants, marks claimed and returns the window to its rows.
    void OnClaim();
    void TurnOffUIAfterClaim();
    const std::vector<Reward>& RewardsForPlayer() const { return _rewardsForPlayer; }
    bool Animating() const { return static_cast<bool>(_copy); }

protected:
    void Start() override;

private:
    void PlayGiftBoxAnimation(engine::GameObject& source);
    void PlaySingleRewardAnimation(engine::GameObject& source);
    engine::GameObject* CopyOf(engine::GameObject& source, bool keepChildren);

    std::vector<Reward> _rewardsForPlayer;
    std::shared_ptr<engine::Sprite> _chestClose, _chestOpen;
    float _overlayObjectAlpha = 0.7f;
    engine::Ref<engine::GameObject> _copy;
    engine::Ref<engine::GameObject> _source;
    bool _claimStarted = false;
};

// The pop-up of a row's gift box: the pack's rewards beside the row; any press hides it.
class GiftMessage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> LayoutTransform;
    engine::Ref<engine::RectTransform> PanelBackground;
    float sizeForThree = 560;
    float sizeForTwo = 380;

    void ShowGiftBoxInfo(const ParticipantDisplay& row);
    void AdjustSizeOfPanelBackground(size_t rewardAmount);
    void Hide();
    bool Showing() const { return panel && panel->activeSelf(); }

protected:
    void Start() override;
    void Update() override;

private:
    // The press that opened it is not the one that hides it.
    int64_t _openedFrame = -1;
};

class TimeDisplayText : public engine::Behaviour {
public:
    std::shared_ptr<SoSystem::StringVariable> timeValue;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> text;
};

class LoadingPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loadingIcon;

protected:
    void Start() override;
};

class TournamentOverlay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> movablePanel;
    engine::Ref<engine::GameObject> background;
    std::shared_ptr<SoSystem::BoolVariable> isOpeningUI;
    engine::Ref<TournamentUtility> tournamentUtility;
    float durationIn = 0.25f;
    float durationOut = 0.2f;
    float fadeOutDelayTime = 0;

    void OnCloseWithButton(std::function<void()> closed);

protected:
    void OnEnable() override;
};

// What the window asks of any join screen.
class JoinScreenManager : public TournamentBaseClass {
public:
    virtual void ShowJoinScreen() = 0;
    static void TrackJoinButton();
};

// The join screen: shown while the player has not joined.
class JoinScreen : public JoinScreenManager {
public:
    engine::Ref<engine::GameObject> joinScreenUI;

    void ShowJoinScreen() override;
};

// The game's screen animation on a screen of the window: the title first, then the other nodes,
// each later by half of the one before; out again in reverse, the background last.
struct TournamentScreenFades {
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<GameStateBackground> background;
    std::vector<engine::Ref<GameStateNode>> AllStateNodes;

    void FadeIn();
    void FadeOut();
};

class YorpTournamentJoinScreen : public JoinScreen {
public:
    TournamentScreenFades fades;

    // Fades in while the player has not joined; the join screen's own rule in every case.
    void ShowJoinScreen() override;
    void OnFadeOutTitle() { fades.FadeOut(); }
};

class YorpTournamentLeaderBoardDisplay : public LeaderBoardDisplay {
public:
    TournamentScreenFades fades;

    // Fades in once the player has joined; the leaderboard's own rule in every case.
    void ShowLeaderboardTournament() override;
    void OnFadeOutTitle() { fades.FadeOut(); }
};

// The window's controls, as the scene's buttons reach them.
class ActionButtonsHolder : public AFramework::SingletonMono<ActionButtonsHolder> {
public:
    std::function<void()> TournamentButtonPressDefaultEvent;
    std::function<void()> JoinButtonPressDefaultEvent;
    std::function<void()> ClaimButtonPressDefaultEvent;

    void OnPressJoinButton() {
        if (JoinButtonPressDefaultEvent) JoinButtonPressDefaultEvent();
    }
    void OnPressClaimButton() {
        if (ClaimButtonPressDefaultEvent) ClaimButtonPressDefaultEvent();
    }
    void OnPressTournamentButton() {
        if (TournamentButtonPressDefaultEvent) TournamentButtonPressDefaultEvent();
    }
};

class TournamentButton : public engine::Behaviour {
public:
    void OnPressTournamentButton();
};

}  // namespace Tournament

class StateTournament : public GameState {
public:
    engine::Ref<Tournament::YorpTournamentLeaderBoardDisplay> leaderBoard;
    engine::Ref<Tournament::ClaimRewardDisplay> claimReward;
    engine::Ref<Tournament::YorpTournamentJoinScreen> joinScreen;
    engine::Ref<Tournament::TournamentOverlay> overlay;
    engine::Ref<Tournament::DataManager> dataManager;
    engine::Ref<Tournament::TournamentUtility> utility;
    engine::Ref<Tournament::ConditionChecker> conditionChecker;
    std::shared_ptr<SoSystem::BoolVariable> isOpeningUI;

    void OnEnter(bool isAnim) override;
    void OnJoin();
    void OnClose();

    // The popup and the module's scene object, wired together.
    static StateTournament* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
    // The home screen's tournament button opens the window and shows while a tournament runs.
    void ConnectHomeButton(const engine::Ref<engine::GameObject>& button);
};
