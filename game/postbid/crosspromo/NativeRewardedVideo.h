#pragma once
// The core of the cross-promotion SDK. Per format it keeps a pool of one promoted game's
// creatives, asks the native player to load the active creative and its neighbour (the warm
// window, which walks the pool as loads succeed), tracks which creatives are loaded or in
// flight, shows the active one, and turns every event of the player into state: the load
// status, a random next creative after each show, and retries of failed loads with waits of
// 1 s, then 5 s longer each time, up to 60 s. A format can be shown exactly when it is Loaded.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/postbid/crosspromo/CrossPromotionShared.h"
#include "game/postbid/crosspromo/NativeRewardedVideoBridge.h"

namespace CrossPromotion {

enum class LoadStatus : int32_t { Unknown = 0, Loading = 1, Loaded = 2, Failed = 3 };

// Receives the player's events on the scene object the loads and shows name.
class NativeRewardedVideoListener : public engine::Behaviour {
public:
    void OnNativeRewardedEvent(const std::string& json);
};

// Hosts the retry timers.
class AutoLoadDriver : public engine::Behaviour {};

class LoadStateTracker {
public:
    LoadStatus Get(AdFormat format) const;
    void Set(AdFormat format, LoadStatus status) { _statuses[format] = status; }

private:
    std::map<AdFormat, LoadStatus> _statuses;
};

class RetryPolicy {
public:
    RetryPolicy(AutoLoadDriver* driver, std::function<void(AdFormat)> retryAction,
                float initialDelaySeconds, float stepSeconds, float maxDelaySeconds);
    // Waits the format's next delay (replacing a pending wait), then runs the action; the
    // delay after it grows by the step, up to the maximum.
    void Schedule(AdFormat format);
    // Stops the pending wait; the next delay stays.
    void Stop(AdFormat format);
    // Stops, and the next delay goes back to the initial one.
    void Reset(AdFormat format);
    void SetDriver(AutoLoadDriver* driver) { _driver = driver; }

    // The length of the pending wait, none when nothing is pending.
    std::optional<float> Pending(AdFormat format) const;
    float NextDelay(AdFormat format) const;

private:
    static engine::Routine Wait(std::shared_ptr<const engine::WaitForSeconds> wait,
                                std::function<void(AdFormat)> action, AdFormat format);

    float _initialDelaySeconds, _stepSeconds, _maxDelaySeconds;
    engine::Ref<AutoLoadDriver> _driver;
    std::function<void(AdFormat)> _retryAction;
    std::map<AdFormat, float> _delays;
    std::map<AdFormat, engine::RoutineHandle> _routines;
    std::map<AdFormat, float> _pendingDelays;
};

class NativeRewardedVideo {
public:
    static constexpr const char* kDefaultCallbackObject = "NativeRewardedVideoListener";
    static constexpr const char* kDefaultCallbackMethod = "OnNativeRewardedEvent";
    static constexpr const char* kDefaultAdLabel = "Ad by Qorvex";

    static void Load(const std::string& callbackObject, const std::string& callbackMethod,
                     AdType adType, AdFormat format);
    static void TryAutoLoad(AdFormat format);
    static bool IsLoaded(AdFormat format);
    static void Show(int32_t closeDelaySeconds, const std::string& callbackObject,
                     const std::string& callbackMethod, AdFormat format);
    static void SetAdLabelText(const std::string& text);
    static void SetEndCardFullscreenTapEnabled(bool enabled);

    static void SetSourceProjectId(const std::string& id);
    static void SetSourceAnalyticsId(const std::string& id);
    static void HandleNativeEvent(const CrossPromotionAdEventPayload* payload);

    // First failing check's message; the pool builder uses only the answer. Besides presence,
    // the addresses must be https and the store target a package name, so nothing else ever
    // reaches the player.
    static bool TryValidateNativeLoadData(const CreativeContext* context, std::string& message);

    // ---- read-only views of the state, for the host's checks and tests ----
    static LoadStatus Status(AdFormat format);
    static std::vector<std::string> PoolIds(AdFormat format);
    static std::string ActiveId(AdFormat format);
    static std::set<std::string> LoadedIds(AdFormat format);
    static std::set<std::string> InFlightIds(AdFormat format);
    static std::optional<float> PendingRetry(AdFormat format);
};

}  // namespace CrossPromotion
