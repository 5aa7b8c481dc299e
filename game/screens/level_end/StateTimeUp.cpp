#include "game/screens/level_end/StateTimeUp.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/ResourceChangeTracking.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/GameEvent.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/screens/level_end/LevelEndLayout.h"
#include "game/shop/OfferBanner.h"

namespace {
// The plain button picture is grey, for tinting: the video continue, its badge, the decline.
constexpr engine::Color kVideoButtonColour{0.22f, 0.56f, 0.96f, 1};
constexpr engine::Color kFreeTagColour{0.94f, 0.27f, 0.24f, 1};
constexpr engine::Color kNoThanksColour{0.55f, 0.53f, 0.62f, 1};

::GameModeController* Mode() {
    GameManager* runner = GameManager::Existing();
    return runner ? runner->GameModeController.get() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

// Counts a label from one whole number to another over `seconds` of real time (linear,
// truncated); the caller writes the exact end value after the wait.
void CountLabel(engine::ui::Text* label, int from, int to, float seconds) {
    if (!label) return;
    auto value = std::make_shared<float>(static_cast<float>(from));
    label->text = std::to_string(from);
    engine::Tweens::To(
        label, [value] { return *value; },
        [value, label](float v) {
            *value = v;
            label->text = std::to_string(static_cast<int>(v));
        },
        static_cast<float>(to), seconds)
        .Ease(engine::Ease::Linear)
        .Clock(engine::TweenClock::Real);
}

}  // namespace

bool StateTimeUp::IsTimeUp() { return LevelEvents::IsTimeUp(); }
void StateTimeUp::IsTimeUp(bool value) { LevelEvents::IsTimeUp(value); }

void StateTimeUp::Awake() { instance = this; }

void StateTimeUp::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

engine::Transform* StateTimeUp::Step1PanelTransform() const {
    return Step1Panel ? &Step1Panel->transform() : nullptr;
}

bool StateTimeUp::PiggyBannerActive() const {
    return offerBannerManager &&
           offerBannerManager->IsBannerActive(OfferBanner::OfferBannerList::PiggyBanner);
}

void StateTimeUp::OnEnter(bool isAnim) {
    _step = 0;
    SetActive(Step1Panel, false);
    SetActive(Step2Panel, false);
    AudioAdListenerInstaller::RemoveAudioAdIcon();
    for (auto& node : ListGameEventNodes)
        if (node) node->OnShow();
    if (offerBannerManager) offerBannerManager->LoadOfferBanners();
    if (SadStarparent) {
        SadStarparent->gameObject().SetActive(false);
        SadStarparent->SetSizeDelta({SadStarparent->sizeDelta.x, 0});
    }

    const bool timeUp = IsTimeUp();
    SetActive(TimeUpPart, timeUp);
    SetActive(NoMovePart, !timeUp);
    if (titleDetail) titleDetail->UpdateTitle(timeUp ? "   TIME IS UP" : "OUT OF SPACE");

    UpdateVideoCoinLabels();
    for (auto& label : TextCoinToContinues)
        if (label) label->text = std::to_string(FirebaseRemoteConfigMgr::coinToContinue);

    GameState::OnEnter(isAnim);
    SetActive(FreePart, false);
    SetActive(CoinPart, false);
    SetActive(FreeContinueLevel1To10Part, false);
    if (titleDetail) titleDetail->SetActiveCloseButton(false);

    if (!timeUp) {
        GameManager* runner = GameManager::Existing();
        TrackingManager::TrackEvent("OutOfBox", "Level",
                                    std::to_string(runner ? runner->CurrentLevel() : 0));
    }

    const int level = GameData::GetCurrentLevel();
    if (level <= 9 && FirebaseRemoteConfigMgr::enableFreeContinueLevel1To10 &&
        level != engine::PlayerPrefs::GetInt(LAST_LEVEL_USE_FREE_CONTINUE, -1)) {
        ShowOptionFreeFromLevel1To10();
    } else if (FirebaseRemoteConfigMgr::optionLimitContinueVideo < 1) {
        ShowOneOption();
    } else {
        if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(FREE_CONTINUE))
            engine::PlayerPrefs::SetInt(FREE_CONTINUE_COUNT, 0);
        if (engine::PlayerPrefs::GetInt(FREE_CONTINUE_COUNT, 0) <
            FirebaseRemoteConfigMgr::optionLimitContinueVideo) {
            ShowTwoOptions();
            SetActive(DailyFreeLabel, FirebaseRemoteConfigMgr::optionLimitContinueVideo == 1);
        } else {
            ShowOneOption();
        }
    }
    UpdateCoinText();

