#include "game/screens/home/StateHome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "engine/ui/UiShine.h"
#include "engine/web/Network.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/shortcuts/ShortcutAdapter.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/TournamentGlue.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/postbid/offlineads/StateOfflineAds.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/components/FakeShadowText.h"
#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/HomeBottomBar.h"
#include "game/screens/home/HomeView_ShopPanel.h"
#include "game/screens/home/IconBtnAnim.h"
#include "game/screens/home/IconBtnAnimManager.h"
#include "game/screens/home/ItemBottom.h"
#include "game/screens/home/LiveEventPlaces.h"
#include "game/screens/home/MovingBaseAnim.h"
#include "game/screens/home/PlayButton.h"
#include "game/screens/home/SpineBtnAnimManager.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/modes/StateMiniGame.h"
#include "game/screens/prompts/ForceUpdateChecker.h"
#include "game/screens/settings/StateSetting.h"
#include "game/shop/EventOfferEntryPoints.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateDailyReward.h"
#include "game/shop/StateEventOffer.h"
#include "game/shop/StateOpenChest.h"
#include "game/shop/StateShop.h"
#include "game/shop/Yorp_GameEventClaimAllReward.h"
#include "game/shop/dailyreward/DailyRewardButton.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/themes/SeasonalSkinUI.h"
#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/MailBoxButton.h"
#include "game/social/screens/NotificationDot.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialLeaderboardManager.h"
#include "game/social/screens/TeamChatNotification.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "game/social/services/GuildListener.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/android/LocalAndroidActivity.h"

using engine::Log;
using engine::Ref;
using engine::TweenClock;
using engine::Tweens;
namespace Vibrate = QorvexLibs::Vibrate;

