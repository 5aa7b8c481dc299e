/*
 * Runs the offline rewarded ads and the home-screen button that counts their rewards. The static
 * calls work on per-engine state, so ads can be shown and results received with no button present.
 * A show passes the checks in CanShowOfflineRewardedAds, stores its callback and asks the network,
 * whose events come back through the main thread and finish in EndShow. The daily count and the
 * number of rewards handed out are kept in the player preferences. Changes that may affect the
 * button go through RefreshButton, which does nothing when there is none.
 */
#include "game/postbid/offlineads/OfflineAdsButton.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/CustomBaseButton.h"
#include "game/core/ui/UiLayout.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "sdk/offlinead/OfflineAdNetwork.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Belongs to the engine, not to the button: a show in progress and its callback outlive the home
// screen that holds the button.
struct Shared {
    engine::Ref<OfflineAdsButton> instance;
    bool initialized = false;
    bool userConnected = false;
    std::function<void(bool)> endCallback;
    std::string reason;
    bool showingInterstitial = false;
    bool listening = false;
    bool waitingForConfig = false;
    // The refusal last logged: callers ask every frame, so only a change is written.
    std::string lastRefusal;
};
Shared& S() { return engine::PerEngine<Shared>(); }

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

bool EnabledWithPlayGap() {
    return OfflineAdsRuntimeConfig::Current().IsEnabled(OfflineAdsConfig::Provider::PlayGap);
}

// The network may call from any thread: its events only ever touch the state on the main one.
template <class F>
void OnMain(F f) {
    MainThreadDispatcher::Enqueue(std::function<void()>(std::move(f)));
}

// The callback is moved out and cleared before it is called, so a second end report for the same
// show finds nothing to call, and the callback may change the shared state freely.
void EndShow(bool watched) {
    std::function<void(bool)> callback = std::move(S().endCallback);
    S().endCallback = nullptr;
    if (callback) callback(watched);
    // The showing flag stays up for the cooldown, so a new show is refused during it, even from
    // inside the callback. The real clock lets the cooldown run out while game time is stopped.
    engine::Tweens::DelayedCall(OfflineAdsButton::kShowCooldownSeconds, [] {
        S().showingInterstitial = false;
    }).Clock(engine::TweenClock::Real);
}

// Returns false every time, so a check can log its reason and refuse in one statement.
bool Refuse(const char* reason) {
    if (S().lastRefusal != reason) {
        S().lastRefusal = reason;
        Log::Info("OfflineAdsButton CanShowOfflineAds: ", reason);
    }
    return false;
}

bool Allow() {
    // Forgetting the last reason means the same refusal is logged again if it comes back after a
    // time when showing was allowed.
    S().lastRefusal.clear();
    return true;
}

// The network reports its start-up once, to whoever listens then; remote configuration may switch
// it on before the home screen's button exists, so the run's state listens first.
const bool kListensBeforeTheNetworkStarts = [] {
    FirebaseRemoteConfigMgr::BeforeOfflineAdNetworkSwitch.Connect(
        [] { OfflineAdsButton::ListenToNetwork(); });
    return true;
}();

}  // namespace

OfflineAdsButton* OfflineAdsButton::Instance() { return S().instance.get(); }

// Asks the device at this moment, unlike the stored userConnected, which holds the last value set
// or reported.
bool OfflineAdsButton::IsUserConnected() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}
void OfflineAdsButton::SetUserConnected(bool connected) { S().userConnected = connected; }
bool OfflineAdsButton::IsInitialized() { return S().initialized; }
bool OfflineAdsButton::IsShowingInterstitial() { return S().showingInterstitial; }

void OfflineAdsButton::ApplyDailyReset() {
    const std::string stored = PlayerPrefs::GetString(TotalInterstitialOfflineAdsLastResetKey, "");
    // An empty value, and one that does not read in the pattern (the device's date format
    // changed), count as the earliest date: the count restarts rather than sticking forever.
    engine::DateTime last = engine::DateTime::MinValue();
    if (!stored.empty() && !engine::DateTime::TryParseExact(stored, kDateFormat, last))
        last = engine::DateTime::MinValue();
    const engine::DateTime today = engine::DateTime::Today();
    // Whole days are compared, so the first access on a new day sets the count to 0 and stores
    // today's date. A stored date of today or later leaves the count as it is.
    if (last.Date() < today.Date()) {
        PlayerPrefs::SetInt(TotalInterstitialOfflineAdsValueKey, 0);
        PlayerPrefs::SetString(TotalInterstitialOfflineAdsLastResetKey,
                               today.ToString(kDateFormat));
        PlayerPrefs::Save();
    }
}

