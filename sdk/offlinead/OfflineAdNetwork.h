#pragma once
// The offline-ad network's client: ads that play without a connection and leave a reward id
// behind, which the player later claims in the network's own reward screen while online. The
// game reads the two lists of reward ids (unclaimed, claimed) and grants what was claimed.
//
// The local stand-in keeps the reward ids in "OfflineAdNetwork.sqlite" in the data folder (table
// "rewards", one row per id with its state, statements with bound values only), so the lists
// read the same after a relaunch. Its events come a frame later, in order; by default each is
// raised on a worker thread of its own (joined before the frame goes on), as the platform does.
// Start-up, shows and the reward screen fail on demand.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sqlite/SqlStore.h"

namespace sdk {

// What the network reports. Any slot may be empty; handlers run where the event arrives.
struct OfflineAdNetworkListener {
    std::function<void(const std::optional<std::string>& error)> initialized;
    std::function<void(const std::string& error)> showFailed;
    std::function<void(const std::string& adId)> showImpression;
    std::function<void(const std::string& adId)> showPlaybackEvent;
    std::function<void()> showCompleted;
    std::function<void(const std::string& adId)> userEarnedReward;
    std::function<void()> rewardScreenShown;
    std::function<void(const std::string& error)> rewardScreenFailed;
    std::function<void()> rewardScreenClosed;
    std::function<void(const std::vector<std::string>& rewardIds)> userClaimedRewards;
};

class IOfflineAdNetwork {
public:
    virtual ~IOfflineAdNetwork() = default;

    // A token for Unsubscribe.
    virtual int Subscribe(OfflineAdNetworkListener listener) = 0;
    virtual void Unsubscribe(int token) = 0;

    // The switch of the network's mediation integration: on starts the network (once), which
    // then reports its start-up; off stops its ads.
    virtual void SetMediationIntegration(bool on) = 0;
    virtual bool MediationIntegration() const = 0;

    // Shows the network's rewarded format; the end comes as show completed or show failed.
    virtual void ShowRewarded() = 0;
    // Each list in the order its ids reached it.
    virtual std::vector<std::string> UnclaimedRewardIds() = 0;
    virtual std::vector<std::string> ClaimedRewardIds() = 0;
    // Opens the network's reward screen (it needs a connection).
    virtual void ClaimRewards() = 0;

    // Reports connectivity (true or false) a frame later and at every later report; a token for
    // StopObserving.
    virtual int ObserveNetwork(std::function<void(bool connected)> observer) = 0;
    virtual void StopObserving(int token) = 0;

    static IOfflineAdNetwork& Current();
    static void Install(std::shared_ptr<IOfflineAdNetwork> network);
};

class LocalOfflineAdNetwork : public IOfflineAdNetwork {
public:
    static constexpr const char* kFileName = "OfflineAdNetwork.sqlite";

    LocalOfflineAdNetwork();
    ~LocalOfflineAdNetwork() override;
    LocalOfflineAdNetwork(const LocalOfflineAdNetwork&) = delete;
    LocalOfflineAdNetwork& operator=(const LocalOfflineAdNetwork&) = delete;

    static LocalOfflineAdNetwork& Shared();

    int Subscribe(OfflineAdNetworkListener listener) override;
    void Unsubscribe(int token) override;
    void SetMediationIntegration(bool on) override;
    bool MediationIntegration() const override { return integration_; }
    void ShowRewarded() override;
    std::vector<std::string> UnclaimedRewardIds() override { return Ids(false); }
    std::vector<std::string> ClaimedRewardIds() override { return Ids(true); }
    void ClaimRewards() override;
    int ObserveNetwork(std::function<void(bool connected)> observer) override;
    void StopObserving(int token) override;

    // ---- what tests ask of it ----
    // Adds reward ids to the store of the given data folder (before the game starts).
    static bool Seed(const std::filesystem::path& dataFolder,
                     const std::vector<std::string>& unclaimed,
                     const std::vector<std::string>& claimed);
    // Adds reward ids to this network's store.
    bool Add(const std::vector<std::string>& ids, bool claimed);
    // Empties the store (the app's data cleared).
    bool Clear();
    // The start-up that the switch triggers reports this error.
    void FailStartUp(std::string error) { startUpError_ = std::move(error); }
    // The next show ends in show failed with the message.
    void FailNextShow(std::string message = "no ad to play") { failShow_ = std::move(message); }
    // The next reward screen fails to show with the message.
    void FailNextRewardScreen(std::string message = "reward screen unavailable") {
        failScreen_ = std::move(message);
    }
    // The reward screen claims every unclaimed id (on at start); off, it only opens and closes.
    void SetClaimOnRewardScreen(bool on) { claimOnScreen_ = on; }
    // Events raised on a worker thread (on at start) or on the main thread.
    void SetEventsOnWorkerThread(bool on) { workerThread_ = on; }
    // Connectivity as the network sees it; unset follows the engine's reachability.
    void SetConnected(std::optional<bool> connected);
    // Raises an event to every subscriber now, on the current thread.
    void Raise(const std::function<void(const OfflineAdNetworkListener&)>& event);
    int Started() const { return started_; }
    int Shows() const { return shows_; }
    int RewardScreens() const { return screens_; }

private:
    std::vector<std::string> Ids(bool claimed);
    bool ClaimAll(std::vector<std::string>& moved);
    bool Connected() const;
    // A frame later, on a worker thread or the main thread.
    void Later(std::function<void()> action);
    void RunNow(const std::function<void()>& action) const;
    bool Open();

    SqlStore store_;
    mutable std::mutex lock_;
    std::map<int, OfflineAdNetworkListener> listeners_;
    std::map<int, std::function<void(bool)>> observers_;
    int nextToken_ = 1;
    bool integration_ = false;
    int started_ = 0;
    int shows_ = 0;
    int screens_ = 0;
    int64_t adCounter_ = 0;
    std::optional<std::string> startUpError_;
    std::optional<std::string> failShow_;
    std::optional<std::string> failScreen_;
    bool claimOnScreen_ = true;
    bool workerThread_ = true;
    std::optional<bool> connected_;
};

}  // namespace sdk
