#pragma once
// What every part of the cross-promotion SDK shares: the ad formats, the host's providers of
// source ids and its remote-configuration hand-in, the creative context handed to the native
// player, the player's event record and the stream the host subscribes to, the SDK's logger and
// the cache of reusable waits. All state lives for one engine.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace CrossPromotion {

enum class AdFormat : int32_t { Rewarded = 0, Interstitial = 1 };
enum class AdType : int32_t { CrossPromotionAd = 0 };

// "Rewarded" / "Interstitial"; "CrossPromotionAd".
const char* AdFormatName(AdFormat format);
const char* AdTypeName(AdType type);

// Leading and trailing white space removed.
std::string Trim(std::string_view text);
// Empty or only white space.
bool IsBlank(std::string_view text);

// A subscriber list that is replaced whole by compare-and-swap, so subscribing is safe from any
// thread; raising reads one snapshot. Each subscription has its own token, so the same action
// subscribed twice runs twice and one unsubscribe removes one of them.
template <class Fn>
class SubscriberList {
public:
    using Entries = std::vector<std::pair<int, Fn>>;

    int Subscribe(Fn fn) {
        const int token = next_.fetch_add(1) + 1;
        auto old = list_.load();
        for (;;) {
            auto grown = std::make_shared<Entries>(old ? *old : Entries{});
            grown->emplace_back(token, fn);
            if (list_.compare_exchange_weak(old, std::shared_ptr<const Entries>(grown)))
                return token;
        }
    }
    void Unsubscribe(int token) {
        auto old = list_.load();
        for (;;) {
            if (!old) return;
            auto shrunk = std::make_shared<Entries>(*old);
            std::erase_if(*shrunk, [token](const auto& e) { return e.first == token; });
            if (shrunk->size() == old->size()) return;
            if (list_.compare_exchange_weak(old, std::shared_ptr<const Entries>(shrunk))) return;
        }
    }
    std::shared_ptr<const Entries> Snapshot() const { return list_.load(); }
    bool Empty() const {
        auto s = list_.load();
        return !s || s->empty();
    }

private:
    std::atomic<std::shared_ptr<const Entries>> list_;
    std::atomic<int> next_{0};
};

// The host interface.
class CrossPromotionListener {
public:
    // The host's providers of source ids; empty until the host sets them.
    class Parameter {
    public:
        using Provider = std::function<std::string()>;
        static Provider& GetSourceProjectId();
        static Provider& GetSourceAuthId();
        static Provider& GetSourceAnalyticsId();
    };

    // The JSON records of the formats, handed in at run time.
    class RemoteConfig {
    public:
        using Handler = std::function<void(AdFormat, const std::string&)>;
        // Logs the record, then raises OnRemoteConfigProvided when anybody subscribed.
        static void Provide(AdFormat format, const std::string& json);
        static SubscriberList<Handler>& OnRemoteConfigProvided();
    };
};

// One creative as the native player is asked to load and show it. Trimmed fields hold no value
// when nothing is left after trimming.
struct CreativeContext {
    std::optional<std::string> CreativeId;
    std::optional<std::string> EndCardUrl;
    std::optional<std::string> GameName;
    std::optional<std::string> IconUrl;
    std::optional<std::string> SourceAnalyticsId;
    std::optional<std::string> SourceAuthId;
    std::optional<std::string> SourceProjectId;
    std::optional<std::string> StoreTarget;
    std::optional<std::string> VideoUrl;
    std::string CampaignName;

    struct Record {
        std::string creativeId, videoUrl, endCardUrl, gameName, iconUrl;
    };
    // No context without a record or without a video address.
    static std::optional<CreativeContext> BuildCreativeContext(const Record* record,
                                                               const std::string& storeTarget,
                                                               AdFormat format);
};

// The player's event as JSON: {"type":..,"message":..,"creativeId":..}.
struct CrossPromotionAdEventPayload {
    std::string type;
    std::string message;
    std::string creativeId;

    // Keys by exact name, others ignored, absent ones empty. nullopt for the JSON null; throws
    // std::runtime_error (with the reason) for text that is not a JSON object of that form.
    static std::optional<CrossPromotionAdEventPayload> Read(std::string_view json);
    std::string ToJson() const;
};

class NativeRewardedVideoEventInfo {
public:
    NativeRewardedVideoEventInfo(AdFormat format, std::string type, std::string message,
                                 std::string creativeId)
        : adFormat_(format),
          type_(std::move(type)),
          message_(std::move(message)),
          creativeId_(std::move(creativeId)) {}
    AdFormat adFormat() const { return adFormat_; }
    const std::string& Type() const { return type_; }
    const std::string& Message() const { return message_; }
    const std::string& CreativeId() const { return creativeId_; }

private:
    AdFormat adFormat_;
    std::string type_, message_, creativeId_;
};

using EventAction = std::function<void(NativeRewardedVideoEventInfo)>;
using EventList = SubscriberList<EventAction>;

class NativeRewardedVideoEventStream {
public:
    EventList ShowSucceeded, ShowFailed, Completed, Closed, DownloadClicked, Error, Loaded,
        LoadFailed;
    // Calls every subscriber of the type's list in order with a copy of the record; an unknown
    // type reaches nobody. A subscriber's exception is not caught here.
    void Dispatch(AdFormat format, const std::string& type, const std::string& message,
                  const std::string& creativeId);
};

// Where the host subscribes. There is deliberately no door to DownloadClicked.
class CrossPromotionAdEvents {
public:
    static NativeRewardedVideoEventStream& Stream();
    static EventList& ShowSucceeded() { return Stream().ShowSucceeded; }
    static EventList& ShowFailed() { return Stream().ShowFailed; }
    static EventList& Completed() { return Stream().Completed; }
    static EventList& Closed() { return Stream().Closed; }
    static EventList& Error() { return Stream().Error; }
    static EventList& Loaded() { return Stream().Loaded; }
    static EventList& LoadFailed() { return Stream().LoadFailed; }
    static void Dispatch(AdFormat format, const std::string& type, const std::string& message,
                         const std::string& creativeId) {
        Stream().Dispatch(format, type, message, creativeId);
    }
};

class CrossPromotionAdLog {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // The written line for a local time.
    static std::string Line(const std::string& message, const engine::DateTime& localTime);
};

// Reusable waits by length, guarded by the SDK's one lock.
class WaitForSecondsCache {
public:
    // 0 or less: a new zero-length wait each time, not cached.
    static std::shared_ptr<const engine::WaitForSeconds> Get(float seconds);
};

}  // namespace CrossPromotion