    if (PiggyBannerActive() || (VideoReward && VideoReward->gameObject().activeSelf())) {
        _checkTurnOffBanner = true;
        HideBannerWhileShown();
    } else {
        _checkTurnOffBanner = false;
    }
}

void StateTimeUp::HideBannerWhileShown() {
    AdsManager::HideBanner();
    BannerCalculator::HideBannerBackground();
}

void StateTimeUp::OnExit(bool isAnim) {
    if (_checkTurnOffBanner) {
        AdsManager::ShowBanner();
        BannerCalculator::ShowBannerBackground();
    }
    if (offerBannerManager) offerBannerManager->Exit();
    if (CurrentStepPanel) CurrentStepPanel->SetActive(false);
    CurrentStepPanel.reset();
    for (auto& node : ListGameEventNodes)
        if (node) node->OnHide();
    GameState::OnExit(isAnim);
}

void StateTimeUp::OnAppearAfterDismissHigherState() {
    if (_checkTurnOffBanner) HideBannerWhileShown();
}

void StateTimeUp::SetBackground(bool full) {
    if (!BackgroundRectTransform) return;
    BackgroundRectTransform->SetSizeDelta(full ? TimeUpPartSizedeltaFull
                                               : TimeUpPartSizedeltaNotFull);
    BackgroundRectTransform->SetAnchoredPosition(full ? FullPos : NotFullPos);
}

void StateTimeUp::ShowCloseButtonLater() {
    engine::Tweens::DelayedCall(this, 2, [this] {
        if (titleDetail) titleDetail->SetActiveCloseButton(true);
    }).Clock(engine::TweenClock::Real);
}

void StateTimeUp::ShowOptionFreeFromLevel1To10() {
    SetActive(FreeContinueLevel1To10Part, true);
    SetActive(VideoReward, false);
    SetBackground(false);
    ShowCloseButtonLater();
}

void StateTimeUp::ShowTwoOptions() {
    SetActive(FreePart, true);
    SetActive(VideoReward, false);
    SetBackground(true);
    ShowCloseButtonLater();
}

void StateTimeUp::ShowOneOption() {
    SetActive(CoinPart, true);
    SetActive(VideoReward, !PiggyBannerActive());
    SetBackground(false);
    ShowCloseButtonLater();
}

void StateTimeUp::UpdateCoinText() {
    if (CoinValue) CoinValue->text = std::to_string(GameData::GetGem());
}

void StateTimeUp::UpdateVideoCoinLabels() {
    if (VideoCoinCount)
        VideoCoinCount->text =
            std::to_string(kVideoCoinDailyLimit - engine::PlayerPrefs::GetInt("VideoCoinCount", 0));
    if (VideoCoinNumber)
        VideoCoinNumber->text = "+" + std::to_string(FirebaseRemoteConfigMgr::ContinueGetFreeCoin);
}

void StateTimeUp::Update() {
    if (!CanvasEnabled()) return;
    UpdateButtonFreeCoin();
}

void StateTimeUp::UpdateButtonFreeCoin() {
    const bool video = AdsManager::IsRewardAvailable();
    if (VideoReward) VideoReward->SetInteractable(video);
    if (VideoContinue) VideoContinue->SetInteractable(video);
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent("VideoCoin"))
        engine::PlayerPrefs::DeleteKey("VideoCoinCount");

    const int claims = engine::PlayerPrefs::GetInt("VideoCoinCount", 0);
    engine::GameObject* counter =
        VideoCoinCount ? VideoCoinCount->gameObject().parentObject() : nullptr;
    if (kVideoCoinDailyLimit - claims > 0) {
        if (counter) counter->SetActive(true);
        SetActive(VideoTimeText, false);
        SetActive(ActivePart, true);
        SetActive(InactivePart, false);
        return;
    }
    if (counter) counter->SetActive(false);
    if (VideoReward) VideoReward->SetInteractable(false);
    SetActive(ActivePart, false);
    SetActive(InactivePart, true);
    if (VideoTimeText) {
        SetActive(VideoTimeText, true);
        const engine::TimeSpan left = TimeFromEventHelper::TimeToNewDay("VideoCoin");
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left.Hours(), left.Minutes(),
                      left.Seconds());
        VideoTimeText->text = buffer;
    }
}