namespace {

StateManager* Machine() { return engine::FindObjectOfType<StateManager>(); }

GameManager* Runner() { return GameManager::Existing(); }

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void StateHome::Awake() {
    SetupSocialServicesConstant();
    if (bottomPanel) BottomPanelYPosWithBanner = bottomPanel->anchoredPosition.y;
    Yorp_GameEventClaimAllReward::OnShowClaimAll().AddListener(
        this, [this] { OnStateClaimAllRewardShow(true); });
    Yorp_GameEventClaimAllReward::OnHideClaimAll().AddListener(
        this, [this] { OnStateClaimAllRewardShow(false); });
}

void StateHome::Start() {
    if (ButtonEventOffer) ButtonEventOffer->SetCanvas(Canvas());
    UpdateEventOfferAvailable();
    GameDataEvents::CoinChanged().AddListener(this, [this] { UpdateCoinQuanlity(); });
    GameDataEvents::ChestClaimed().AddListener(this, [this] { UpdateProgressChest(); });
    // A level that changes while home shows (a cloud pull) shows on its play button at once.
    GameDataEvents::LevelChanged().AddListener(this, [this](int) {
        StateManager* states = Machine();
        if (states && states->CurrentState() == this) RefreshPlayButton();
    });
    // Coin texts refresh a moment after a team is made or its information changes.
    for (GuildEvent* event : {&GuildListener::OnCreate(), &GuildListener::OnUpdateInfo()})
        event->AddListener(this, [](bool, std::optional<std::string>, CloudValue) {
            StateShop::UpdateCoinText(0.2f);
        });
    SpecialOfferController::SetHomeButton(ButtonSpecialOffer ? &ButtonSpecialOffer->gameObject()
                                                             : nullptr);
    SpecialOfferController::WindowStarted().AddListener(this, [this] { UpdatePrizeBoxSprite(); });
    SpecialOfferController::AvailabilityChanged().AddListener(
        this, [this] { UpdateSpecialOfferAvailability(); });
    StateEventOffer::Exited().AddListener(this, [this] { UpdateEventOfferAvailable(); });
    if (GameEventPopupManager* popups = GameEventPopupManager::I())
        popups->HideGameEventPopup.AddListener(this, [this] { OnGameEventPopupHidden(); });
}

void StateHome::Later(float seconds, std::function<void()> fn) {
    Tweens::DelayedCall(this, seconds, std::move(fn)).Clock(TweenClock::Real);
}

void StateHome::OnPopupHidden(bool all) {
    if (all) return;
    ShowTopRightFunctionButton();
    UpdateCoinQuanlity();
}

void StateHome::OnEnter(bool isAnim) {
    // Every holder variant of the level runner hides while home shows.
    if (GameManager* runner = Runner()) {
        runner->Boosters().SetActiveBoxManager(false);
        runner->IsStarted(false);
    }
    Later(0.5f, [] { NotificationDot::RefreshAllNotificationDots(); });
    MusicManager::playMusicAtHome();

    if (ButtonPlay) ButtonPlay->SetInteractable(true);
    UpdatePiggyBankUI();
    UpdateSpecialOfferAvailability();
    RefreshPlayButton();

    if (ImageSetting) {
        engine::ui::Image* image = ImageSetting.get();
        Tweens::Kill(image);
        image->color.a = 0;
        engine::ui::Fade(*image, 1.0f, 0.3f).Clock(TweenClock::Real);
    }

    GameState::OnEnter(isAnim);
    Later(0.2f, [this] { UpdateBottomPanelPosition(); });

    UpdateCoinQuanlity();
    UpdateProgressChest();
    UpdateEventOfferAvailable();
    CheckDailyRewardAvailable();

    _autoShowPopupStep = 0;
    _playClickBlockedTimes = 0;
    _autoShowPopupCheck = true;
    _waitingForEventPopup = false;
    _autoShowBehindPlayersPopup = false;
    _autoShowRewardsOnButton = true;
    _didShowForceUpdate = false;
    UpdateTabNotificationDots();

    if (_onBeforeCheckingAutoUiElements) _onBeforeCheckingAutoUiElements->Raise();
    if (TEMP_SnowParticle) {
        Log::Info("TEMP_SnowParticle OnEnter isPlaying ",
                  TEMP_SnowParticle->isPlaying() ? "True" : "False");
        TEMP_SnowParticle->gameObject().SetActive(true);
        TEMP_SnowParticle->Play();
    }
    ++count;

    StateHomeTransition* transition = StateHomeTransition::instance.get();
    const float wait = transition && transition->IsPlayingShowAnimation
                           ? transition->WaittingDuration + transition->FadeOutDuration
                           : 0.02f;
    Later(wait, [this] { AutoRun(); });

    UserManager* users = UserManager::instance();
    if (users && users->CurrentUser() && LoginManager::IsLoggedIn() &&
        Yorp_SocialAccountData::HaveAnyProvider()) {
        users->LoadUser(
            [refresh = engine::Bound(this, [this] { RefreshHome(); })](bool success, bool hasUser) {
                if (success && hasUser) {
                    SocialAccountData::SyncDataWithServerData();
                    refresh();
                }
                NotificationDot::RefreshAllNotificationDots();
            });
    }

    for (const auto& node : ListGameEventNodes)
        if (node) node->OnShow();
    if (iconBtnAnimManager) iconBtnAnimManager->DoAnim(false);
    if (spineBtnAnimManager) spineBtnAnimManager->PlayAnim();
    TeamChatNotification::Subscription(true);
    if (FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance())
        hub->CheckAndEnableNotification(GameData::GetCurrentLevel() + 1);
    TrackingHelper::GameScreenId = InGameScreenId::HomeScreen;
}

void StateHome::UpdateTabNotificationDots() {
    if (!BottomNavigationBarTabs) return;
    // The tab in view is being looked at: once the dots start (the level may have reached them
    // since the bar was built) it counts as opened instead of showing a dot over itself.
    for (const auto& tab : BottomNavigationBarTabs->MovingBaseAnims()) {
        if (!tab) continue;
        if (tab->isDisplay)
            tab->DisableNotificationDot();
        else
            tab->UpdateNotificationDot();
    }
}

void StateHome::OnDestroy() { ISocialServicesData::SetDelegate(nullptr, nullptr); }

void StateHome::OnExit(bool isAnim) {
    if (ThemeCollectionManager* themes = ThemeCollectionManager::I()) themes->CleanUpThemeItems();
    if (GameManager* runner = Runner())
        if (BoxManager* box = runner->Holder().GetBoxManager()) box->gameObject().SetActive(true);
    if (ImageSetting) {
        engine::ui::Image* image = ImageSetting.get();
        Tweens::Kill(image);
        engine::ui::Fade(*image, 0.0f, 0.3f).Clock(TweenClock::Real);
    }
    StopPiggyBankAnim();
    Later(GameState::durationOut + 0.5f, [] {
        if (auto& hide = MetaLayer::DailyReward::DailyRewardButton::OnSetActive()) hide(false);
    });
    if (ButtonEventOffer) ButtonEventOffer->gameObject().SetActive(false);
    if (TEMP_SnowParticle) {
        if (TEMP_SnowParticle->isPlaying()) TEMP_SnowParticle->Stop();
        TEMP_SnowParticle->gameObject().SetActive(false);
    }
    GameState::OnExit(isAnim);
    for (const auto& node : ListGameEventNodes)
        if (node) node->OnHide();
    TeamChatNotification::Subscription(false);
}

void StateHome::GoBack() { GameState::GoBack(); }

void StateHome::OnKeyBack() {
    StateManager* sm = Machine();
    if (sm && sm->IsBusy()) return;
    // The home screen never closes the app: it goes to the background.
    if (!sdk::AndroidActivity::Current().MoveTaskToBack(true))
        Log::Warning("StateHome - the app could not be sent to the background");
}

// ---- what other components call --------------------------------------------------------------

void StateHome::UpdateEventOfferAvailable() {
    const int L = GameData::GetCurrentLevel();
    bool offered = StateEventOffer::IsSessionNameAvailable() &&
                   StateEventOffer::EventOfferIndex() < StateEventOffer::TotalPack() - 1 &&
                   L + 1 >= StateEventOffer::RequiredLevel;
    if (offered) {
        const auto end = StateEventOffer::EndDate();
        offered = end.has_value();
        if (end) EndDateOfEventOffer = *end;
    }
    if (!ButtonEventOffer) return;
    if (offered) ButtonEventOffer->SetActiveButton(true);
    ButtonEventOffer->gameObject().SetActive(offered);
}

void StateHome::UpdatePrizeBoxSprite() {
    if (!PrizeBox) return;
    PrizeBox->sprite = SpecialOfferController::ShouldShowRemoveAd() ? BluePrizeBox : RedPrizeBox;
}

void StateHome::UpdatePiggyBankUI() {
    if (ButtonPiggyBank) ButtonPiggyBank->SetActive(GameData::GetCurrentLevel() > 3);
}

void StateHome::UpdateSpecialOfferAvailability() {
    if (ButtonSpecialOffer)
        ButtonSpecialOffer->gameObject().SetActive(SpecialOfferController::CanShowSpecial());
    UpdatePrizeBoxSprite();
}

void StateHome::Update() {
    const auto shows = [](const GameState* screen) {
        return screen && screen->Canvas() && screen->Canvas()->enabled();
    };
    StateManager* states = Machine();
    if (!shows(this) && !(states && shows(states->FindPopupByName("Shop")))) return;
    if (ButtonEventOffer && ButtonEventOffer->gameObject().activeInHierarchy())
        ButtonEventOffer->CheckUpdateUIButton(EndDateOfEventOffer);
    SpecialOfferController* offer = SpecialOfferController::I();
    offer->_Update();
    if (TimeLeft) TimeLeft->text = offer->TimeLeftText();
    if (ButtonSpecialOffer && offer->TimeToNextSpecialOffer() <= engine::TimeSpan::Zero())
        ButtonSpecialOffer->gameObject().SetActive(false);
}

void StateHome::UpdateCoinQuanlity() {
    if (CoinQuanlity) CoinQuanlity->text = std::to_string(GameData::GetGem());
}

float StateHome::BarFill(float share, float border) {
    share = std::clamp(share, 0.0f, 1.0f);
    // Two pieces that meet at 0.5: below it the bar grows from the border, above it towards the
    // far border.
    if (share <= 0.5f) return border + share * (1 - 2 * border);
    return (1 - border) - (1 - share) * (1 - 2 * border);
}

void StateHome::SetChestLook(engine::TweenHandle& pulse, engine::RectTransform* image,
                             engine::GameObject* complete, engine::GameObject* incomplete,
                             bool isComplete) {
    pulse.Kill();
    if (image) image->SetLocalScale({1, 1, 1});
    if (isComplete && image) {
        auto& seq = Tweens::Sequence();
        seq.Append(Tweens::ScaleTo(*image, 1.07f, 0.5f))
            .Append(Tweens::ScaleTo(*image, 1.0f, 0.5f));
        seq.Loops(-1).Clock(TweenClock::Real);
        pulse = seq;
    }
    if (complete) complete->SetActive(isComplete);
    if (incomplete) incomplete->SetActive(!isComplete);
}

void StateHome::UpdateLevelChestProgress() {
    const int L = GameData::GetCurrentLevel();
    const int n = GameData::GetLevelChestRewardNext();
    if (TextLevelChestProgress)
        TextLevelChestProgress->text =
            std::to_string(L + 1) + "/" + std::to_string(kLevelsPerChest * n);
    const float share = static_cast<float>(L + 6 - kLevelsPerChest * n) / kLevelsPerChest;
    if (ImageProgressLevel)
        ImageProgressLevel->SetFillAmount(BarFill(share, ProgressLevelStarBorderValue));
    SetChestLook(SequenceLevelChest, LevelChestImage.get(), LevelChestCompletePart.get(),
                 LevelChestIncompletePart.get(), L + 1 >= kLevelsPerChest * n);
}

void StateHome::UpdateStarChestProgress() {
    const int S = GameData::GetStarChestProgress();
    if (TextStarChestProgress)
        TextStarChestProgress->text = std::to_string(S) + "/" + std::to_string(kStarChestTarget);
    if (ImageProgressStar)
        ImageProgressStar->SetFillAmount(
            BarFill(static_cast<float>(S) / kStarChestTarget, ProgressLevelStarBorderValue));
    SetChestLook(SequenceStarChest, StarChestImage.get(), StarChestCompletePart.get(),
                 StarChestInconpletePart.get(), S == kStarChestTarget);
}

void StateHome::UpdateProgressChest() {
    // A pending fly-in refreshes each half when its label lands.
    if (StateHomeAnimation::NeedPlayAnimation()) return;
    UpdateLevelChestProgress();
    UpdateStarChestProgress();
}

void StateHome::InitIconButtonAtHome() {
    UpdateProgressChest();
    Later(1.0f, [this] { UpdateGameEventButtons(); });
}

void StateHome::SwitchToGuildView() {
    if (!ItemBottom_Guild) return;
    ItemBottom_Guild->onClick();
    if (BottomNavigationBarTabs) BottomNavigationBarTabs->SnapTo(TabType::Guild);
}

void StateHome::SwitchToHomeView() {
    if (!ItemBottom_Home) return;
    ItemBottom_Home->onClick();
    if (BottomNavigationBarTabs) BottomNavigationBarTabs->SnapTo(TabType::Home);
}

void StateHome::RefreshGameEvents() { GameEventManager::I()->OnEnterHome(count); }

void StateHome::RefreshHome() {
    RefreshPlayButton();
    UpdateCoinQuanlity();
    UpdateProgressChest();
    UpdateEventOfferAvailable();
    NotificationDot::RefreshAllNotificationDots();
    UpdateTabNotificationDots();
    if (Tournament::YorpRemoteConfigHandler::DisableForAutoShow()) {
        if (TournamentButton) TournamentButton->SetActive(false);
    } else if (engine::Network::Reachability() != engine::NetworkReachability::NotReachable) {
        Tournament::YorpTournamentActionRequired::CheckLevelCondition();
    }
}

void StateHome::OnPlayClicked() {
    if (StateHomeTransition::instance && StateHomeTransition::instance->IsPlayingShowAnimation)
        return;
    if (_autoShowPopupCheck) {
        ++_playClickBlockedTimes;
        if (_playClickBlockedTimes <= 1) {
            Log::Info("OnPlayClicked _playClickBlockedTimes ", _playClickBlockedTimes);
            return;
        }
    }
    if (StateMiniGame::NeedToPlayMiniGameNow()) {
        StateMiniGame::SetActiveCloseButton(true);
        if (StateManager* sm = Machine()) sm->LoadPopup("MiniGame");
        SetCanvasEnabled(false);
        StateMiniGame::SetCallBackAction(engine::Bound(this, [this] { SetCanvasEnabled(true); }));
        return;
    }
    StateManager* sm = Machine();
    if (!sm || sm->IsBusy()) return;

    if (PlaneManager* plane = PlaneManager::instance()) plane->ResetMaterial();
    GameManager* runner = Runner();
    if (runner) runner->ResetMainGameModeController();

    if (GameData::HasSaveGame()) {
        if (ButtonPlay) ButtonPlay->SetInteractable(false);
        sm->EnableShield();
        if (runner && runner->Clock().GetClockController())
            runner->Clock().GetClockController()->_Reset();
        GameEventManager::instance()->OnRestorePreviousGame();
        if (StateHomeTransition::instance) StateHomeTransition::instance->PlayShowAnimation();
        Ref<StateManager> machine(sm);
        Tweens::DelayedCall(1.0f, [machine] {
            if (machine) machine->LoadState("Game", false);
            Tweens::DelayedCall(0.5f, [] {
                if (GameManager* r = GameManager::Existing()) r->OnPlayClicked();
            }).Clock(TweenClock::Real);
        }).Clock(TweenClock::Real);
        return;
    }

    StateBoosterSelection::ActiveCloseButton = true;
    StateBoosterSelection::Play_Placement = "play_home";
    if (GameData::GetCurrentLevel() + 1 <
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        if (runner)
            runner->StartNewGameWithoutPreBoosterPopup();
        else
            Log::Error("StateHome - no level runner in the scene: the level cannot start");
    } else {
        sm->LoadPopup("StateBoosterSelect");
    }
}

void StateHome::UpdateBottomPanelPosition() {
    float offset = 0;
    const engine::Rect safe = engine::Screen::SafeArea();
    const float canvasHeight = static_cast<float>(engine::Screen::Height());
    if (canvasHeight != safe.height) {
        const float scale = Canvas() ? Canvas()->scaleFactor() : 1;
        const float u = scale > 0 ? safe.y / scale : 0;
        offset = u > 0 ? -u : 0;
    }
    Log::Info("StateHome - bottom bar offset ", offset, " banner ",
              BannerCalculator::kBannerHeight);
    BottomPanelYPosWithBanner = BannerCalculator::kBannerHeight;
    if (!bottomPanel || !BottomNavigationBar) return;
    const float barHeight = BottomNavigationBar->sizeDelta.y;
    auto setLowerEdge = [](engine::RectTransform& rt, float bottom) {
        // Moves the lower edge only; the upper edge stays where it is.
        const float top = rt.anchoredPosition.y + rt.sizeDelta.y * (1 - rt.pivot.y);
        const float height = top - bottom;
        rt.SetSizeDelta({rt.sizeDelta.x, height});
        rt.SetAnchoredPosition({rt.anchoredPosition.x, bottom + height * rt.pivot.y});
    };
    if (AdsManager::IsAdsRemoved()) {
        bottomPanel->SetAnchoredPosition({bottomPanel->anchoredPosition.x, 0});
        if (BottomNavigationBar_MainView) setLowerEdge(*BottomNavigationBar_MainView, barHeight);
        if (NoAdButton) NoAdButton->SetActive(false);
    } else {
        bottomPanel->SetAnchoredPosition(
            {bottomPanel->anchoredPosition.x, offset + BottomPanelYPosWithBanner});
        if (BottomNavigationBar_MainView)
            setLowerEdge(*BottomNavigationBar_MainView,
                         offset + BottomPanelYPosWithBanner + barHeight);
    }
}

void StateHome::RefreshPlayButton() {
    if (!playButton) return;
    if (StateMiniGame::NeedToPlayMiniGameNow())
        playButton->UpdateWithMiniGame();
    else
        playButton->UpdateWithClassicGame(GameData::GetCurrentLevel());
}

void StateHome::CheckDailyRewardAvailable() {
    MetaLayer::DailyReward::DailyRewardButton::CheckAvailable();
}

void StateHome::UpdateGameEventButtons() {
    RefreshGameEvents();
    for (const auto& node : ListGameEventNodes)
        if (node) node->OnShow();
    if (missionPassGameEvent && missionPassGameEvent->Initialized() &&
        missionPassGameEvent->IsNotEnoughLevel()) {
        auto* layout = missionPassGameEvent->gameObject().GetComponent<engine::ui::LayoutElement>();
        if (layout) layout->ignoreLayout = true;
        missionPassGameEvent->SetActiveButtonMissionPass(false);
    }
}

engine::ui::Button* StateHome::MergeButton() const { return mergeButton.get(); }

engine::GameObject* StateHome::PlayButtonObject() const {
    return ButtonPlay ? &ButtonPlay->gameObject() : nullptr;
}

std::string StateHome::FormatTimeLeft(double totalSeconds) {
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(totalSeconds)));
    return engine::Text::Format("{0:00}:{1:00}:{2:00}", whole / 3600, (whole / 60) % 60,
                                whole % 60);
}

