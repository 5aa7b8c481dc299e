/*
 * Simulates a rewarded ad network whose earned rewards live in a SQLite table as unclaimed or
 * claimed. Start-up, ad shows and the reward screen settle their outcome when called, then raise
 * listener events in a later frame, on the main thread or on a short-lived worker thread. A show
 * adds an unclaimed reward, and the reward screen may move the unclaimed ones to claimed. The lock
 * guards the store operations, the listeners and the network observers, and is released before
 * callbacks run.
 */
#include "sdk/offlinead/OfflineAdNetwork.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/web/Network.h"
#include "sdk/analytics/NextFrame.h"
#include "sdk/cloud/ServiceSlot.h"
#include "sdk/sqlite/SqlStatement.h"

namespace sdk {
namespace {

using Slot = ServiceSlot<IOfflineAdNetwork, LocalOfflineAdNetwork>;

constexpr const char* kOwner = "OfflineAdNetwork";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS rewards (reward_id TEXT PRIMARY KEY NOT NULL, "
    "claimed INTEGER NOT NULL DEFAULT 0, seq INTEGER NOT NULL)";

// Writes the whole list in one transaction: a failed statement rolls back the ids before it. An
// empty list succeeds without adding a row.
bool Insert(sqlite3* db, const std::vector<std::string>& ids, bool claimed) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (const auto& id : ids) {
        // Each write takes the next seq, also for an id already present. With seq 1 and 2 stored,
        // claiming the first gives it 3, so claimed rewards list in the order of claiming. An
        // empty table starts at 1.
        SqlStatement s(
            db,
            "INSERT INTO rewards (reward_id, claimed, seq) VALUES (?1, ?2, "
            "(SELECT COALESCE(MAX(seq), 0) + 1 FROM rewards)) "
            "ON CONFLICT (reward_id) DO UPDATE SET claimed = excluded.claimed, seq = excluded.seq");
        if (!s.ok()) {
            ok = false;
            break;
        }
        s.Text(1, id);
        s.Int(2, claimed ? 1 : 0);
        if (s.Step() != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

std::string NewRewardId() {
    // One generator per thread, because rewards may be created on a worker thread and the
    // generator is not synchronized.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char text[24];
    // Zero padding fixes the length: 255 gives "rw-00000000000000ff", 19 characters plus the
    // terminator, which fits in 24.
    std::snprintf(text, sizeof text, "rw-%016llx", static_cast<unsigned long long>(random()));
    return text;
}

}  // namespace

IOfflineAdNetwork& IOfflineAdNetwork::Current() { return Slot::Current(); }
void IOfflineAdNetwork::Install(std::shared_ptr<IOfflineAdNetwork> network) {
    Slot::Install(std::move(network));
}
LocalOfflineAdNetwork& LocalOfflineAdNetwork::Shared() { return Slot::Shared(); }

LocalOfflineAdNetwork::LocalOfflineAdNetwork() : store_(kOwner, kSchema) {}

LocalOfflineAdNetwork::~LocalOfflineAdNetwork() = default;

bool LocalOfflineAdNetwork::Open() {
    return store_.OpenAt(engine::Files::InData(kFileName).string());
}

// Works through a store of its own in the given folder. The two lists are separate transactions,
// unclaimed first, so an id in both ends up claimed.
bool LocalOfflineAdNetwork::Seed(const std::filesystem::path& dataFolder,
                                 const std::vector<std::string>& unclaimed,
                                 const std::vector<std::string>& claimed) {
    // A folder error is not thrown; if the folder is unusable, opening the database fails and the
    // result is false.
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    SqlStore seeded(kOwner, kSchema);
    return seeded.OpenAt((dataFolder / kFileName).string()) &&
           Insert(seeded.db(), unclaimed, false) && Insert(seeded.db(), claimed, true);
}

bool LocalOfflineAdNetwork::Add(const std::vector<std::string>& ids, bool claimed) {
    std::lock_guard held(lock_);
    return Open() && Insert(store_.db(), ids, claimed);
}

bool LocalOfflineAdNetwork::Clear() {
    std::lock_guard held(lock_);
    return Open() &&
           sqlite3_exec(store_.db(), "DELETE FROM rewards", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Gives the ids with the requested flag, oldest seq first; a failure to open or prepare looks the
// same as no rewards.
std::vector<std::string> LocalOfflineAdNetwork::Ids(bool claimed) {
    std::lock_guard held(lock_);
    std::vector<std::string> out;
    if (!Open()) return out;
    SqlStatement s(store_.db(), "SELECT reward_id FROM rewards WHERE claimed = ?1 ORDER BY seq");
    if (!s.ok()) return out;
    s.Int(1, claimed ? 1 : 0);
    while (s.Step() == SQLITE_ROW) out.push_back(s.ColumnText(0));
    return out;
}

bool LocalOfflineAdNetwork::ClaimAll(std::vector<std::string>& moved) {
    // Ids takes the lock itself, so it is called before this method takes it.
    moved = Ids(false);
    if (moved.empty()) return true;
    std::lock_guard held(lock_);
    // The ids already exist, so Insert takes its conflict path and changes claimed and seq instead
    // of adding rows.
    return Open() && Insert(store_.db(), moved, true);
}

int LocalOfflineAdNetwork::Subscribe(OfflineAdNetworkListener listener) {
    std::lock_guard held(lock_);
    // ObserveNetwork draws from the same counter, so a listener and an observer do not share a
    // token.
    const int token = nextToken_++;
    listeners_[token] = std::move(listener);
    return token;
}

void LocalOfflineAdNetwork::Unsubscribe(int token) {
    std::lock_guard held(lock_);
    listeners_.erase(token);
}

void LocalOfflineAdNetwork::Raise(
    const std::function<void(const OfflineAdNetworkListener&)>& event) {
    std::vector<OfflineAdNetworkListener> copy;
    {
        std::lock_guard held(lock_);
        // Callbacks run on a copy, outside the lock, so a listener may subscribe, unsubscribe or
        // read rewards from inside an event. One removed during an event can still receive that
        // event.
        for (const auto& [token, l] : listeners_) copy.push_back(l);
    }
    for (const auto& l : copy) event(l);
}

void LocalOfflineAdNetwork::RunNow(const std::function<void()>& action) const {
    if (!workerThread_) {
        action();
        return;
    }
    std::thread t(action);
    // Joining makes the call synchronous on either thread: events keep their order, and actions
    // may capture the caller's locals by reference.
    t.join();
}

void LocalOfflineAdNetwork::Later(std::function<void()> action) {
    NextFrame::Post([this, action = std::move(action)] { RunNow(action); });
}

void LocalOfflineAdNetwork::SetMediationIntegration(bool on) {
    integration_ = on;
    // Start-up is attempted once; switching off and on again raises no second initialized event
    // while started_ stays above zero.
    if (!on || started_ > 0) return;
    ++started_;
    // Copied now, so a change to startUpError_ before the next frame does not alter this report.
    const std::optional<std::string> error = startUpError_;
    Later([this, error] {
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.initialized) l.initialized(error);
        });
    });
}

// A successful show raises impression, playback, reward and completion in that order; a failed one
// raises showFailed alone.
void LocalOfflineAdNetwork::ShowRewarded() {
    ++shows_;
    std::optional<std::string> fault = failShow_;
    // The injected failure serves one show, and it takes precedence over the start-up check below.
    failShow_.reset();
    if (!fault && (!integration_ || started_ == 0 || startUpError_))
        fault = "the network has not started";
    const std::string adId = "offline-ad-" + std::to_string(++adCounter_);
    Later([this, fault, adId] {
        if (fault) {
            Raise([&](const OfflineAdNetworkListener& l) {
                if (l.showFailed) l.showFailed(*fault);
            });
            return;
        }
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.showImpression) l.showImpression(adId);
        });
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.showPlaybackEvent) l.showPlaybackEvent(adId);
        });
        // Stored before the event, so a listener that reads the unclaimed ids on userEarnedReward
        // finds the new reward.
        Add({NewRewardId()}, false);
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.userEarnedReward) l.userEarnedReward(adId);
        });
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.showCompleted) l.showCompleted();
        });
    });
}