// ---- continues ----

void StateTimeUp::OnContinueByCoinClicked() {
    const int price = FirebaseRemoteConfigMgr::coinToContinue;
    if (GameData::GetGem() < price) {
        // The shop's closing hands the popup back through OnAppearAfterDismissHigherState, which
        // hides the banner again.
        if (StateManager* states = StateManager::I()) states->LoadPopup("Shop");
        return;
    }
    const int level = GameData::GetCurrentLevel();
    GameData::IncreaseGem(-price, "continue");
    EventTracking::ResourceChangeTracking::TrackSinkDefault(
        EventTracking::SinkType::Continue,
        IsTimeUp() ? EventTracking::ItemIDSink::TimeUp : EventTracking::ItemIDSink::OutOfBox, price,
        EventTracking::ItemType::Coin, level + 1);
    GameData::AddSpendCredits(price);
    if (GameData::GetSpendCredits() >= 300 && !GameData::DidTrackFacebookSpendCredits()) {
        TrackingManager::LogSpendCreditsEvent("TimeUp", price);
        GameData::SetTrackFacebookSpendCredits();
    }
    TrackingManager::TrackEvent("Continue", "location", std::string("coin"));
    StartRoutine(C_IncreaseGemAndContinue(-price));
    OnContinue();
}

engine::Routine StateTimeUp::C_IncreaseGemAndContinue(int volume) {
    StateManager* states = StateManager::I();
    if (states) states->EnableShield();
    const int balance = GameData::GetGem();
    CountLabel(CoinValue.get(), balance - volume, balance, 0.3f);
    co_await engine::Wait::RealSeconds(0.3f);
    engine::Tweens::Kill(CoinValue.get());
    UpdateCoinText();
    if ((states = StateManager::I())) states->DisableShield();
    co_await engine::Wait::Seconds(0.1f);
    if ((states = StateManager::I())) states->ExitPopUp();
    if (GameManager* runner = GameManager::Existing()) runner->OnContinue();
    AudioSystem::playEffect("Update Cut", 1);
}

void StateTimeUp::OnContinueByVideoClicked() {
    AdsManager::ShowRewardVideo(
        engine::Bound(this,
                      [this](bool success) {
                          if (!success) return;
                          if (StateManager* states = StateManager::I()) states->ExitPopUp();
                          if (GameManager* runner = GameManager::Existing()) runner->OnContinue();
                          AudioSystem::playEffect("Update Cut", 1);
                          const int used = engine::PlayerPrefs::GetInt(FREE_CONTINUE_COUNT, 0);
                          if (used == 0) TimeFromEventHelper::OnEventExecute(FREE_CONTINUE);
                          engine::PlayerPrefs::SetInt(FREE_CONTINUE_COUNT, used + 1);
                          TrackingManager::TrackEvent("Continue", "location", std::string("video"));
                          OnContinue();
                      }),
        IsTimeUp() ? "MoreTime" : "EmptyTray");
}

void StateTimeUp::OnContinueFreeClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    if (GameManager* runner = GameManager::Existing()) runner->OnContinue();
    AudioSystem::playEffect("Update Cut", 1);
    const int level = GameData::GetCurrentLevel();
    if (level >= 5) engine::PlayerPrefs::SetInt(LAST_LEVEL_USE_FREE_CONTINUE, level);
    OnContinue();
}

void StateTimeUp::OnContinue() {
    if (::GameModeController* mode = Mode())
        mode->TrackLevelContinue(IsTimeUp() ? "time_up" : "out_of_boxes");
    if (IsTimeUp()) ++TrackingHelper::ContinueTimeUpCount;
}