// ---- coins and the piggy bank -----------------------------------------------------------------

void StateHome::DoAnimIncreaseGem(int volume) {
    GameData::IncreaseGem(volume, "unknow");
    if (StateManager* sm = Machine()) sm->EnableShield();
    StartRoutine(CoinFlyRoutine(volume));
    StartRoutine(CoinCountRoutine(GameData::GetGem() - volume, GameData::GetGem()));
}

engine::Routine StateHome::CoinFlyRoutine(int volume) {
    co_await engine::Wait::RealSeconds(0.1);
    if (!CoinTemplate) co_return;
    const int coins = std::min(volume, 10);
    auto& rnd = engine::Random::Shared();
    for (int i = 0; i < coins; ++i) {
        engine::GameObject* go = GPoolManager::instance()->Spawn(CoinTemplate, &transform());
        engine::RectTransform* rt = go ? go->rectTransform() : nullptr;
        if (!rt) continue;
        rt->SetLocalScale({1, 1, 1});
        rt->SetAnchoredPosition({0, 0});
        const engine::Vec2 scatter{static_cast<float>(rnd.Range(-150, 150)),
                                   static_cast<float>(rnd.Range(-150, 150))};
        Tweens::AnchorTo(*rt, scatter, 0.3f).Clock(TweenClock::Real);
        const engine::Vec3 target = Coin ? Coin->position() : rt->position();
        Ref<engine::GameObject> coin(go);
        Tweens::MoveTo(*rt, target, 0.5f)
            .Ease(engine::Ease::InBack)
            .Delay(0.3f + 0.02f * static_cast<float>(i))
            .Clock(TweenClock::Real)
            .OnComplete([coin] {
                Vibrate::VibrateManager::Haptic(Vibrate::HapticTypes::LightImpact);
                if (coin) GPoolManager::instance()->Despawn(coin.get());
            });
    }
}

engine::Routine StateHome::CoinCountRoutine(int from, int to) {
    co_await engine::Wait::RealSeconds(0.7);
    AudioSystem::playEffect("Coin Fountain", 1);
    auto value = std::make_shared<float>(static_cast<float>(from));
    engine::ui::Text* label = CoinQuanlity.get();
    if (label) {
        Tweens::To(
            label, [value] { return *value; },
            [value, label](float v) {
                *value = v;
                label->text = std::to_string(static_cast<int>(v));
            },
            static_cast<float>(to), 0.3f)
            .Ease(engine::Ease::Linear)
            .Clock(TweenClock::Real);
    }
    co_await engine::Wait::RealSeconds(0.3);
    // The count's last frame may fall just after the wait: the balance is written either way.
    co_await engine::Wait::NextFrame();
    if (label) label->text = std::to_string(GameData::GetGem());
    if (StateManager* sm = Machine()) sm->DisableShield();
}

void StateHome::PlayPiggyAnim() {
    if (!PiggyBank) return;
    engine::RectTransform* icon = PiggyBank.get();
    piggyBankSequence.Kill();
    Tweens::Kill(icon);
    icon->SetLocalEulerAngles({0, 0, 0});
    // A punch of 10 degrees about the axis facing the viewer: 5 swings that die out over 1 s.
    auto angle = std::make_shared<float>(0.0f);
    auto& seq = Tweens::Sequence();
    seq.Append(Tweens::To(
                   icon, [angle] { return *angle; },
                   [angle, icon](float t) {
                       *angle = t;
                       const float z = 10 * (1 - t) * std::sin(t * 5 * 2 * engine::kPi);
                       icon->SetLocalEulerAngles({0, 0, z});
                   },
                   1.0f, 1.0f)
                   .Ease(engine::Ease::Linear));
    seq.AppendInterval(2.0f);
    seq.Loops(-1).Clock(TweenClock::Real);
    piggyBankSequence = seq;
}

void StateHome::StopPiggyBankAnim() {
    piggyBankSequence.Kill();
    if (PiggyBank) PiggyBank->SetLocalEulerAngles({0, 0, 0});
}