int OfflineAdsButton::TotalInterstitialOfflineAdsToday() {
    ApplyDailyReset();
    return PlayerPrefs::GetInt(TotalInterstitialOfflineAdsValueKey, 0);
}

void OfflineAdsButton::SetTotalInterstitialOfflineAdsToday(int value) {
    // The reset comes first. Otherwise a value written on a new day would sit beside yesterday's
    // date, and the next read would set it back to 0.
    ApplyDailyReset();
    PlayerPrefs::SetInt(TotalInterstitialOfflineAdsValueKey, value);
    PlayerPrefs::Save();
}

int OfflineAdsButton::ActualNumberOfRewardsReceived() {
    return PlayerPrefs::GetInt(kActualNumberOfRewardsReceivedKey, 0);
}

void OfflineAdsButton::SetActualNumberOfRewardsReceived(int value) {
    PlayerPrefs::SetInt(kActualNumberOfRewardsReceivedKey, value);
    PlayerPrefs::Save();
}

int OfflineAdsButton::RewardsWaitToViewStore() {
    const auto ids = sdk::IOfflineAdNetwork::Current().UnclaimedRewardIds();
    return std::min(static_cast<int>(ids.size()), kMaxRewards);
}

int OfflineAdsButton::RewardsReadyToClaim() {
    const auto ids = sdk::IOfflineAdNetwork::Current().ClaimedRewardIds();
    if (ids.empty()) return 0;
    // The claimed ids are compared with the running total already given to the player: 5 claimed
    // and 3 received leave 2. The size is made signed first, so a total above it gives a negative
    // number, caught below, rather than a huge one.
    const int64_t ready = static_cast<int64_t>(ids.size()) - ActualNumberOfRewardsReceived();
    if (ready <= 0) return 0;
    return static_cast<int>(std::min<int64_t>(ready, kMaxRewards));
}

// The first check that fails decides the reason logged. The daily count is read last because that
// read can itself reset and save the preferences.
bool OfflineAdsButton::CanShowOfflineRewardedAds() {
    if (!EnabledWithPlayGap()) return Refuse("Offline Ads are disabled");
    if (!S().initialized) return Refuse("the offline-ad network has not started");
    if (S().showingInterstitial) return Refuse("Interstitial is already showing");
    if (!FirebaseRemoteConfigMgr::isFinish) return Refuse("Firebase Remote Config is not finished");
    const int cap = OfflineAdsRuntimeConfig::Current().dailyInterCap;
    // A cap below 1 means no limit. With a cap of 3, counts of 0, 1 and 2 allow a show and 3
    // refuses it.
    if (cap < 1 || TotalInterstitialOfflineAdsToday() < cap) return Allow();
    return Refuse("Daily Interstitial cap reached");
}

// Both kinds share one set of checks, since an offline interstitial is shown through the network's
// ShowRewarded.
bool OfflineAdsButton::CanShowOfflineInterstitialAds() { return CanShowOfflineRewardedAds(); }

void OfflineAdsButton::ShowOfflineInterstitialAds(std::function<void(bool)> callback,
                                                  const std::string& reason) {
    // A refused request gets its callback at once, with false; an accepted one gets it from
    // EndShow when the network reports the end.
    if (!CanShowOfflineInterstitialAds()) {
        Log::Info("OfflineAdsButton ShowOfflineInterstitialAds: Offline Ads are disabled");
        if (callback) callback(false);
        return;
    }
    // The state is set before the network is asked, so an early report finds the callback and the
    // showing flag in place.
    S().reason = reason;
    S().endCallback = std::move(callback);
    S().showingInterstitial = true;
    sdk::IOfflineAdNetwork::Current().ShowRewarded();
    // The request counts, whatever comes of it.
    SetTotalInterstitialOfflineAdsToday(TotalInterstitialOfflineAdsToday() + 1);
}

