#include "game/postbid/offlineads/StateOfflineAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/postbid/offlineads/OfflineAdsButton.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "game/shop/RewardGrant.h"
#include "sdk/offlinead/OfflineAdNetwork.h"

using engine::Log;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;
using QVXGameEvent::DynamicReward::RewardData;
using Status = StateOfflineAdsElement::ElementStatus;

namespace {

struct Shared {
    bool didShow = false;
    bool presenting = false;
    bool updateStarChest = false;
};
Shared& S() { return engine::PerEngine<Shared>(); }

const OfflineAdsConfig& Config() { return OfflineAdsRuntimeConfig::Current(); }
bool EnabledWithPlayGap() { return Config().IsEnabled(OfflineAdsConfig::Provider::PlayGap); }
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

constexpr float kRowWidth = 820;
constexpr float kRowHeight = 150;

// One reward's amount: its icon and "+n".
void Amount(engine::Transform& row, const char* name, const char* sprite, float x,
            engine::Ref<engine::GameObject>& image, engine::Ref<engine::ui::Text>& text) {
    engine::GameObject* holder = UiLayout::Create(name, row, {0, 0.5f}, {x, 0}, {230, 100});
    engine::GameObject* icon =
        UiLayout::Create("Image", holder->transform(), {0, 0.5f}, {40, 0}, {80, 80});
    UiLayout::Picture(*icon, sprite);
    engine::ui::Text* label = UiLayout::Label(holder->transform(), "Text", "+0", 44);
    // Pinned at its left edge, so that fitting its width to the text keeps it beside the icon.
    engine::RectTransform* rt = UiLayout::Place(label->gameObject(), {0, 0.5f}, {90, 0}, {120, 80});
    rt->pivot = {0, 0.5f};
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    image = icon;
    text = label;
}

}  // namespace

// ---- a row ----

const char* StateOfflineAdsElement::StatusName(ElementStatus status) {
    switch (status) {
        case ElementStatus::WaitToViewStore: return "WaitToViewStore";
        case ElementStatus::ReadyToClaim: return "ReadyToClaim";
        case ElementStatus::Claimed: return "Claimed";
    }
    return "Unknown";
}

void StateOfflineAdsElement::UpdateStatus(ElementStatus status) {
    _elementStatus = status;
    if (waitToViewStoreUI) waitToViewStoreUI->SetActive(status == ElementStatus::WaitToViewStore);
    if (unclaimedUIs) unclaimedUIs->SetActive(status == ElementStatus::ReadyToClaim);
    if (claimedUIs) claimedUIs->SetActive(status == ElementStatus::Claimed);
}

void StateOfflineAdsElement::UpdateContent() {
    const int coins = Config().coinInterValue;
    const int stars = Config().starInterValue;
    if (coinsText) {
        coinsText->text = "+" + std::to_string(coins);
        coinsText->gameObject().SetActive(coins > 0);
    }
    if (coinsImage) coinsImage->SetActive(coins > 0);
    if (starsText) {
        starsText->text = "+" + std::to_string(stars);
        starsText->gameObject().SetActive(stars > 0);
    }
    if (starsImage) starsImage->SetActive(stars > 0);
    if (gameObject().activeInHierarchy()) StartRoutine(FitTexts());
}

// The labels take their text's width once layout has measured it.
engine::Routine StateOfflineAdsElement::FitTexts() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    for (engine::ui::Text* text : {coinsText.get(), starsText.get()}) {
        if (!text) continue;
        engine::RectTransform* rt = text->gameObject().rectTransform();
        rt->SetSizeDelta({text->preferredWidth() + 1, rt->sizeDelta.y});
    }
}

void StateOfflineAdsElement::ClaimReward() {
    if (!EnabledWithPlayGap()) {
        Log::Info("StateOfflineAdsElement ClaimReward: Offline Ads are disabled");
        return;
    }
    // Only what the network reports claimed and the game has not granted yet may be granted.
    if (_elementStatus == ElementStatus::ReadyToClaim &&
        OfflineAdsButton::RewardsReadyToClaim() > 0) {
        OfflineAdsButton::ConfirmationRewardsHasActuallyBeenSentToUser(1);
        UpdateStatus(ElementStatus::Claimed);
        PlayClaimAnimation(Config().coinInterValue, Config().starInterValue);
        return;
    }
    Log::Info("StateOfflineAdsElement ClaimReward: Not ready to claim");
    UpdateStatus(ElementStatus::Claimed);
}