void StateHome::SetupSocialServicesConstant() { ISocialServicesData::SetDelegate(this, this); }

// ---- buttons ----------------------------------------------------------------------------------

void StateHome::OnLevelChestClicked() {
    StateManager* sm = Machine();
    if (!sm) return;
    if (GameData::GetCurrentLevel() + 1 >= kLevelsPerChest * GameData::GetLevelChestRewardNext()) {
        // The chest is used up when its contents are granted (StateOpenChest's claim).
        StateOpenChest::IsStarChest = false;
        sm->LoadPopup("OpenChest");
    } else {
        sm->LoadPopup("StateLevelChest");
    }
}

void StateHome::OnStarChestClicked() {
    StateManager* sm = Machine();
    if (!sm) return;
    if (GameData::GetStarChestProgress() == kStarChestTarget) {
        StateOpenChest::IsStarChest = true;
        sm->LoadPopup("OpenChest");
    } else {
        sm->LoadPopup("StateStarChest");
    }
}

void StateHome::OnEventClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("StateEventOffer");
}
void StateHome::OnSpecialClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("StateSpecialOffer");
}
void StateHome::OnPiggyBankClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("StatePiggyBank");
}
void StateHome::OnShopClicked() {
    // The popup borrows the shared shop panel; the Shop page, when up, takes it back.
    StateShop::ShowShop([] { HomeView_ShopPanel::OnStateShopDismiss(); });
}
void StateHome::OnSettingClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("Setting");
}
void StateHome::OnLeaderboardClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("StateLeaderboard");
}
void StateHome::OnGuildClicked() {
    if (StateManager* sm = Machine()) sm->LoadPopup("StateGuild");
}

void StateHome::OnMailBoxClicked() {
    if (engine::Network::Reachability() != engine::NetworkReachability::NotReachable) {
        if (StateManager* sm = Machine()) sm->LoadPopup("StateMailBox");
        return;
    }
    RestorePanel* panel = RestorePanel::instance();
    panel->Show("LOADING");
    panel->Hide("Please check\nyour internet connection");
}

// ---- the automatic popup sequence -------------------------------------------------------------

void StateHome::AutoRun() {
    UpdateGameEventButtons();
    if (count != 0) {
        CheckRewardsOnButtonAtHome();
    } else {
        CheckAndInvokeShortcutAction();
        CheckAndAutoShowPopup(0);
    }
}

void StateHome::CheckRewardsOnButtonAtHome() {
    if (!_autoShowRewardsOnButton) return;
    _autoShowRewardsOnButton = false;
    StateManager* sm = Machine();
    if (sm) sm->EnableShield();
    // The popups wait until every event has played its home-button rewards.
    GameEventManager::I()->CheckRewardsOnButtonAtHome(engine::Bound(this, [this] {
        if (StateManager* machine = Machine()) machine->DisableShield();
        if (count != 0) CheckAndAutoShowPopup(count);
    }));
}

void StateHome::CheckAndAutoShowPopup(int inHomeCount) {
    _doubleCheckAutoShowMisssionPass = 0;
    StateManager* sm = Machine();
    // The update gate takes the first entry's check when it opens its popup.
    if (inHomeCount == 0 && sm && sm->CurrentStateName() != "Game") {
        if (ForceUpdateChecker::CheckNeedToUpdate(
                engine::Bound(this, [this] { _didShowForceUpdate = true; })))
            return;
    }
    CheckAndAutoShowPopupBySequence(inHomeCount);
    if (Tournament::YorpRemoteConfigHandler::DisableForAutoShow() && TournamentButton)
        TournamentButton->SetActive(false);
}

void StateHome::EndSequence() {
    _autoShowPopupCheck = false;
    CheckRewardsOnButtonAtHome();
}

void StateHome::CheckAndAutoShowPopupBySequence(int inHomeCount) {
    _doubleCheckAutoShowMisssionPass = 0;
    if (!_autoShowPopupCheck) return;
    // What Play opened meanwhile (the booster selection, after a second Play tap) keeps the top:
    // the next popup waits until it closes and home is on top again.
    if (StateManager* sm = Machine();
        sm && (sm->IsPopupShowing("StateBoosterSelect") || sm->IsPopupShowing("MiniGame"))) {
        Log::Info("StateHome - auto show waits for ",
                  sm->ShowingPopups().back()->gameObject().name());
        _autoShowBehindPlayersPopup = true;
        return;
    }
    if (GameData::GetCurrentLevel() == 0) {
        _autoShowPopupCheck = false;
        CheckRewardsOnButtonAtHome();
        CheckAndShowTutorialMiniGameAtHome();
        return;
    }
    if (_autoShowPopupStep >= 2) {
        EndSequence();
        return;
    }
    static constexpr int kListA[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    static constexpr int kListB[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 11, 13, 14, 15, 16, 17, 18};
    static constexpr int kListC[] = {3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18};
    const int limit = _didShowForceUpdate ? 2 : 1;
    const int* begin;
    const int* end;
    if (_autoShowPopupStep < limit) {
        if (inHomeCount == 0)
            begin = std::begin(kListA), end = std::end(kListA);
        else
            begin = std::begin(kListB), end = std::end(kListB);
    } else {
        begin = std::begin(kListC), end = std::end(kListC);
    }
    for (const int* check = begin; check != end; ++check)
        if (RunCheck(*check, inHomeCount)) return;
    EndSequence();
}

bool StateHome::RunCheck(int check, int inHomeCount) {
    switch (check) {
        case 1: {
            if (!stateHomeAnimation) return false;
            auto next = [this, inHomeCount] { CheckAndAutoShowPopupBySequence(inHomeCount); };
            return stateHomeAnimation->CheckAndPlayAnimation(
                engine::Bound(this, [this, next] { Later(0.25f, next); }));
        }
        case 2: return CheckAndOpenLevelChest();
        case 3: return CheckAndOpenStarChest();
        case 4: return CheckAndShowXmasEventTutorial();
        case 5: return CheckAndShowValentineEventTutorial();
        case 6: return CheckAndShowEasterEventTutorial();
        case 7: return CheckAndShowMotherDayEventTutorial();
        case 8: return CheckAndShowSummerEventTutorial();
        case 9: return CheckAndShowTutorialMiniGameAtHome();
        case 10: return CheckAndAutoShowDailyReward();
        case 11: return CheckAndAutoShowEventOffer();
        case 12: return CheckAndAutoShowSpecialOffer();
        case 13: return CheckAndAutoShowPiggyBank();
        case 14: return CheckAndAutoShowMissionPass();
        case 15: return CheckAndAutoShowAllGameEvents();
        case 16: return CheckAndAutoShowTournament(inHomeCount);
        case 17: return CheckAndAutoShowOfflineAds();
        case 18: return CheckAndAutoShowGuildChatPopup();
        case 19: return CheckAndAutoShowSpecialWeek();
        default: return false;
    }
}

void StateHome::OpenAutoPopup(const std::string& name, bool& shouldShowWithoutAnim) {
    shouldShowWithoutAnim = _autoShowPopupStep == 0;
    if (StateManager* sm = Machine()) sm->LoadPopup(name);
    shouldShowWithoutAnim = false;
}

bool StateHome::CheckAndOpenLevelChest() {
    if (GameData::GetCurrentLevel() + 1 < kLevelsPerChest * GameData::GetLevelChestRewardNext())
        return false;
    OnLevelChestClicked();
    return true;
}

bool StateHome::CheckAndOpenStarChest() {
    if (GameData::GetStarChestProgress() != kStarChestTarget) return false;
    OnStarChestClicked();
    return true;
}

// A season's home-button tutorial, once a calendar year while its window is open.
static bool ShowSeasonTutorial(SeasonId season) {
    SeasonEventManager* manager = SeasonEventManager::Of(season);
    if (!manager || !manager->CheckShowTutorial()) return false;
    manager->StartTutorial();
    return true;
}
bool StateHome::CheckAndShowXmasEventTutorial() { return ShowSeasonTutorial(SeasonId::Xmas); }
bool StateHome::CheckAndShowValentineEventTutorial() {
    return ShowSeasonTutorial(SeasonId::Valentine);
}
bool StateHome::CheckAndShowEasterEventTutorial() { return ShowSeasonTutorial(SeasonId::Easter); }
bool StateHome::CheckAndShowMotherDayEventTutorial() {
    return ShowSeasonTutorial(SeasonId::MotherDay);
}
bool StateHome::CheckAndShowSummerEventTutorial() { return ShowSeasonTutorial(SeasonId::Summer); }

bool StateHome::CheckAndShowTutorialMiniGameAtHome() {
    FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance();
    if (ForceShowFakeAdMiniGamePopup) {
        ForceShowFakeAdMiniGamePopup = false;
        if (StateManager* sm = Machine()) sm->LoadPopup("StateSelectFakeAdMGLevel");
        if (hub) hub->StopRedDotIconAnim();
        return true;
    }
    if (!hub || !hub->CheckTutorialMiniGameAtHome()) return false;
    hub->StartTutorialMiniGame();
    return true;
}

bool StateHome::CheckAndAutoShowDailyReward() {
    using namespace MetaLayer::DailyReward;
    auto& isActive = DailyRewardButton::IsActive();
    if (!isActive || !isActive()) return false;
    if (!DailyRewardUtilities::IsAbleToShowDailyReward()) return false;
    if (!MetaLayer::DailyReward::TimeFromEventHelper::MeetConditionToExecuteNextEvent(
            StateDailyReward::KeyUserDataDailyRewardAutoShow))
        return false;
    if (!DailyRewardConfig::HasValidConfig()) return false;
    const TimeServer::TimeServerManager* time = TimeServer::TimeServerManager::I();
    if (!time || !time->GameInitialized()) return false;
    Log::Info("AUTOSHOW ", "DailyReward");
    OpenAutoPopup("DailyReward", StateDailyReward::ShouldShowWithoutAnim);
    return true;
}

bool StateHome::CheckAndAutoShowEventOffer() {
    if (GameData::GetCurrentLevel() == 0) return false;
    if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(StateEventOffer::AutoShowEventOffer))
        return false;
    if (!ButtonEventOffer || !ButtonEventOffer->IsButtonActive()) return false;
    if (!StateEventOffer::HasPackLeft()) return false;
    Log::Info("AUTOSHOW ", "EventOffer");
    OpenAutoPopup("StateEventOffer", StateEventOffer::ShouldShowWithoutAnim);
    return true;
}