// Adding to the received total lowers RewardsReadyToClaim by the same amount. Call it once per
// payout, after the player has the rewards.
void OfflineAdsButton::ConfirmationRewardsHasActuallyBeenSentToUser(int addedRewards) {
    SetActualNumberOfRewardsReceived(ActualNumberOfRewardsReceived() + addedRewards);
    RefreshButton();
}

void OfflineAdsButton::RefreshButton() {
    if (OfflineAdsButton* button = Instance()) button->UpdateUnclaimedButton();
}

void OfflineAdsButton::UpdateUnclaimedButton() {
    if (!OfflineAdsRuntimeConfig::Current().enable) {
        Log::Info("OfflineAdsButton UpdateUnclaimedButton: Offline Ads are disabled");
        gameObject().SetActive(false);
        return;
    }
    // Counts rewards still to be claimed together with those claimed but not yet handed out; each
    // part is limited to kMaxRewards on its own. At 0 the whole object is switched off, and
    // RefreshButton can still reach it through the shared instance to bring it back.
    const int n = RewardsWaitToViewStore() + RewardsReadyToClaim();
    if (unclaimedRewardsText) unclaimedRewardsText->text = std::to_string(n);
    if (unclaimedRewardsPanel) unclaimedRewardsPanel->SetActive(n > 0);
    gameObject().SetActive(n > 0);
}

void OfflineAdsButton::CheckUserConnection(std::function<void(bool)> onConnectionCheck) {
    Log::Info("OfflineAdsButton CheckUserConnection 5");
    sdk::IOfflineAdNetwork::Current().ObserveNetwork([onConnectionCheck](bool connected) {
        OnMain([onConnectionCheck, connected] {
            // Stored before the callback runs, so the callback already sees the new connection
            // state.
            S().userConnected = connected;
            Log::Info("OfflineAdsButton CheckUserConnection 5a Is connected to network ",
                      TrueFalse(connected));
            if (onConnectionCheck) onConnectionCheck(connected);
        });
    });
}

void OfflineAdsButton::OnClickButton() {
    if (StateManager* states = StateManager::I()) states->LoadPopup("StateOfflineAds");
    if (!OfflineAdsRuntimeConfig::Current().enable) {
        Log::Info("OfflineAdsButton ClaimRewards: Offline Ads are disabled");
        gameObject().SetActive(false);
    }
}

void OfflineAdsButton::Init() {
    Log::Info("OfflineAdsButton start initialize");
    // A connection already recorded is kept; the device is asked only when none is known.
    if (!S().userConnected) S().userConnected = IsUserConnected();
    if (OfflineAdsButton* button = Instance()) button->gameObject().SetActive(false);
    ListenToNetwork();
    // The flag is never cleared, so the wait and the connection check are set up once per engine,
    // however many buttons call Init. A later button has been hidden above and appears with the
    // next RefreshButton.
    if (S().waitingForConfig) return;
    S().waitingForConfig = true;
    FirebaseRemoteConfigMgr::WaitForLoaded([] {
        // Waits for the loaded configuration because the provider switch is read from it.
        sdk::IOfflineAdNetwork::Current().SetMediationIntegration(EnabledWithPlayGap());
        // The stored rewards are known now; the connectivity report refreshes it again.
        RefreshButton();
        Log::Info("OfflineAdsButton CheckUserConnection 0");
        CheckUserConnection([](bool) {
            Log::Info("OfflineAdsButton CheckUserConnection 1");
            RefreshButton();
        });
    });
}