// ---- video coins ----

void StateTimeUp::OnVideoGetMoreCoinClicked() {
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool success) {
                                                  if (success) OnVideo();
                                              }),
                                "FreeCoinShop");
}

void StateTimeUp::OnVideo() {
    const int coins = FirebaseRemoteConfigMgr::ContinueGetFreeCoin;
    GameData::IncreaseGem(coins, "unknow");
    EventTracking::ResourceChangeTracking::TrackSourceDefault(
        EventTracking::SourceType::Claim,
        IsTimeUp() ? EventTracking::ItemIDSource::TimeUp : EventTracking::ItemIDSource::OutOfBox,
        coins, EventTracking::ItemType::Coin, GameData::GetCurrentLevel() + 1, false);
    DoAnimIncreaseGem(coins);
    TimeFromEventHelper::OnEventExecute("VideoCoin");
    engine::PlayerPrefs::SetInt("VideoCoinCount",
                                engine::PlayerPrefs::GetInt("VideoCoinCount", 0) + 1);
    UpdateVideoCoinLabels();
}

void StateTimeUp::DoAnimIncreaseGem(int volume) { StartRoutine(C_IncreaseGem(volume)); }

engine::Routine StateTimeUp::C_IncreaseGem(int volume) {
    if (StateManager* states = StateManager::I()) states->EnableShield();
    co_await engine::Wait::RealSeconds(0.1f);
    const int flying = std::min(volume, 10);
    for (int i = 0; i < flying; ++i) {
        engine::GameObject* coin = GPoolManager::instance()->Spawn(CoinTemplate, &transform());
        if (!coin || !coin->rectTransform()) continue;
        auto* rect = coin->rectTransform();
        rect->SetLocalScale({1, 1, 1});
        rect->SetAnchoredPosition({0, 0});
        auto& random = engine::Random::Shared();
        const engine::Vec2 spread{static_cast<float>(random.Range(-150, 150)),
                                  static_cast<float>(random.Range(-150, 150))};
        engine::Tweens::AnchorTo(*rect, spread, 0.3f).Clock(engine::TweenClock::Real);
        const engine::Vec3 target = Coin ? Coin->position() : transform().position();
        engine::Ref<engine::GameObject> coinRef(coin);
        engine::Tweens::MoveTo(*rect, target, 0.5f)
            .Delay(0.3f + 0.02f * static_cast<float>(i))
            .Ease(engine::Ease::InBack)
            .Clock(engine::TweenClock::Real)
            .OnComplete([coinRef] {
                QorvexLibs::Vibrate::VibrateManager::Haptic(
                    QorvexLibs::Vibrate::HapticTypes::LightImpact);
                if (coinRef) GPoolManager::instance()->Despawn(coinRef.get());
            });
    }
    co_await engine::Wait::RealSeconds(0.7f);
    AudioSystem::playEffect("Coin Fountain", 1);
    const int balance = GameData::GetGem();
    CountLabel(CoinValue.get(), balance - volume, balance, 0.3f);
    co_await engine::Wait::RealSeconds(0.3f);
    engine::Tweens::Kill(CoinValue.get());
    UpdateCoinText();
    if (StateManager* states = StateManager::I()) states->DisableShield();
}

// ---- declining ----

void StateTimeUp::OnNoThanksClicked() {
    ++_step;
    UpdateStep();
}

void StateTimeUp::ShowStepPanel(engine::GameObject* panel) {
    if (CurrentStepPanel) CurrentStepPanel->SetActive(false);
    if (panel) panel->SetActive(true);
    CurrentStepPanel = panel;
    // A loss panel is the popup's small size: the options' taller board must not show around it.
    if (panel) SetBackground(false);
}