bool StateHome::CheckAndAutoShowSpecialOffer() {
    if (GameData::GetCurrentLevel() == 0) return false;
    if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(AutoShowSpecialOffer)) return false;
    if (!ButtonSpecialOffer || !ButtonSpecialOffer->gameObject().activeInHierarchy() ||
        !ButtonSpecialOffer->enabled())
        return false;
    Log::Info("AUTOSHOW ", "SpecialOffer");
    OpenAutoPopup("StateSpecialOffer", SpecialOfferController::popupShouldShowWithoutAnim);
    return true;
}

bool StateHome::CheckAndAutoShowPiggyBank() {
    if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(AutoShowPiggyBank)) return false;
    if (!PiggyBankController::CanBreak()) return false;
    Log::Info("AUTOSHOW ", "PiggyBank");
    OpenAutoPopup("StatePiggyBank", PiggyBankController::popupShouldShowWithoutAnim);
    return true;
}

// The first present event of `ids`, in that order, that wants to open by itself on this entry.
static QVXGameEvent::GameEvent* FirstEventToAutoShow(const std::vector<const GameEventInfo*>& ids,
                                                     int inHomeCount) {
    for (QVXGameEvent::GameEvent* event : GameEventManager::I()->GetGameEvents(ids))
        if (event && event->CheckAutoShow(inHomeCount)) return event;
    return nullptr;
}

bool StateHome::CheckAndAutoShowMissionPass() {
    _doubleCheckAutoShowMisssionPass = 0;
    QVXGameEvent::GameEvent* event = FirstEventToAutoShow({GameEventConstant::MISSION_PASS}, count);
    if (!event) return false;
    _doubleCheckAutoShowMisssionPass = 1;
    Later(1.0f, [this] {
        if (_doubleCheckAutoShowMisssionPass != 2) _doubleCheckAutoShowMisssionPass = 0;
    });
    _waitingForEventPopup = true;
    event->Show();
    return true;
}

bool StateHome::CheckAndAutoShowAllGameEvents() {
    QVXGameEvent::GameEvent* event =
        FirstEventToAutoShow({GameEventConstant::MISSION_PASS, GameEventConstant::WEEKLY_CHALLENGE,
                              GameEventConstant::BUTTERFLY_CHALLENGE},
                             count);
    if (!event) return false;
    _waitingForEventPopup = true;
    event->Show();
    return true;
}

bool StateHome::CheckAndAutoShowTournament(int inHomeCount) {
    if (!FirebaseRemoteConfigMgr::isFinish) return false;
    auto* tournament = engine::FindObjectOfType<Tournament::TournamentUtility>();
    if (!tournament || !tournament->IsShowPopUpTournament(inHomeCount, 2, 1000)) return false;
    tournament->AutoShowTournament();
    return true;
}

bool StateHome::CheckAndAutoShowOfflineAds() {
    if (!StateOfflineAds::NeedToShowPopup()) return false;
    engine::Log::Info("AUTOSHOW OfflineAds");
    AudioSystem::playEffect("Sparkly Fairy Magic 2", 1);
    if (StateManager* sm = Machine()) sm->LoadPopup("StateOfflineAds");
    return true;
}

bool StateHome::CheckAndAutoShowGuildChatPopup() {
    StateManager* sm = Machine();
    // A scene without the invitation (a test's) goes on with the sequence.
    if (!sm || !sm->FindPopupByName("StateGuildAutoShow")) return false;
    if (!StateGuildAutoShow::NeedToAutoShow()) return false;
    sm->LoadPopup("StateGuildAutoShow");
    return true;
}

bool StateHome::CheckAndAutoShowSpecialWeek() {
    SpecialWeekManager* week = SpecialWeekManager::instance();
    if (!week || !week->NeedToShow()) return false;
    if (SpecialWeekActionsRequired::OnShowPopupSpecialWeek)
        SpecialWeekActionsRequired::OnShowPopupSpecialWeek();
    MusicManager::playMusicAtHome();
    return true;
}

void StateHome::OnAppearAfterDismissHigherState() {
    RefreshPlayButton();
    if (_autoShowBehindPlayersPopup)
        _autoShowBehindPlayersPopup = false;
    else
        ++_autoShowPopupStep;
    Later(0.4f, [this] { CheckAndAutoShowPopup(count); });
    GameState::OnAppearAfterDismissHigherState();
}

void StateHome::OnStateClaimAllRewardShow(bool onShow) {
    if (onShow && _doubleCheckAutoShowMisssionPass == 1) {
        _doubleCheckAutoShowMisssionPass = 2;
    } else if (!onShow && _doubleCheckAutoShowMisssionPass == 2) {
        Later(2.0f, [this] { CheckAndAutoShowPopup(count); });
        _doubleCheckAutoShowMisssionPass = 0;
        // This check takes the place of the one the pass's closing would bring.
        _waitingForEventPopup = false;
    }
}

void StateHome::OnGameEventPopupHidden() {
    if (!_waitingForEventPopup) return;
    // Raised too by a hide request that found nothing: only the last popup's closing counts.
    GameEventPopupManager* popups = GameEventPopupManager::I();
    if (popups && !popups->CurrentPopups().empty()) return;
    _waitingForEventPopup = false;
    // Closed by leaving home (a popup's Play) or under a popup of the machine, which reports
    // home's turn itself when it closes.
    StateManager* sm = Machine();
    if (!sm || sm->CurrentState() != this || !sm->ShowingPopups().empty()) return;
    OnAppearAfterDismissHigherState();
}

void StateHome::CheckAndInvokeShortcutAction() {
    ShortcutAdapter* shortcuts = ShortcutAdapter::Instance();
    if (!shortcuts) return;
    shortcuts->DefineActionAfterLaunchedApp("contact", [] {
        Log::Info("App launched with shortcut type: contact");
        OpenHelpCentre();
    });
}

void StateHome::OpenHelpCentre() {
    StateManager* states = StateManager::I();
    if (auto* setting =
            states ? dynamic_cast<StateSetting*>(states->FindPopupByName("Setting")) : nullptr)
        setting->OnHelpShiftClicked();
}

// ---- the social screens' host -----------------------------------------------------------------

bool StateHome::SocialServicesEnable() const { return FirebaseRemoteConfigMgr::socialServices; }
int StateHome::LeaderboardEnableOnLevel() const {
    return FirebaseRemoteConfigMgr::leaderboardEnable;
}
int StateHome::UserLevel() const { return GameData::GetCurrentLevel() + 1; }
int StateHome::UserGold() const { return GameData::GetGem(); }
void StateHome::UserGold(int value) { GameData::SetGem(value); }

