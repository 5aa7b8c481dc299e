#pragma once
// The home screen "Home": the Play button, the coin count, the level and star chest bars, the
// piggy bank, the offer and daily reward buttons and the live-event buttons. Every entry
// refreshes them and then runs the automatic popup sequence: the reward fly-in of won levels
// first, then at most one popup from the first list and, once that is closed, one more from a
// shorter list (the update popup may add one). Play restores a saved level, opens the booster
// selection from the Thunder booster's level, or starts the level at once.
//
// The screen is also the host the social screens read the player's level and coins through.
// Parts of the home screen that other subsystems still have to build (the bottom bar, the
// offers, the daily reward, the seasonal tutorials, the campaign mini-game, the tournament, the
// live events' buttons) say so in the log and count as absent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"
#include "game/social/screens/ISocialServicesConstant.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace SoSystem {
class GameEvent;
}
class BottomController;
class ButtonEventOffer;
class BottomPanel;
class IconBtnAnimManager;
class ItemBottom;
class MissionPassGameEvent;
namespace MetaLayer::DailyReward {
class DailyRewardButton;
}
class PlayButton;
class SpineBtnAnimManager;
class StateHomeAnimation;

class GameEventNode;

namespace testing_support {
struct HomeProbe;
}

class StateHome : public GameState, public ISocialServicesConstant {
public:
    // Keys of the once-a-day gates of the automatic special offer and piggy bank.
    static constexpr const char* AutoShowSpecialOffer = "AutoShowSpecialOffer";
    static constexpr const char* AutoShowPiggyBank = "AutoShowPiggyBank";
    // Stars that fill the star chest; levels per level chest.
    static constexpr int kStarChestTarget = 1000;
    static constexpr int kLevelsPerChest = 5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnEnter(bool isAnim) override;
    // The special offer's countdown, while home or the shop popup shows.
    void Update() override;
    void OnExit(bool isAnim) override;
    void OnAppearAfterDismissHigherState() override;
    void GoBack() override;
    void OnKeyBack() override;
    void OnPopupShown() override { HideTopRightFunctionButton(); }
    // A closing popup may have spent or given coins (not when all close at once).
    void OnPopupHidden(bool all) override;
    void OnGameplayStartsAtLevel1() override { InitIconButtonAtHome(); }

    // ---- what other components call ----
    void UpdateEventOfferAvailable();
    // Shown from level 5 on.
    void UpdatePiggyBankUI();
    void UpdateCoinQuanlity();
    // Both chests; does nothing while a home fly-in is pending.
    void UpdateProgressChest();
    void UpdateLevelChestProgress();
    void UpdateStarChestProgress();
    void SwitchToGuildView();
    void SwitchToHomeView();
    void RefreshHome();
    // The live-event buttons again (a cloud pull may have changed their data).
    void RefreshGameEvents();
    // The home screen pushes no score of its own (the board screens push after their sign-in):
    // nothing is pushed and the callback is not called.
    void CheckAndPushScoreToLeaderboardIfNeeded(const std::function<void()>& /*callback*/) {}
    void OnPlayClicked();
    // The home screen has no top-right button: both do nothing.
    void ShowTopRightFunctionButton() {}
    void HideTopRightFunctionButton() {}
    void RefreshPlayButton();
    void UpdateGameEventButtons();
    bool AutoShowPopupCheck() const { return _autoShowPopupCheck; }
    // Adds the coins at once and flies up to 10 of them into the coin count.
    void DoAnimIncreaseGem(int volume);
    void PlayPiggyAnim();
    void StopPiggyBankAnim();

    // ---- buttons ----
    void OnLevelChestClicked();
    void OnStarChestClicked();
    void OnShopClicked();
    void OnLeaderboardClicked();
    void OnGuildClicked();

    void CheckRewardsOnButtonAtHome();
    // The settings popup's help centre.
    static void OpenHelpCentre();

    // ---- the social screens' host ----
    bool SocialServicesEnable() const override;
    int LeaderboardEnableOnLevel() const override;
    int UserLevel() const override;
    int UserGold() const;
    void UserGold(int value);
    // The level number for the level leaderboard's id, else -1.
    int LeaderboardScore(const std::string& leaderboardID) const override;
    void TrackEvent(const std::string& eventName, const nlohmann::json* para = nullptr);
    void DeleteDeviceData() override;
    void DeleteDeviceDataForAccountDeletion() override;
    void PullPlayerDataFromServer(const nlohmann::json& serverData) override;
    nlohmann::json PlayerDataToPushToServer() override;
    void SyncDataWithServerData(const nlohmann::json& serverData) override;