void StateTimeUp::UpdateStep() {
    if (_step == 1) {
        const int stars = LevelStars::StarCount();
        GameManager* runner = GameManager::Existing();
        const bool weeklyObjects = runner && runner->NeedConfirmWeeklyChallengeWhenRestart();
        if (stars > 0 || weeklyObjects || _externalRequestShowLostResource) {
            AudioSystem::playEffect("GameOver", 1);
            if (SadStarQuantity) SadStarQuantity->text = "x" + std::to_string(stars);
            const bool hasStars = stars >= 1;
            if (StarLayoutElement) {
                StarLayoutElement->gameObject().SetActive(hasStars);
                StarLayoutElement->ignoreLayout = !hasStars;
            }
            ShowSadStar();
            ShowStepPanel(Step1Panel.get());
            if (titleDetail) titleDetail->SetActiveCloseButton(true);
            return;
        }
        ++_step;
    }
    if (_step == 2) {
        GameManager* runner = GameManager::Existing();
        if (runner && runner->IsMainGameModeController() &&
            BurstStatePanel::CurrentBurstPoint() > 0) {
            AudioSystem::playEffect("GameOver", 1);
            ShowSadStar();
            ShowStepPanel(Step2Panel.get());
            if (Step2Panel_BurstLose) Step2Panel_BurstLose->OnEnter();
            return;
        }
        ++_step;
    }
    // Only the first decline past the last panel hands over: a second tap while the popup
    // fades out must not close the popup under it or count the loss twice.
    if (_step == 3) HandOverToFail();
}

void StateTimeUp::ShowSadStar() {
    if (!SadStarparent) return;
    SadStarparent->gameObject().SetActive(true);
    if (SadStarparent->sizeDelta.y != 0) return;
    const float full = SadStarParentHeight;
    engine::RectTransform* rect = SadStarparent.get();
    rect->SetSizeDelta({rect->sizeDelta.x, 0.8f * full});
    engine::Tweens::To(
        rect, [rect] { return rect->sizeDelta.y; },
        [rect](float h) {
            rect->SetSizeDelta({rect->sizeDelta.x, h});
        },
        full, 0.5f)
        .Ease(engine::Ease::OutBack)
        .Clock(engine::TweenClock::Real);
}

void StateTimeUp::HandOverToFail() {
    const std::string reason = IsTimeUp() ? "time_up" : "out_of_boxes";
    ::GameModeController* mode = Mode();
    if (mode) {
        mode->TrackLevelFail(reason);
        mode->TrackLevelEnd(false, reason);
    }
    // Otherwise home's Play would restore the board of a level the player has already lost, and
    // so would the app leaving from the fail popup.
    if (GameManager* runner = GameManager::Existing()) runner->Saver().ForgetLostLevel();
    if (!mode) GameData::ClearSaveGame();

    if (StateManager* states = StateManager::I()) {
        AdCheckMap map{{"use_new_ads_logic", true}};
        const bool level = states->EnoughLevelToShowInterGeneral();
        const bool coolDown = states->EnoughCDTimeToShowInterGeneral();
        map["enough_level_to_show_inter"] = level;
        map["enough_cool_down_general"] = coolDown;
        if (level && coolDown) {
            AdsManager::ShowInterstitial(
                [](bool) {
                    if (StateManager* s = StateManager::I()) {
                        s->ExitPopUp();
                        s->LoadPopup("Fail");
                    }
                },
                "GameOver", false, map);
        } else {
            AdsManager::TrackAdCheck(map, AdsType::Interstitial, "GameOver");
            states->ExitPopUp();
            states->LoadPopup("Fail");
        }
    }
    const int failCount = engine::PlayerPrefs::GetInt("FailCount", 0) + 1;
    engine::PlayerPrefs::SetInt("FailCount", failCount);
    if (mode) mode->OnFailedOrRestart();
    if (failCount <= 10) TrackingManager::TrackEvent("Level_fail_x", "nFail", int64_t{failCount});
    if (Step2Panel && Step2Panel->activeSelf() && Step2Panel_BurstLose)
        Step2Panel_BurstLose->OnExit();
}

// ---- layout ----