int StateHome::LeaderboardScore(const std::string& leaderboardID) const {
    return leaderboardID == SocialLeaderboardManager::kPlayerLeaderboardId
               ? GameData::GetCurrentLevel() + 1
               : -1;
}

void StateHome::TrackEvent(const std::string& eventName, const nlohmann::json* para) {
    if (!para || !para->is_object()) {
        TrackingManager::TrackEvent(eventName);
        return;
    }
    sdk::AnalyticsParams params;
    for (auto it = para->begin(); it != para->end(); ++it) {
        if (it->is_number_integer())
            params[it.key()] = it->get<int64_t>();
        else if (it->is_number())
            params[it.key()] = it->get<double>();
        else if (it->is_string())
            params[it.key()] = it->get<std::string>();
        else
            params[it.key()] = it->dump();
    }
    TrackingManager::TrackEvent(eventName, params);
}

void StateHome::DeleteDeviceData() { Yorp_SocialAccountData::DeleteDeviceData(); }

void StateHome::DeleteDeviceDataForAccountDeletion() {
    Yorp_SocialAccountData::DeleteDeviceData();
    StateBoosterSelection::ResetAllPreboosterStatus();
    GameData::ResetLevelChestProgress();
    BoosterTypeExtensions::DeletePrefKeyForDeleteAccount();
    if (ThemeCollectionManager* themes = ThemeCollectionManager::I())
        themes->DeleteThemeCollectionData();
    if (ObjectLoader* loader = ObjectLoader::instance()) loader->UpdateTemplatesAndTempTemplates();
    RefreshHome();
    RefreshGameEvents();
}

void StateHome::PullPlayerDataFromServer(const nlohmann::json& serverData) {
    Yorp_SocialAccountData::PullPlayerDataFromServer(serverData);
}

nlohmann::json StateHome::PlayerDataToPushToServer() {
    return Yorp_SocialAccountData::PlayerDataToPushToServer();
}