// The connection and the claim setting are read at the call, not when the screen opens a frame
// later.
void LocalOfflineAdNetwork::ClaimRewards() {
    ++screens_;
    std::optional<std::string> fault = failScreen_;
    failScreen_.reset();
    if (!fault && !Connected()) fault = "no internet connection";
    const bool claim = claimOnScreen_;
    Later([this, fault, claim] {
        if (fault) {
            Raise([&](const OfflineAdNetworkListener& l) {
                if (l.rewardScreenFailed) l.rewardScreenFailed(*fault);
            });
            return;
        }
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.rewardScreenShown) l.rewardScreenShown();
        });
        std::vector<std::string> moved;
        // With nothing to claim, the screen still opens and closes, but userClaimedRewards is not
        // raised.
        if (claim && ClaimAll(moved) && !moved.empty())
            Raise([&](const OfflineAdNetworkListener& l) {
                if (l.userClaimedRewards) l.userClaimedRewards(moved);
            });
        Raise([&](const OfflineAdNetworkListener& l) {
            if (l.rewardScreenClosed) l.rewardScreenClosed();
        });
    });
}

bool LocalOfflineAdNetwork::Connected() const {
    // A value from SetConnected overrides the engine's reachability; nullopt hands the decision
    // back to it.
    if (connected_) return *connected_;
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

// A new observer gets the current state in a later frame without waiting for a change.
int LocalOfflineAdNetwork::ObserveNetwork(std::function<void(bool connected)> observer) {
    int token = 0;
    {
        std::lock_guard held(lock_);
        token = nextToken_++;
        observers_[token] = observer;
    }
    // Reachability is read on the main thread; the report may then come from another.
    NextFrame::Post([this, token] {
        std::function<void(bool)> o;
        {
            std::lock_guard held(lock_);
            // Looked up again by token, so an observer stopped before that frame is not called.
            if (auto it = observers_.find(token); it != observers_.end()) o = it->second;
        }
        const bool now = Connected();
        if (o) RunNow([&] { o(now); });
    });
    return token;
}

void LocalOfflineAdNetwork::StopObserving(int token) {
    std::lock_guard held(lock_);
    observers_.erase(token);
}

// Reports to the observers even when the value is unchanged. The state is read at delivery, so
// true then false within one frame reports false twice.
void LocalOfflineAdNetwork::SetConnected(std::optional<bool> connected) {
    connected_ = connected;
    NextFrame::Post([this] {
        std::vector<std::function<void(bool)>> copy;
        {
            std::lock_guard held(lock_);
            for (const auto& [token, o] : observers_) copy.push_back(o);
        }
        const bool now = Connected();
        RunNow([&] {
            for (const auto& o : copy) o(now);
        });
    });
}

}  // namespace sdk