void StateOfflineAdsElement::TapToViewStore() {
    Log::Info("StateOfflineAdsElement TapToViewStore: ", StatusName(_elementStatus));
    if (OfflineAdsButton::IsUserConnected()) {
        Log::Info("StateOfflineAdsElement TapToViewStore: Network is available");
        sdk::IOfflineAdNetwork::Current().ClaimRewards();
        // Coming back from the network's screen is no fresh return to the game.
        GameEventLog::sessionFlag = false;
        return;
    }
    Log::Info("StateOfflineAdsElement TapToViewStore: Network is not available");
    if (_screen) _screen->SetActiveAskUserToConnectInternetPanel(true);
}

engine::Vec3 StateOfflineAdsElement::StartPoint(const engine::GameObject* image) const {
    // The picture's place in the root canvas: the row's place there plus the picture's offset
    // within the row, through whatever layout lies between.
    const engine::Transform& from = image ? image->transform() : transform();
    return RootCanvas ? RootCanvas->InverseTransformPoint(from.position()) : from.localPosition();
}

void StateOfflineAdsElement::PlayClaimAnimation(int coins, int stars) {
    if (coins < 1 && stars < 1) return;
    auto play = [](const std::string& name, int amount, engine::Vec3 from) {
        const std::vector<RewardData> rewards{RewardData(name, amount)};
        if (GameEventFloatingReward* burst = GameEventFloatingReward::Instance())
            burst->PlayAnimation(nullptr, rewards, from, false, 1, true, true);
        else
            GrantRewardLine(name, amount, "OfflineAds");
    };
    if (coins >= 1) {
        play("C", coins, StartPoint(coinsImage.get()));
        if (stars < 1) {
            TrackingManager::TrackEvent("offline_ads_user_claim_rewards");
            return;
        }
    }
    StateOfflineAds::SetNeedToUpdateStarChest(true);
    const engine::Vec3 from = StartPoint(starsImage.get());
    if (coins >= 1)
        // The row owns the delay: a counted reward's stars still come when the popup closes.
        engine::Tweens::DelayedCall(this, StateOfflineAds::kStarDelay, [play, stars, from] {
            play("Star", stars, from);
        }).Clock(engine::TweenClock::Real);
    else
        play("Star", stars, from);
    TrackingManager::TrackEvent("offline_ads_user_claim_rewards");
}

StateOfflineAdsElement* StateOfflineAdsElement::Create(engine::Transform& parent,
                                                       StateOfflineAds* screen, int index) {
    engine::GameObject* go = UiLayout::Create("StateOfflineAdsElement" + std::to_string(index),
                                              parent, {0.5f, 1}, {}, {kRowWidth, kRowHeight});
    UiLayout::Picture(*go, "Sprites/UI/daily_cell");
    auto* row = go->AddComponent<StateOfflineAdsElement>();
    row->_screen = screen;
    engine::Transform& t = go->transform();
    Amount(t, "Coins", "Sprites/UI/coin", 145, row->coinsImage, row->coinsText);
    Amount(t, "Stars", "Sprites/UI/star", 385, row->starsImage, row->starsText);

    auto* wait = UiLayout::Button(t, "WaitToViewStore", "View", {270, 0}, {230, 110},
                                  [row] { row->TapToViewStore(); });
    row->waitToViewStoreUI = &wait->gameObject();
    engine::GameObject* ready =
        UiLayout::Create("ReadyToClaim", t, {0.5f, 0.5f}, {270, 0}, {230, 110});
    UiLayout::Label(ready->transform(), "Text", "Ready!", 44);
    row->unclaimedUIs = ready;
    engine::GameObject* claimed =
        UiLayout::Create("Claimed", t, {0.5f, 0.5f}, {270, 0}, {230, 110});
    UiLayout::Label(claimed->transform(), "Text", "Claimed", 44);
    row->claimedUIs = claimed;
    for (engine::GameObject* view : {ready, claimed})
        for (int i = 0; i < view->transform().childCount(); ++i)
            UiLayout::Stretch(view->transform().GetChild(i)->gameObject());
    row->UpdateStatus(ElementStatus::WaitToViewStore);
    return row;
}

// ---- the popup ----

bool StateOfflineAds::DidShowPopupInThisSession() { return S().didShow; }
bool StateOfflineAds::IsPresenting() { return S().presenting; }
bool StateOfflineAds::NeedToUpdateStarChest() { return S().updateStarChest; }
void StateOfflineAds::SetNeedToUpdateStarChest(bool on) { S().updateStarChest = on; }
bool StateOfflineAds::IsConnectedToInternet() { return OfflineAdsButton::IsUserConnected(); }