    // "hh:mm:ss" with all whole hours (more than 24 can show).
    static std::string FormatTimeLeft(double totalSeconds);

    // The home widgets the parts list hands to other subsystems: the play button (the mini-game
    // hub's way back), the butterfly challenge's place and the tournament's button.
    engine::GameObject* PlayButtonObject() const;
    // The next entry reopens the mini-game's level list first (after a visit to the mini-game).
    void SetForceShowFakeAdMiniGamePopup(bool on) { ForceShowFakeAdMiniGamePopup = on; }
    engine::GameObject* ButterflyChallengeButton() const { return butterflyChallengeButton.get(); }
    const engine::Ref<engine::GameObject>& TournamentButtonObject() const {
        return TournamentButton;
    }
    // The merge mode's button (hidden until the merge mode's bridge shows it).
    engine::ui::Button* MergeButton() const;

    // The shared event raised on every entry before the automatic checks; other modes listen to
    // it by this name.
    static constexpr const char* kOnBeforeCheckingAutoUiElementsAsset =
        "Home/OnBeforeCheckingAutoUiElements";

    // The screen "Home" with its whole layout.
    static StateHome* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // Tests read and arrange the screen's widgets and state through this one helper.
    friend struct testing_support::HomeProbe;

    // Raised on every entry before the automatic checks (optional).
    std::shared_ptr<SoSystem::GameEvent> _onBeforeCheckingAutoUiElements;
    engine::Ref<engine::ParticleSystem> TEMP_SnowParticle;
    engine::Ref<engine::ui::Button> ButtonPlay;
    engine::Ref<engine::RectTransform> PiggyBank;
    engine::Ref<engine::GameObject> ButtonPiggyBank;
    engine::Ref<engine::ui::Text> PiggyBankCoinQuantityText;
    engine::Ref<engine::ui::Image> ImageSetting;
    engine::Ref<::PlayButton> playButton;
    engine::Ref<engine::ui::Text> CoinQuanlity;
    engine::Ref<engine::ui::Text> TextLevelChestProgress;
    engine::Ref<engine::ui::Text> TextStarChestProgress;
    engine::Ref<engine::ui::Image> ImageProgressLevel;
    engine::Ref<engine::ui::Image> ImageProgressStar;
    // The fill that stands for an empty bar; a full bar is 1 minus it.
    float ProgressLevelStarBorderValue = 0.05f;
    engine::Ref<engine::ui::Button> ButtonLevelChest;
    engine::Ref<engine::ui::Button> ButtonStarChest;
    engine::Ref<engine::GameObject> LevelChestIncompletePart;
    engine::Ref<engine::GameObject> LevelChestCompletePart;
    engine::Ref<engine::GameObject> StarChestInconpletePart;
    engine::Ref<engine::GameObject> StarChestCompletePart;
    engine::TweenHandle SequenceLevelChest;
    engine::TweenHandle SequenceStarChest;
    engine::Ref<engine::RectTransform> StarChestImage;
    engine::Ref<engine::RectTransform> LevelChestImage;
    engine::Ref<engine::ui::Button> ButtonSpecialOffer;
    engine::Ref<engine::ui::Text> TimeLeft;
    engine::Ref<engine::GameObject> NoAdButton;
    engine::Ref<engine::RectTransform> bottomPanel;
    float BottomPanelYPosWithBanner = 0;
    // The bar inside bottomPanel and the view above it.
    engine::Ref<engine::RectTransform> BottomNavigationBar;
    engine::Ref<engine::RectTransform> BottomNavigationBar_MainView;
    // The bar's tab row and page switcher, and the two pages the screen switches to itself.
    engine::Ref<::BottomPanel> BottomNavigationBarTabs;
    engine::Ref<BottomController> bottomController;
    engine::Ref<ItemBottom> ItemBottom_Home;
    engine::Ref<ItemBottom> ItemBottom_Guild;
    engine::Ref<IconBtnAnimManager> iconBtnAnimManager;
    engine::Ref<SpineBtnAnimManager> spineBtnAnimManager;
    // The holder of the event offer's season button.
    engine::Ref<::ButtonEventOffer> ButtonEventOffer;
    engine::DateTime EndDateOfEventOffer;
    engine::Ref<MetaLayer::DailyReward::DailyRewardButton> dailyRewardButton;
    engine::Ref<engine::ui::Image> PrizeBox;
    engine::ui::Sprite BluePrizeBox;
    engine::ui::Sprite RedPrizeBox;
    bool ForceShowFakeAdMiniGamePopup = false;
    engine::TweenHandle piggyBankSequence;
    int count = -1;
    engine::Ref<StateHomeAnimation> stateHomeAnimation;
    engine::Ref<MissionPassGameEvent> missionPassGameEvent;
    engine::Ref<engine::GameObject> butterflyChallengeButton;
    // The live-event widgets placed on the home screen, shown and hidden with it.
    std::vector<engine::Ref<GameEventNode>> ListGameEventNodes;
    engine::Ref<engine::GameObject> TournamentButton;
    engine::Ref<engine::ui::Button> mergeButton;
    int _autoShowPopupStep = 0;
    bool _autoShowPopupCheck = true;
    bool _autoShowRewardsOnButton = true;
    bool _didShowForceUpdate = false;
    int _doubleCheckAutoShowMisssionPass = 0;
    // A live event's popup opened by the sequence is on screen; its closing moves the sequence on.
    bool _waitingForEventPopup = false;
    // The sequence stands behind a popup it did not open; that popup's closing takes no step.
    bool _autoShowBehindPlayersPopup = false;
    int _playClickBlockedTimes = 0;
    GPoolManager::Template CoinTemplate;
    engine::Ref<engine::RectTransform> Coin;