void OfflineAdsButton::ListenToNetwork() {
    // Called both from the hook before the network starts and from Init. A second subscription
    // would handle every event twice, with double tracking and double refreshes.
    if (S().listening) return;
    S().listening = true;

    sdk::OfflineAdNetworkListener l;
    l.rewardScreenShown = [] {
        OnMain([] { Log::Info("OfflineAdsButton: Claim Reward screen shown triggered"); });
    };
    l.rewardScreenClosed = [] {
        OnMain([] {
            Log::Info("OfflineAdsButton: Claim Reward screen closed triggered");
            RefreshButton();
        });
    };
    l.rewardScreenFailed = [](const std::string& error) {
        OnMain([error] {
            Log::Info("OfflineAdsButton: Claim Reward screen failed to show triggered: ", error);
            RefreshButton();
        });
    };
    // The ids arrive by reference, and the work runs later on the main thread, so the inner
    // function keeps its own copy. The handlers that take an error or an ad id do the same.
    l.userClaimedRewards = [](const std::vector<std::string>& ids) {
        OnMain([ids] {
            std::string joined;
            for (const auto& id : ids) joined += (joined.empty() ? "" : ", ") + id;
            Log::Info("OfflineAdsButton: User claimed rewards triggered with ids: ", joined);
            TrackingManager::TrackEvent("offline_ads_user_view_store");
            RefreshButton();
        });
    };
    l.showCompleted = [] {
        OnMain([] {
            Log::Info("OfflineAdsButton: Show completed");
            TrackingManager::TrackEvent("offline_ads_show_ads_completed");
            // Ends the show before the refresh, so anything the callback changes in the reward
            // totals is already counted on the button.
            EndShow(true);
            RefreshButton();
        });
    };
    l.showFailed = [](const std::string& error) {
        OnMain([error] {
            Log::Info("OfflineAdsButton: Show failed with error: ", error);
            EndShow(false);
        });
    };
    l.showImpression = [](const std::string& adId) {
        OnMain([adId] { Log::Info("OfflineAdsButton: Show impression with adId: ", adId); });
    };
    l.showPlaybackEvent = [](const std::string& adId) {
        OnMain([adId] { Log::Info("OfflineAdsButton: Show playback event with adId: ", adId); });
    };
    l.userEarnedReward = [](const std::string& adId) {
        OnMain([adId] {
            Log::Info("OfflineAdsButton: User earned reward with adId: ", adId);
            RefreshButton();
        });
    };
    // No error means the network has started. Until that report arrives, and after a failed one,
    // CanShowOfflineRewardedAds refuses.
    l.initialized = [](const std::optional<std::string>& error) {
        OnMain([error] {
            if (error) {
                Log::Info("OfflineAdsButton: Initialization failed with error: ", *error);
                S().initialized = false;
            } else {
                Log::Info("OfflineAdsButton: Initialization completed");
                S().initialized = true;
            }
            RefreshButton();
        });
    };
    sdk::IOfflineAdNetwork::Current().Subscribe(std::move(l));
}

void OfflineAdsButton::Awake() {
    // Set before Init, which hides the button through the shared instance. The newest button takes
    // over from an older one.
    S().instance = this;
    Init();
}

void OfflineAdsButton::OnDestroy() {
    // An older button destroyed after its replacement has awoken must not clear the newer
    // reference.
    if (S().instance.get() == this) S().instance = nullptr;
}

// Low in the left column, across from the special week's button, where no other home button sits.
OfflineAdsButton* OfflineAdsButton::Create(engine::Transform& parent) {
    engine::GameObject* go =
        UiLayout::Create("OfflineAdsButton", parent, {0, 0.5f}, {110, -460}, {150, 150});
    go->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/round_back";
    UiLayout::Picture(*UiLayout::Create("Icon", go->transform(), {0.5f, 0.5f}, {}, {110, 110}),
                      "Sprites/UI/video");
    engine::GameObject* badge =
        UiLayout::Create("UnclaimedRewards", go->transform(), {1, 1}, {-14, -14}, {64, 64});
    UiLayout::Picture(*badge, "Sprites/UI/notification_dot");
    engine::ui::Text* count = UiLayout::Label(badge->transform(), "Count", "0", 34);
    UiLayout::Stretch(count->gameObject());
    auto* click = go->AddComponent<CustomBaseButton>();
    click->buttonName = "OfflineAdsButton";
    auto* button = go->AddComponent<OfflineAdsButton>();
    // The text and badge are set after the component is added; UpdateUnclaimedButton tests both,
    // so a refresh before this point simply skips them.
    button->unclaimedRewardsText = count;
    button->unclaimedRewardsPanel = badge;
    // The bare pointer is enough here because the click handler and the button sit on the same
    // object.
    click->onClick.AddListener([button] { button->OnClickButton(); });
    return button;
}