bool StateOfflineAds::NeedToShowPopup() {
    if (S().didShow) {
        Log::Info("OfflineAdsButton NeedToShowPopup: Popup already shown in this session");
        return false;
    }
    if (!EnabledWithPlayGap()) {
        Log::Info("OfflineAdsButton NeedToShowPopup: Offline Ads are disabled");
        return false;
    }
    if (!IsConnectedToInternet()) {
        Log::Info("OfflineAdsButton NeedToShowPopup: User is not connected to internet");
        return false;
    }
    if (OfflineAdsButton::RewardsWaitToViewStore() + OfflineAdsButton::RewardsReadyToClaim() > 0)
        return true;
    Log::Info("OfflineAdsButton NeedToShowPopup: No rewards to claim or view");
    return false;
}

void StateOfflineAds::Init() {
    GameState::Init();
    if (askUserToConnectInternetPanel) askUserToConnectInternetPanel->SetActive(false);
    if (!IsConnectedToInternet()) OfflineAdsButton::SetUserConnected(false);
}

void StateOfflineAds::OnEnter(bool isAnim) {
    S().didShow = true;
    S().presenting = true;
    GameState::OnEnter(isAnim);
    S().updateStarChest = false;

    // The popup lives as long as its scene; the dispatcher's entries run in the same engine.
    engine::Ref<StateOfflineAds> self(this);
    auto onMain = [self](std::function<void(StateOfflineAds&)> f) {
        MainThreadDispatcher::Enqueue(std::function<void()>([self, f] {
            if (self) f(*self);
        }));
    };
    sdk::OfflineAdNetworkListener l;
    l.rewardScreenShown = [onMain] {
        onMain([](StateOfflineAds&) {
            Log::Info("StateOfflineAds: Claim Reward screen shown triggered");
        });
    };
    l.rewardScreenClosed = [onMain] {
        onMain([](StateOfflineAds&) {
            Log::Info("StateOfflineAds: Claim Reward screen closed triggered");
        });
    };
    l.rewardScreenFailed = [onMain](const std::string& error) {
        onMain([error](StateOfflineAds&) {
            Log::Info("StateOfflineAds: Claim Reward screen failed to show triggered: ", error);
        });
    };
    l.userClaimedRewards = [onMain](const std::vector<std::string>& ids) {
        onMain([ids](StateOfflineAds& s) { s.OnUserClaimedRewards(ids); });
    };
    if (_networkToken) sdk::IOfflineAdNetwork::Current().Unsubscribe(_networkToken);
    _networkToken = sdk::IOfflineAdNetwork::Current().Subscribe(std::move(l));

    RewardsRemaining =
        OfflineAdsButton::RewardsWaitToViewStore() + OfflineAdsButton::RewardsReadyToClaim();
    for (size_t i = 0; i < stateOfflineAdsElements.size(); ++i) {
        if (!stateOfflineAdsElements[i]) continue;
        stateOfflineAdsElements[i]->transform().SetSiblingIndex(static_cast<int>(i));
        stateOfflineAdsElements[i]->UpdateContent();
    }
    UpdateElementList(true);
    ObserveNetwork();
}

void StateOfflineAds::ObserveNetwork() {
    if (_observerToken) sdk::IOfflineAdNetwork::Current().StopObserving(_observerToken);
    _observerToken = sdk::IOfflineAdNetwork::Current().ObserveNetwork([](bool connected) {
        MainThreadDispatcher::Enqueue(std::function<void()>([connected] {
            Log::Info("StateOfflineAds ObserveNetwork: ", TrueFalse(connected));
            OfflineAdsButton::SetUserConnected(connected);
        }));
    });
}

void StateOfflineAds::ClaimLater(StateOfflineAdsElement* row, float delay) {
    engine::Ref<StateOfflineAdsElement> held(row);
    _pendingGrants.push_back(engine::Tweens::DelayedCall(this, delay, [held] {
                                 if (held) held->ClaimReward();
                             }).Clock(engine::TweenClock::Real));
}

void StateOfflineAds::UpdateElementList(bool whileOpeningPopup) {
    const int W = OfflineAdsButton::RewardsWaitToViewStore();
    const int C = OfflineAdsButton::RewardsReadyToClaim();
    const int R = RewardsRemaining;
    Log::Info("StateOfflineAds: UpdateElementList called RewardsRemaining: ", R,
              " OfflineAdsButton.RewardsWaitToViewStore: ", W,
              " OfflineAdsButton.RewardsReadyToClaim: ", C);
    engine::Transform* parent =
        stateOfflineAdsElementParent ? stateOfflineAdsElementParent.get() : &transform();
    while (static_cast<int>(stateOfflineAdsElements.size()) < R) {
        StateOfflineAdsElement* row = StateOfflineAdsElement::Create(
            *parent, this, static_cast<int>(stateOfflineAdsElements.size()));
        row->RootCanvas = Canvas() ? &Canvas()->transform() : &transform();
        row->UpdateContent();
        stateOfflineAdsElements.emplace_back(row);
    }
    float d = 0;
    for (int i = 0; i < static_cast<int>(stateOfflineAdsElements.size()); ++i) {
        StateOfflineAdsElement* row = stateOfflineAdsElements[i].get();
        if (!row) continue;
        if (i >= R) {
            row->gameObject().SetActive(false);
            continue;
        }
        row->gameObject().SetActive(true);
        if (i < R - W - C) {
            row->UpdateStatus(Status::Claimed);
        } else if (i < R - W) {
            row->UpdateStatus(Status::ReadyToClaim);
            if (whileOpeningPopup) {
                d += kGrantInterval;
                ClaimLater(row, d);
            }
        } else {
            row->UpdateStatus(Status::WaitToViewStore);
        }
    }
}