    void UpdatePrizeBoxSprite();
    void UpdateSpecialOfferAvailability();
    void InitIconButtonAtHome();
    void UpdateBottomPanelPosition();
    // Every tab of the bottom bar looks again at its notification dot.
    void UpdateTabNotificationDots();
    void CheckDailyRewardAvailable();
    void SetupSocialServicesConstant();
    void OnEventClicked();
    void OnSpecialClicked();
    void OnPiggyBankClicked();
    void OnSettingClicked();
    void OnMailBoxClicked();
    // ---- the automatic popup sequence ----
    void AutoRun();
    void CheckAndAutoShowPopup(int inHomeCount);
    void CheckAndAutoShowPopupBySequence(int inHomeCount);
    void OnStateClaimAllRewardShow(bool onShow);
    // The live events' popups are not the state machine's, so it does not report their closing.
    void OnGameEventPopupHidden();
    void CheckAndInvokeShortcutAction();
    bool CheckAndOpenLevelChest();
    bool CheckAndOpenStarChest();
    bool CheckAndShowXmasEventTutorial();
    bool CheckAndShowValentineEventTutorial();
    bool CheckAndShowEasterEventTutorial();
    bool CheckAndShowMotherDayEventTutorial();
    bool CheckAndShowSummerEventTutorial();
    bool CheckAndShowTutorialMiniGameAtHome();
    // The fill of a bar standing at share (0..1) between the border b and 1 - b.
    static float BarFill(float share, float border);
    // One check of the lists; true when it showed or started something.
    bool RunCheck(int check, int inHomeCount);
    bool CheckAndAutoShowDailyReward();
    bool CheckAndAutoShowEventOffer();
    bool CheckAndAutoShowSpecialOffer();
    bool CheckAndAutoShowPiggyBank();
    bool CheckAndAutoShowMissionPass();
    bool CheckAndAutoShowAllGameEvents();
    bool CheckAndAutoShowTournament(int inHomeCount);
    bool CheckAndAutoShowOfflineAds();
    bool CheckAndAutoShowGuildChatPopup();
    bool CheckAndAutoShowSpecialWeek();
    void EndSequence();
    // Opens a popup of the sequence, without its entry animation when it is the entry's first.
    void OpenAutoPopup(const std::string& name, bool& shouldShowWithoutAnim);
    void SetChestLook(engine::TweenHandle& pulse, engine::RectTransform* image,
                      engine::GameObject* complete, engine::GameObject* incomplete,
                      bool isComplete);
    engine::Routine CoinFlyRoutine(int volume);
    engine::Routine CoinCountRoutine(int from, int to);
    void Later(float seconds, std::function<void()> fn);

    // The layout, panel by panel, in the order Create builds them.
    struct Layout;
    void BuildTopBar(Layout& layout);
    void BuildChests(Layout& layout);
    void BuildOfferColumn(Layout& layout);
    void BuildEventColumn(Layout& layout);
    void BuildCornerButtons(Layout& layout);
    void BuildPlay(Layout& layout);
    void BuildBottomBar(Layout& layout);
    void BuildIdleAnimations(Layout& layout);
    void BuildRewardFlyIn(Layout& layout);
    void BuildCoinFlyIn(Layout& layout);
};