void StateHome::SyncDataWithServerData(const nlohmann::json& serverData) {
    Yorp_SocialAccountData::SyncDataWithServerData(serverData);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {

// A label at the parent's centre, moved by `position`, in a `box`-sized rect.
engine::ui::Text* Label(const char* name, engine::Transform& parent, const std::string& text,
                        int size, engine::Vec2 position = {0, 0}, engine::Vec2 box = {300, 80}) {
    engine::ui::Text* label = UiLayout::Label(parent, name, text, size);
    UiLayout::Place(label->gameObject(), {0.5f, 0.5f}, position, box);
    return label;
}

// The soft disc behind an icon that is a child of its button.
constexpr const char* kIconBack = "Sprites/UI/round_back";

CustomBaseButton* HomeButton(const char* name, engine::Transform& parent, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, StateHome* home,
                             void (StateHome::*handler)(), const char* sprite = kIconBack) {
    engine::GameObject* go = UiLayout::Create(name, parent, anchor, position, size);
    go->AddComponent<engine::ui::Image>()->sprite.path = sprite;
    auto* button = go->AddComponent<CustomBaseButton>();
    button->buttonName = name;
    // The button is a child of the home screen: its click cannot outlive the screen.
    button->onClick.AddListener([home, handler] { (home->*handler)(); });
    return button;
}

// The daily reward button: the calendar over a glow, its countdown below. The holder stays
// active so that the button's statics are set before the home screen first asks for them.
MetaLayer::DailyReward::DailyRewardButton* DailyRewardHomeButton(engine::Transform& panel) {
    engine::GameObject* holder =
        UiLayout::Create("DailyRewardButton", panel, {0, 0.5f}, {110, -270}, {160, 160});
    engine::GameObject* go =
        UiLayout::Create("ButtonDailyReward", holder->transform(), {0.5f, 0.5f}, {}, {160, 160});
    UiLayout::HitArea(*go);
    auto* button = go->AddComponent<CustomBaseButton>();
    button->buttonName = "ButtonDailyReward";
    engine::GameObject* glow =
        UiLayout::Create("LightEffect", go->transform(), {0.5f, 0.5f}, {}, {230, 230});
    UiLayout::Picture(*glow, "Sprites/UI/new_tile_glow");
    glow->SetActive(false);
    UiLayout::Picture(*UiLayout::Create("Icon", go->transform(), {0.5f, 0.5f}, {}, {160, 160}),
                      "Sprites/UI/daily");
    engine::ui::Text* label = UiLayout::Label(go->transform(), "TextTimer", "", 28);
    UiLayout::Place(label->gameObject(), {0.5f, 0.5f}, {0, -72}, {200, 40});
    go->SetActive(false);
    auto* daily = holder->AddComponent<MetaLayer::DailyReward::DailyRewardButton>();
    daily->Wire(button, label, glow);
    return daily;
}

// A "+amount" label that flies: a fading group and a text with its shadow. Hidden until the
// home's reward animation flies it.
FakeShadowText* FlyLabel(engine::GameObject& go);

// A fly label under a point of its own at the height of what it flies to: the animation places
// the label at (x, 0) from its parent, and lands its effect on that parent.
engine::GameObject* FlyLabelAt(engine::Transform& panel, const std::string& name,
                               engine::Vec2 anchor, float y) {
    engine::GameObject* place = UiLayout::Create(name + "Place", panel, anchor, {0, y}, {0, 0});
    engine::GameObject* label =
        UiLayout::Create(name, place->transform(), {0.5f, 0.5f}, {0, 0}, {200, 80});
    return label;
}

FakeShadowText* FlyLabel(engine::GameObject& go) {
    go.AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    go.SetActive(false);
    auto* fake = go.AddComponent<FakeShadowText>();
    fake->shadowText2 = Label("Shadow", go.transform(), "", 44, {3, -3});
    fake->shadowText2->color = engine::Color{0, 0, 0, 0.5f};
    fake->mainText = Label("Text", go.transform(), "", 44);
    return fake;
}

// The bar of a chest: a filled image and its "a/b" text.
void ChestBar(engine::Transform& parent, const char* barName, const char* textName,
              engine::ui::Image*& fill, engine::ui::Text*& text) {
    // The fill runs over a track, and the count stands under the bar: laid over the bar it would
    // straddle the fill's edge, half on each colour.
    engine::GameObject* track =
        UiLayout::Create(std::string(barName) + "Back", parent, {0.5f, 0}, {0, -22}, {200, 26});
    UiLayout::Picture(*track, "Sprites/UI/progress_back");
    engine::GameObject* bar =
        UiLayout::Create(barName, track->transform(), {0.5f, 0.5f}, {0, 0}, {200, 26});
    fill = UiLayout::Picture(*bar, "Sprites/UI/progress_fill");
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    text = Label(textName, parent, "", 28, {0, -156}, {220, 34});
}

// The merge mode's shared variable, with the value its data file gives.
std::shared_ptr<SoSystem::IntegerVariable> IntegerAsset(const char* name) {
    return MergeGame::SharedAsset<SoSystem::IntegerVariable>(name);
}

}  // namespace

// What the panel builders hand on to the later ones.
struct StateHome::Layout {
    engine::Transform& panel;
    engine::GameObject* coinBar = nullptr;
    CustomBaseButton* setting = nullptr;
    engine::GameObject* levelImage = nullptr;
    engine::GameObject* starImage = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::GameObject* eventOffer = nullptr;
    LiveEventPlaces::MissionPass missionPass{};
    engine::GameObject* merge = nullptr;
    engine::GameObject* mergeIcon = nullptr;
    PlayButton* play = nullptr;
    HomeBottomBar tabs{};
};

StateHome* StateHome::Create(engine::Transform* parent, int sortingOrder) {
    auto* screen = CreateScreen<StateHome>("Home", parent, sortingOrder);
    screen->_onBeforeCheckingAutoUiElements =
        MergeGame::SharedAsset<SoSystem::GameEvent>(kOnBeforeCheckingAutoUiElementsAsset);
    Layout layout{screen->moveablePanel->transform()};
    // In this order: each later panel lies over the earlier ones, and the bottom bar takes every
    // widget built before it but the top bar as its Home page.
    screen->BuildTopBar(layout);
    screen->BuildChests(layout);
    screen->BuildOfferColumn(layout);
    screen->BuildEventColumn(layout);
    screen->BuildCornerButtons(layout);
    screen->BuildPlay(layout);
    screen->BuildBottomBar(layout);
    screen->BuildIdleAnimations(layout);
    screen->BuildRewardFlyIn(layout);
    screen->BuildCoinFlyIn(layout);
    screen->UpdateCoinQuanlity();
    return screen;
}

// Coins, top middle; settings, top right.
void StateHome::BuildTopBar(Layout& layout) {
    engine::Transform& panel = layout.panel;
    layout.coinBar = UiLayout::Create("CoinBar", panel, {0.5f, 1}, {0, -80}, {360, 90});
    UiLayout::Picture(*layout.coinBar, "Sprites/UI/coin_bar");
    engine::GameObject* coinIcon =
        UiLayout::Create("Coin", layout.coinBar->transform(), {0, 0.5f}, {45, 0}, {80, 80});
    UiLayout::Picture(*coinIcon, "Sprites/UI/coin");
    Coin = coinIcon->rectTransform();
    CoinQuanlity = Label("CoinQuanlity", layout.coinBar->transform(), "0", 48, {30, 0}, {240, 80});

    layout.setting = HomeButton("ButtonSetting", panel, {1, 1}, {-80, -80}, {110, 110}, this,
                                &StateHome::OnSettingClicked, "Sprites/UI/Settings");
    ImageSetting = layout.setting->gameObject().GetComponent<engine::ui::Image>();
}

// The level chest (left) and the star chest (right), each with its bar.
void StateHome::BuildChests(Layout& layout) {
    engine::Transform& panel = layout.panel;
    CustomBaseButton* levelChest = HomeButton("ButtonLevelChest", panel, {0, 1}, {160, -260},
                                              {200, 200}, this, &StateHome::OnLevelChestClicked);
    ButtonLevelChest = levelChest;
    engine::GameObject* levelImage = UiLayout::Create("LevelChestImage", levelChest->transform(),
                                                      {0.5f, 0.5f}, {0, 10}, {150, 150});
    levelImage->transform().SetLocalScale({-1, 1, 1});  // the icon is the star chest's, mirrored
    LevelChestImage = levelImage->rectTransform();
    LevelChestIncompletePart = UiLayout::Create("LevelChestIncompletePart", levelImage->transform(),
                                                {0.5f, 0.5f}, {}, {150, 150});
    UiLayout::Picture(*LevelChestIncompletePart, "Sprites/UI/chest");
    LevelChestCompletePart = UiLayout::Create("LevelChestCompletePart", levelImage->transform(),
                                              {0.5f, 0.5f}, {}, {150, 150});
    UiLayout::Picture(*LevelChestCompletePart, "Sprites/UI/chest_open");
    engine::ui::Image* levelFill = nullptr;
    engine::ui::Text* levelText = nullptr;
    ChestBar(levelChest->transform(), "ImageProgressLevel", "TextLevelChestProgress", levelFill,
             levelText);
    ImageProgressLevel = levelFill;
    TextLevelChestProgress = levelText;
    layout.levelImage = levelImage;
    layout.levelText = levelText;

    CustomBaseButton* starChest = HomeButton("ButtonStarChest", panel, {1, 1}, {-160, -260},
                                             {200, 200}, this, &StateHome::OnStarChestClicked);
    ButtonStarChest = starChest;
    engine::GameObject* starImage = UiLayout::Create("StarChestImage", starChest->transform(),
                                                     {0.5f, 0.5f}, {0, 10}, {150, 150});
    StarChestImage = starImage->rectTransform();
    StarChestInconpletePart = UiLayout::Create("StarChestInconpletePart", starImage->transform(),
                                               {0.5f, 0.5f}, {}, {150, 150});
    UiLayout::Picture(*StarChestInconpletePart, "Sprites/UI/star_chest");
    StarChestCompletePart = UiLayout::Create("StarChestCompletePart", starImage->transform(),
                                             {0.5f, 0.5f}, {}, {150, 150});
    UiLayout::Picture(*StarChestCompletePart, "Sprites/UI/star_chest_open");
    engine::ui::Image* starFill = nullptr;
    engine::ui::Text* starText = nullptr;
    ChestBar(starChest->transform(), "ImageProgressStar", "TextStarChestProgress", starFill,
             starText);
    ImageProgressStar = starFill;
    TextStarChestProgress = starText;
    layout.starImage = starImage;
}

// Offers and rewards down the left side: piggy bank, special offer, event offer, daily reward.
void StateHome::BuildOfferColumn(Layout& layout) {
    engine::Transform& panel = layout.panel;
    CustomBaseButton* piggy = HomeButton("ButtonPiggyBank", panel, {0, 0.5f}, {110, 300},
                                         {160, 160}, this, &StateHome::OnPiggyBankClicked);
    ButtonPiggyBank = &piggy->gameObject();
    engine::GameObject* piggyIcon =
        UiLayout::Create("PiggyBank", piggy->transform(), {0.5f, 0.5f}, {}, {130, 130});
    UiLayout::Picture(*piggyIcon, "Sprites/UI/piggy");
    PiggyBank = piggyIcon->rectTransform();
    PiggyBankCoinQuantityText =
        Label("PiggyBankCoinQuantityText", piggy->transform(), "", 28, {0, -70});

    CustomBaseButton* special = HomeButton("ButtonSpecialOffer", panel, {0, 0.5f}, {110, 110},
                                           {160, 160}, this, &StateHome::OnSpecialClicked);
    ButtonSpecialOffer = special;
    engine::GameObject* prize =
        UiLayout::Create("PrizeBox", special->transform(), {0.5f, 0.5f}, {}, {130, 130});
    PrizeBox = UiLayout::Picture(*prize, "Sprites/UI/prize_red");
    BluePrizeBox.path = "Sprites/UI/prize_blue";
    RedPrizeBox.path = "Sprites/UI/prize_red";
    // Under the circle, not across its rim.
    TimeLeft = Label("TimeLeft", special->transform(), "", 28, {0, -104}, {190, 44});

    // The season brings the event offer's button; the holder loads it.
    layout.eventOffer =
        UiLayout::Create("ButtonEventOffer", panel, {0, 0.5f}, {110, -80}, {160, 160});
    ButtonEventOffer = layout.eventOffer->AddComponent<::ButtonEventOffer>();
    // The holder is a child of this screen: its click cannot outlive it.
    ButtonEventOffer->SetClickAction([this] { OnEventClicked(); });
    dailyRewardButton = DailyRewardHomeButton(panel);
}

// Live events and the merge mode down the right side (shown by their own events).
void StateHome::BuildEventColumn(Layout& layout) {
    engine::Transform& panel = layout.panel;
    layout.missionPass = LiveEventPlaces::PlaceMissionPass(panel);
    missionPassGameEvent = layout.missionPass.event;

    layout.merge = UiLayout::Create("ButtonVeradEvezu", panel, {1, 0.5f}, {-110, 110}, {160, 160});
    UiLayout::Picture(*layout.merge, kIconBack, true);
    // The merge mode's bridge shows the button from its unlock level on and makes it
    // interactable once the merge data is ready; the scene's wiring gives it its click.
    auto* merge = layout.merge->AddComponent<CustomBaseButton>();
    merge->buttonName = "ButtonVeradEvezu";
    merge->SetInteractable(false);
    mergeButton = merge;
    engine::GameObject* highlight = UiLayout::Create("TutorialHighlight", layout.merge->transform(),
                                                     {0.5f, 0.5f}, {}, {230, 230});
    UiLayout::Picture(*highlight, "Sprites/UI/new_tile_glow");
    highlight->SetActive(false);
    layout.mergeIcon = UiLayout::Create("VeradEvezuHomeIcon", layout.merge->transform(),
                                        {0.5f, 0.5f}, {}, {130, 130});
    UiLayout::Picture(*layout.mergeIcon, "Sprites/UI/merge");
    layout.merge->SetActive(false);

    const LiveEventPlaces::HomeButtons events =
        LiveEventPlaces::PlaceHomeButtons(panel, transform());
    butterflyChallengeButton = events.butterfly;
    TournamentButton = events.tournament;
    ListGameEventNodes.emplace_back(events.weeklyOffer);
}

// The mailbox with its dot, and the no-ads icon.
void StateHome::BuildCornerButtons(Layout& layout) {
    engine::Transform& panel = layout.panel;
    CustomBaseButton* mailBox = HomeButton("ButtonMailBox", panel, {1, 1}, {-80, -500}, {110, 110},
                                           this, &StateHome::OnMailBoxClicked, "Sprites/UI/Mail");
    // The dot shows while the inbox holds a mail.
    engine::GameObject* dot =
        UiLayout::Create("NotificationDot", mailBox->transform(), {1, 1}, {-12, -12}, {40, 40});
    UiLayout::Picture(*dot, "Sprites/UI/notification_dot");
    dot->SetActive(false);
    mailBox->gameObject().AddComponent<MailBoxButton>()->NotificationDot = dot;
    NoAdButton = UiLayout::Create("NoAdButton", panel, {0, 1}, {80, -500}, {110, 110});
    UiLayout::Picture(*NoAdButton, "Sprites/UI/NoAds");
    // Home gives the no-ads icon no action (the offers sell the removal), so it is not shown.
    NoAdButton->SetActive(false);
}

// Play, above the bottom bar.
void StateHome::BuildPlay(Layout& layout) {
    PlayButton* play = PlayButton::Create(layout.panel, "ButtonPlay", {0, -520});
    layout.play = play;
    playButton = play;
    ButtonPlay = play->Button();
    if (play->Button()) play->Button()->onClick.AddListener([this] { OnPlayClicked(); });
}

// The bottom bar, its place and the view above it; everything built so far but the top bar
// (coins and settings) is its Home page.
void StateHome::BuildBottomBar(Layout& layout) {
    engine::Transform& panel = layout.panel;
    std::vector<engine::GameObject*> homeWidgets;
    for (int i = 0; i < panel.childCount(); ++i) {
        engine::GameObject& child = panel.GetChild(i)->gameObject();
        if (&child != layout.coinBar && &child != &layout.setting->gameObject())
            homeWidgets.push_back(&child);
    }

    engine::GameObject* bottom =
        UiLayout::Create("BottomPanel", panel, {0.5f, 0}, {0, 0}, {1080, 180});
    bottom->rectTransform()->pivot = {0.5f, 0};
    bottomPanel = bottom->rectTransform();
    engine::GameObject* bar = UiLayout::Create("BottomNavigationBar", bottom->transform(),
                                               {0.5f, 0}, {0, 0}, {1080, 180});
    bar->rectTransform()->pivot = {0.5f, 0};
    UiLayout::Picture(*bar, "Sprites/UI/Panel")->color =
        engine::Color{0.16f, 0.13f, 0.3f, 0.92f};  // a dark tray
    BottomNavigationBar = bar->rectTransform();
    engine::GameObject* mainView =
        engine::GameObject::CreateUI("BottomNavigationBar_MainView", &panel);
    UiLayout::Stretch(*mainView->rectTransform());
    BottomNavigationBar_MainView = mainView->rectTransform();
    layout.tabs = HomeBottomBar::Build(panel, *bar->rectTransform(), homeWidgets, layout.coinBar);
    HomeBottomBar& tabs = layout.tabs;
    BottomNavigationBarTabs = tabs.tabs;
    bottomController = tabs.pages;
    ItemBottom_Home = tabs.items[static_cast<int>(TabType::Home)];
    ItemBottom_Guild = tabs.items[static_cast<int>(TabType::Guild)];
    if (auto& guildTab = tabs.tabs->_tabItem[static_cast<int>(TabType::Guild)]) {
        // The unread team-chat badge, beside the tab's own dot.
        engine::GameObject* badge = UiLayout::Create("TeamChatNotification", guildTab->transform(),
                                                     {0.5f, 0}, {-44, 128}, {40, 40});
        engine::GameObject* dot =
            UiLayout::Create("NotificationDot", badge->transform(), {0.5f, 0.5f}, {}, {40, 40});
        UiLayout::Picture(*dot, "Sprites/UI/notification_dot");
        dot->SetActive(false);
        badge->AddComponent<TeamChatNotification>()->NotificationDot = dot;
    }
}

// The idle animations of the buttons, one after another; no home button is skeletal yet.
void StateHome::BuildIdleAnimations(Layout& layout) {
    auto* iconAnims = gameObject().AddComponent<IconBtnAnimManager>();
    iconBtnAnimManager = iconAnims;
    spineBtnAnimManager = gameObject().AddComponent<SpineBtnAnimManager>();
    PlayButton* play = layout.play;
    auto* playAnim = play->gameObject().AddComponent<PlayBtnAnim>();
    if (engine::Transform* symbol = play->transform().Find("Icon"))
        playAnim->playIcon = symbol->gameObject().rectTransform();
    playAnim->shinyLight = play->gameObject().AddComponent<engine::ui::UiShine>();
    iconAnims->iconBtnAnimList.emplace_back(playAnim);
    float delay = 0.3f;
    for (engine::RectTransform* icon :
         {layout.levelImage->rectTransform(), layout.starImage->rectTransform()}) {
        auto* jump = icon->gameObject().AddComponent<IconJumpingAnim>();
        jump->delayBeforeStart = delay;
        delay += 0.3f;
        iconAnims->iconBtnAnimList.emplace_back(jump);
    }
    for (engine::GameObject* button : {layout.eventOffer, &dailyRewardButton->gameObject(),
                                       layout.missionPass.button, layout.merge}) {
        auto* zoom = button->AddComponent<IconZoomingAnim>();
        zoom->delayBeforeStart = delay;
        delay += 0.3f;
        iconAnims->iconBtnAnimList.emplace_back(zoom);
    }
    // The live events' buttons, picked up once their icons exist.
    iconAnims->gameEventBtnList = {butterflyChallengeButton, TournamentButton};
}

// The reward fly-in's labels, over everything else.
void StateHome::BuildRewardFlyIn(Layout& layout) {
    engine::Transform& panel = layout.panel;
    auto* animation = gameObject().AddComponent<StateHomeAnimation>();
    stateHomeAnimation = animation;
    animation->stateHome = this;
    animation->levelChestProgressText = layout.levelText;
    engine::GameObject* levelLabel = FlyLabelAt(panel, "LevelChestTextAnim", {0, 1}, -260);
    FlyLabel(*levelLabel);
    animation->levelChestTextAnim = levelLabel->rectTransform();
    animation->levelChestIcon = layout.levelImage->rectTransform();
    engine::GameObject* starLabel = FlyLabelAt(panel, "StarIcon", {1, 1}, -260);
    animation->starChestTextAnim = FlyLabel(*starLabel);
    animation->starIcon = starLabel->rectTransform();
    animation->starChestIcon = layout.starImage->rectTransform();
    engine::GameObject* passLabel = FlyLabelAt(panel, "MissionPassIcon", {1, 0.5f}, 300);
    animation->missionPassTextAnim = FlyLabel(*passLabel);
    animation->missionPassIcon = passLabel->rectTransform();
    animation->missionPassButton = layout.missionPass.passButton;
    animation->missionPassHomeIcon = layout.missionPass.homeIcon->rectTransform();
    engine::GameObject* energyLabel = FlyLabelAt(panel, "VeradEvezuEnergyIcon", {1, 0.5f}, 110);
    animation->veradEvezuTextAnim = FlyLabel(*energyLabel);
    animation->veradEvezuEnergyIcon = energyLabel->rectTransform();
    animation->veradEvezuHomeIcon = layout.mergeIcon->rectTransform();
    // The merge mode's assets, shared by name with the merge mode.
    animation->veradEvezuEnergy = IntegerAsset("VeradEvezu/Energy");
    animation->veradEvezuEnergyPerYorlanLevel = IntegerAsset("VeradEvezu/EnergyPerYorlanLevel");
    animation->veradEvezuLevelStart = IntegerAsset("VeradEvezu/LevelStart");
    animation->veradEvezuTutorialRecord =
        MergeGame::SharedAsset<IntegerListVariable>(MergeGame::kTutorialRecordAsset);
    animation->progressEffect = std::make_shared<engine::Prefab>(
        "HomeProgressEffect",
        [](engine::GameObject& root) { UiLayout::Picture(root, "Sprites/UI/new_tile_glow"); },
        true);
}

// One flying coin of the coin fly-in; the Shop page's coins fly to the home screen's own
// counter, which stays up over it.
void StateHome::BuildCoinFlyIn(Layout& layout) {
    CoinTemplate = std::make_shared<engine::Prefab>(
        "HomeCoin",
        [](engine::GameObject& root) {
            root.rectTransform()->SetSizeDelta({60, 60});
            UiLayout::Picture(root, "Sprites/UI/coin");
        },
        true);
    if (auto* shop = dynamic_cast<HomeView_ShopPanel*>(
            layout.tabs.items[static_cast<int>(TabType::Shop)]->Listener())) {
        shop->Coin = Coin;
        shop->CoinValue = CoinQuanlity;
        shop->CoinTemplate = CoinTemplate;
    }
}