void StateOfflineAds::OnUserClaimedRewards(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ", ") + id;
    Log::Info("StateOfflineAds: User claimed rewards triggered with ids: ", joined);
    const int W = OfflineAdsButton::RewardsWaitToViewStore();
    const int C = OfflineAdsButton::RewardsReadyToClaim();
    const int R = RewardsRemaining;
    float d = 0;
    std::vector<engine::Ref<StateOfflineAdsElement>> newlyClaimed;
    for (int i = 0; i < R && i < static_cast<int>(stateOfflineAdsElements.size()); ++i) {
        StateOfflineAdsElement* row = stateOfflineAdsElements[i].get();
        if (!row) continue;
        row->gameObject().SetActive(true);
        if (i < R - W - C || i >= R - W) continue;
        if (row->Status() != Status::WaitToViewStore) {
            row->UpdateStatus(Status::ReadyToClaim);
            continue;
        }
        row->UpdateStatus(Status::ReadyToClaim);
        newlyClaimed.emplace_back(row);
        ClaimLater(row, d);
        d += kGrantInterval;
    }
    if (d > 0) {
        Log::Info("StateOfflineAds: Delay time: ", d, " seconds, need to update element list");
        _pendingGrants.push_back(engine::Tweens::DelayedCall(this, d, [this, newlyClaimed] {
                                     UpdateElementList(false);
                                     for (const auto& row : newlyClaimed)
                                         if (row) row->transform().SetAsLastSibling();
                                 }).Clock(engine::TweenClock::Real));
    } else {
        Log::Info("StateOfflineAds: No delay time, no need to update element list");
        UpdateElementList(false);
    }
}

void StateOfflineAds::OnExit(bool isAnim) {
    S().presenting = false;
    GameState::OnExit(isAnim);
    for (auto& grant : _pendingGrants) grant.Kill();
    _pendingGrants.clear();
    if (_networkToken) sdk::IOfflineAdNetwork::Current().Unsubscribe(_networkToken);
    _networkToken = 0;
    if (_observerToken) sdk::IOfflineAdNetwork::Current().StopObserving(_observerToken);
    _observerToken = 0;
    if (S().updateStarChest) {
        UpdateHomeProgressChest();
        S().updateStarChest = false;
    }
}

void StateOfflineAds::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

void StateOfflineAds::SetActiveAskUserToConnectInternetPanel(bool isActive) {
    if (askUserToConnectInternetPanel) askUserToConnectInternetPanel->SetActive(isActive);
    ObserveNetwork();
}

StateOfflineAds* StateOfflineAds::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateOfflineAds>("StateOfflineAds", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, -40}, {940, 1300}, "Sprites/UI/popup_back");
    popup->titleDetail =
        L::Title(panel, {0, 580}, "Offline Rewards", [popup] { popup->OnCloseClicked(); });
    L::Label(panel, "Text", "Ads watched offline earn these rewards.", {0, 400}, {820, 90}, 38);
    const UiLayout::VerticalList list =
        L::ScrollList(panel, {0, -120}, {860, 920}, kRowWidth, {.spacing = 16, .fitContent = true});
    popup->stateOfflineAdsElementParent = list.content;

    engine::GameObject* ask =
        L::Panel(panel, "AskUserToConnectInternetPanel", {0, -40}, {860, 560});
    // It takes the taps meant for the rows it covers.
    L::Picture(*ask, "Sprites/UI/popup_back", true);
    L::Label(ask->transform(), "Text", "Connect to the internet to view these rewards.", {0, 90},
             {760, 200}, 44);
    L::Button(ask->transform(), "ButtonOk", "OK", {0, -160}, {300, 120},
              [popup] { popup->SetActiveAskUserToConnectInternetPanel(false); });
    ask->SetActive(false);
    popup->askUserToConnectInternetPanel = ask;
    return popup;
}
