#pragma once
// The offline-ad network's state for the whole run, and the home screen's button that shows how
// many of its rewards wait. The state: whether the network has started, the ad on screen and its
// end callback, the daily count of requested ads (which restarts at local midnight) and how many
// rewards claimed at the network the game has granted. Every network event reaches the main
// thread through the dispatcher before it touches this state.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class OfflineAdsButton : public engine::Behaviour {
public:
    static constexpr const char* TotalInterstitialOfflineAdsValueKey =
        "TotalInterstitialOfflineAdsToday";
    static constexpr const char* TotalInterstitialOfflineAdsLastResetKey =
        "TotalInterstitialOfflineAdsToday_LastReset";
    static constexpr const char* kActualNumberOfRewardsReceivedKey =
        "OfflineAds_ActualNumberOfRewardsReceived";
    static constexpr const char* kDateFormat = "MM/dd/yyyy";
    // The most rewards of one kind the game lists.
    static constexpr int kMaxRewards = 50;
    // An ad that ended keeps further ones away this long (real time).
    static constexpr float kShowCooldownSeconds = 1.0f;

    // Scene wiring: the label with the number of waiting rewards and the panel around it.
    engine::Ref<engine::ui::Text> unclaimedRewardsText;
    engine::Ref<engine::GameObject> unclaimedRewardsPanel;

    static OfflineAdsButton* Instance();

    // The device reports some reachability.
    static bool IsUserConnected();
    static void SetUserConnected(bool connected);
    static bool IsInitialized();
    static bool IsShowingInterstitial();

    // Both apply the daily reset first; writing saves the store.
    static int TotalInterstitialOfflineAdsToday();
    static void SetTotalInterstitialOfflineAdsToday(int value);
    static int ActualNumberOfRewardsReceived();
    static void SetActualNumberOfRewardsReceived(int value);
    // Unclaimed ids at the network (at most 50), and claimed ids not yet granted (at most 50).
    static int RewardsWaitToViewStore();
    static int RewardsReadyToClaim();

    static bool CanShowOfflineInterstitialAds();
    static bool CanShowOfflineRewardedAds();
    // Shows the network's ad when it can; otherwise the callback gets false at once.
    static void ShowOfflineInterstitialAds(std::function<void(bool)> callback,
                                           const std::string& reason);
    static void ConfirmationRewardsHasActuallyBeenSentToUser(int addedRewards);
    static void CheckUserConnection(std::function<void(bool)> onConnectionCheck);

    void UpdateUnclaimedButton();
    void OnClickButton();

    // Hides the button, listens to the network and, once remote configuration is read (once per
    // engine), sets the network's switch and watches connectivity; the button's wake does it, and
    // so may anything that needs the state without a button.
    static void Init();
    // Subscribes the run's state to the network's events (once per engine). It must come before
    // the network's switch turns on: the start-up is reported once, to the listeners of then.
    static void ListenToNetwork();

    void Awake() override;
    void OnDestroy() override;

    // The button under the home screen's canvas: a picture with the count in a badge.
    static OfflineAdsButton* Create(engine::Transform& parent);

private:
    static void ApplyDailyReset();
    static void RefreshButton();
};