StateTimeUp* StateTimeUp::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateTimeUp>("TimeUp", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    auto call = [popup](void (StateTimeUp::*fn)()) { return [popup, fn] { (popup->*fn)(); }; };

    engine::GameObject* background =
        L::Panel(panel, "Background", popup->NotFullPos, popup->TimeUpPartSizedeltaNotFull,
                 "Sprites/UI/popup_back");
    popup->BackgroundRectTransform = background->rectTransform();

    // The close button declines, like the options' own decline; it shows 2 s after the options.
    popup->titleDetail = L::Title(panel, {0, 560}, "", call(&StateTimeUp::OnNoThanksClicked));

    popup->TimeUpPart =
        &L::Picture(panel, "TimeUpPart", "Sprites/UI/time_up", {0, 300}, {360, 360})->gameObject();
    popup->NoMovePart =
        &L::Picture(panel, "NoMovePart", "Sprites/UI/out_of_space", {0, 300}, {360, 360})
             ->gameObject();

    // The balance the continue is paid from lies over the level's own coin counter, top right,
    // so the level's title and clock stay in view.
    engine::GameObject* coinBar =
        L::Panel(panel, "CoinBar", {0, 0}, {230, 84}, "Sprites/UI/coin_bar");
    UiLayout::Place(*coinBar, {1, 1}, {-150, -205}, {230, 84});
    popup->Coin = L::Picture(coinBar->transform(), "Coin", "Sprites/UI/coin", {-73, 0}, {76, 76})
                      ->gameObject()
                      .rectTransform();
    popup->CoinValue = L::Label(coinBar->transform(), "CoinValue", "0", {36, 0}, {140, 70}, 44);

    // Each way to continue has its own look: coins on the green button with the coin and the
    // price beside the caption, the video on a blue one behind the video icon.
    auto captionAt = [](engine::ui::Button* b, engine::Vec2 at, engine::Vec2 size) {
        UiLayout::Place(b->gameObject().transform().Find("Text")->gameObject(), {0.5f, 0.5f}, at,
                        size);
    };
    auto priceButton = [&](engine::Transform& group, const char* name, engine::Vec2 at) {
        engine::ui::Button* b = L::Button(group, name, "Continue", at, {600, 140},
                                          call(&StateTimeUp::OnContinueByCoinClicked));
        engine::Transform& face = b->gameObject().transform();
        captionAt(b, {-95, 0}, {330, 140});
        L::Picture(face, "CoinIcon", "Sprites/UI/coin", {125, 0}, {76, 76});
        popup->TextCoinToContinues.emplace_back(
            L::Label(face, "CoinToContinue", "", {222, 0}, {116, 80}));
        return b;
    };

    // Two options: coins or a video.
    popup->FreePart = L::Panel(panel, "FreePart", {0, -80}, {800, 340});
    priceButton(popup->FreePart->transform(), "ContinueCoin", {0, 90});
    popup->VideoContinue =
        L::Button(popup->FreePart->transform(), "VideoContinue", "Continue", {0, -90}, {600, 140},
                  call(&StateTimeUp::OnContinueByVideoClicked));
    engine::Transform& videoFace = popup->VideoContinue->gameObject().transform();
    if (auto* face = popup->VideoContinue->gameObject().GetComponent<engine::ui::Image>()) {
        face->sprite.path = "Sprites/UI/Button";
        face->color = kVideoButtonColour;
    }
    L::Picture(videoFace, "VideoIcon", "Sprites/UI/video", {-205, 0}, {90, 90});
    captionAt(popup->VideoContinue.get(), {-25, 0}, {270, 140});
    // The once-a-day badge sits inside the button's right end, so it reads as part of it.
    engine::GameObject* freeTag =
        L::Panel(videoFace, "DailyFreeLabel", {200, 0}, {150, 72}, "Sprites/UI/Button");
    freeTag->GetComponent<engine::ui::Image>()->color = kFreeTagColour;
    L::Label(freeTag->transform(), "Text", "FREE", {0, 0}, {150, 72}, 34);
    popup->DailyFreeLabel = freeTag;

    // One option: coins.
    popup->CoinPart = L::Panel(panel, "CoinPart", {0, -80}, {800, 200});
    priceButton(popup->CoinPart->transform(), "ContinueCoin", {0, 0});

    // Free on the first levels.
    popup->FreeContinueLevel1To10Part =
        L::Panel(panel, "FreeContinueLevel1To10Part", {0, -80}, {800, 200});
    L::Button(popup->FreeContinueLevel1To10Part->transform(), "ContinueFree", "Continue Free",
              {0, 0}, {600, 140}, call(&StateTimeUp::OnContinueFreeClick));

    // Coins for a video.
    popup->VideoReward = L::Button(panel, "VideoReward", "", {0, -300}, {600, 130},
                                   call(&StateTimeUp::OnVideoGetMoreCoinClicked));
    engine::Transform& video = popup->VideoReward->gameObject().transform();
    popup->ActivePart = L::Panel(video, "ActivePart", {0, 0}, {600, 130});
    popup->VideoCoinNumber =
        L::Label(popup->ActivePart->transform(), "VideoCoinNumber", "", {-120, 0}, {200, 80});
    engine::GameObject* counter =
        L::Panel(popup->ActivePart->transform(), "VideoCoinCounter", {200, 0}, {140, 80});
    popup->VideoCoinCount =
        L::Label(counter->transform(), "VideoCoinCount", "", {0, 0}, {140, 80}, 36);
    popup->InactivePart = L::Panel(video, "InactivePart", {0, 0}, {600, 130});
    popup->VideoTimeText =
        L::Label(popup->InactivePart->transform(), "VideoTimeText", "", {0, 0}, {400, 80});
    popup->InactivePart->SetActive(false);

    popup->offerBannerManager = L::Panel(panel, "OfferBanners", {0, -330}, {640, 150})
                                    ->AddComponent<OfferBanner::OfferBannerManager>();

    // Declining is no way to continue: a muted grey button, apart from the options.
    engine::ui::Button* noThanks = L::Button(panel, "NoThanks", "No Thanks", {0, -460}, {400, 100},
                                             call(&StateTimeUp::OnNoThanksClicked));
    if (auto* face = noThanks->gameObject().GetComponent<engine::ui::Image>()) {
        face->sprite.path = "Sprites/UI/Button";
        face->color = kNoThanksColour;
    }

    // First loss panel: the stars (and what other features put there) the player loses.
    auto lossPanel = [&](const char* name) {
        engine::GameObject* p = L::Panel(panel, name, {0, 0}, {900, 1050}, "Sprites/UI/popup_back");
        p->GetComponent<engine::ui::Image>()->raycastTarget = true;  // covers the options
        L::Label(p->transform(), "Message", "If you give up, you will lose:", {0, 300}, {800, 100});
        L::Button(p->transform(), "NoThanks", "Give Up", {0, -400}, {400, 110},
                  call(&StateTimeUp::OnNoThanksClicked));
        p->SetActive(false);
        return p;
    };
    popup->Step1Panel = lossPanel("Step1Panel");
    engine::GameObject* block = L::Panel(popup->Step1Panel->transform(), "SadStarParent", {0, 80},
                                         {700, popup->SadStarParentHeight});
    popup->SadStarparent = block->rectTransform();
    // The stars and the events' results share one centred row.
    engine::GameObject* lossRow = L::Panel(block->transform(), "LossRow", {0, 0}, {700, 130});
    engine::GameObject* row = L::Panel(lossRow->transform(), "StarsRow", {0, 0}, {280, 120});
    popup->StarLayoutElement = row->AddComponent<engine::ui::LayoutElement>();
    popup->StarLayoutElement->preferredWidth = 280;
    popup->StarLayoutElement->preferredHeight = 120;
    L::Picture(row->transform(), "Star", "Sprites/UI/star", {-80, 0}, {100, 100});
    popup->SadStarQuantity =
        L::Label(row->transform(), "SadStarQuantity", "x0", {60, 0}, {160, 90});
    LevelEndLayout::AddGameEventResults(*lossRow, popup->ListGameEventNodes);
    popup->Step2Panel = lossPanel("Step2Panel");
    popup->Step2Panel_BurstLose =
        BurstLoseStreakPanel::Create(popup->Step2Panel->transform(), {0, 60});
    // The title's ribbon and close button lie over a loss panel, as over the options.
    popup->titleDetail->transform().SetAsLastSibling();

    popup->CoinTemplate =
        GPoolManager::Template(L::Template(panel, "CoinTemplate", "Sprites/UI/coin", {80, 80}));
    return popup;
}
