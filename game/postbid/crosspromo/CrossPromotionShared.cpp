/*
 * Holds what the cross-promotion parts share: the host's provider slots, subscriber lists for
 * configs and events, the creative context, the event payload, log lines and cached waits. Config
 * text enters through Provide and goes to its subscribers; events enter through Dispatch, which
 * picks the list for the type and calls it. The slots, lists and waits live in one State per
 * engine, so the static accessors lead to the same objects.
 */
#include "game/postbid/crosspromo/CrossPromotionShared.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace CrossPromotion {
namespace {

struct State {
    CrossPromotionListener::Parameter::Provider projectId, authId, analyticsId;
    std::unique_ptr<SubscriberList<CrossPromotionListener::RemoteConfig::Handler>> provided =
        std::make_unique<SubscriberList<CrossPromotionListener::RemoteConfig::Handler>>();
    std::unique_ptr<NativeRewardedVideoEventStream> stream =
        std::make_unique<NativeRewardedVideoEventStream>();
    // A mutex cannot be moved; holding it through a pointer does not stop State from being
    // movable.
    std::unique_ptr<std::mutex> syncRoot = std::make_unique<std::mutex>();
    std::map<float, std::shared_ptr<const engine::WaitForSeconds>> waits;
};

State& S() { return engine::PerEngine<State>(); }

bool IsSpace(char c) {
    // A fixed set of characters, independent of the locale and, unlike std::isspace, well defined
    // for a negative char such as a UTF-8 byte.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The provider is called anew on each use, so the host may change its answer between creatives; an
// unset one gives empty text.
std::string ProviderValue(const CrossPromotionListener::Parameter::Provider& p) {
    return p ? p() : std::string();
}

// Blank text becomes none, so later code has one form of "absent" to test for.
std::optional<std::string> Trimmed(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    return t;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    // Any value other than Interstitial reads as Rewarded.
    return format == AdFormat::Interstitial ? "Interstitial" : "Rewarded";
}

const char* AdTypeName(AdType) { return "CrossPromotionAd"; }

std::string Trim(std::string_view text) {
    // b and e bound the half-open range that is kept: "  ab " ends with b = 2 and e = 4, giving
    // "ab". For blanks alone b runs up to e, the second loop does not start and the result is
    // empty.
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// ---- host interface ----

CrossPromotionListener::Parameter::Provider&
CrossPromotionListener::Parameter::GetSourceProjectId() {
    return S().projectId;
}
CrossPromotionListener::Parameter::Provider& CrossPromotionListener::Parameter::GetSourceAuthId() {
    return S().authId;
}
CrossPromotionListener::Parameter::Provider&
CrossPromotionListener::Parameter::GetSourceAnalyticsId() {
    return S().analyticsId;
}

SubscriberList<CrossPromotionListener::RemoteConfig::Handler>&
CrossPromotionListener::RemoteConfig::OnRemoteConfigProvided() {
    return *S().provided;
}

void CrossPromotionListener::RemoteConfig::Provide(AdFormat format, const std::string& json) {
    CrossPromotionAdLog::Log(std::string("Provide ad ") + AdFormatName(format) + " json: " + json);
    // The loop runs over the snapshot taken here, not the live list, and skips handlers that hold
    // no function.
    auto handlers = OnRemoteConfigProvided().Snapshot();
    if (!handlers) return;
    for (const auto& [token, handler] : *handlers)
        if (handler) handler(format, json);
}

// ---- creative context ----

std::optional<CreativeContext> CreativeContext::BuildCreativeContext(const Record* record,
                                                                     const std::string& storeTarget,
                                                                     AdFormat format) {
    if (!record) return std::nullopt;
    // The video is the one required part: without a record or with a blank video URL there is no
    // context. The other record fields may be none.
    auto video = Trimmed(record->videoUrl);
    if (!video) return std::nullopt;
    CreativeContext c;
    c.StoreTarget = storeTarget;
    c.VideoUrl = std::move(video);
    c.EndCardUrl = Trimmed(record->endCardUrl);
    c.IconUrl = Trimmed(record->iconUrl);
    c.CreativeId = Trimmed(record->creativeId);
    c.GameName = Trimmed(record->gameName);
    // Source ids are read when the context is built, and a later change by the host does not reach
    // it. Unlike the record's fields they are not trimmed, and an unset provider leaves empty text
    // instead of none.
    c.SourceProjectId = ProviderValue(CrossPromotionListener::Parameter::GetSourceProjectId());
    c.SourceAuthId = ProviderValue(CrossPromotionListener::Parameter::GetSourceAuthId());
    c.SourceAnalyticsId = ProviderValue(CrossPromotionListener::Parameter::GetSourceAnalyticsId());
    c.CampaignName = format == AdFormat::Interstitial ? "inter" : "reward";
    return c;
}

// ---- event payload ----

std::optional<CrossPromotionAdEventPayload> CrossPromotionAdEventPayload::Read(
    std::string_view json) {
    // Three outcomes are kept apart: text that fails to parse throws, a JSON null gives none, and
    // any other root that is not an object throws. Callers must be ready for the exception as well
    // as for none.
    const auto j = engine::ParseUntrusted(json);
    if (j.is_discarded()) throw std::runtime_error("the text is not JSON");
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw std::runtime_error("the JSON is not an object");
    CrossPromotionAdEventPayload p;
    // A missing or null key leaves the member as it was, and a value of another kind throws with
    // the key's name. So {"type":"loaded","message":null} sets only type, while {"type":5} throws.
    auto field = [&j](const char* key, std::string& out) {
        const auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
        out = it->get<std::string>();
    };
    field("type", p.type);
    field("message", p.message);
    field("creativeId", p.creativeId);
    return p;
}

std::string CrossPromotionAdEventPayload::ToJson() const {
    nlohmann::json j;
    j["type"] = type;
    j["message"] = message;
    j["creativeId"] = creativeId;
    // The library's default object sorts its keys, so the order is creativeId, message, type. Its
    // dump throws when a text is not valid UTF-8.
    return j.dump();
}

// ---- events ----

NativeRewardedVideoEventStream& CrossPromotionAdEvents::Stream() { return *S().stream; }

void NativeRewardedVideoEventStream::Dispatch(AdFormat format, const std::string& type,
                                              const std::string& message,
                                              const std::string& creativeId) {
    // Built once and passed to each subscriber of the event.
    const NativeRewardedVideoEventInfo info(format, type, message, creativeId);
    EventList* list = nullptr;
    // Names are compared exactly, including case; a type that matches none leaves list null and
    // the event is dropped without a log line.
    if (type == "show_success")
        list = &ShowSucceeded;
    else if (type == "show_failed")
        list = &ShowFailed;
    else if (type == "completed")
        list = &Completed;
    else if (type == "closed")
        list = &Closed;
    else if (type == "download_clicked")
        list = &DownloadClicked;
    else if (type == "error")
        list = &Error;
    else if (type == "loaded")
        list = &Loaded;
    else if (type == "load_failed")
        list = &LoadFailed;
    if (!list) return;
    // As in Provide, the calls go over a snapshot and empty actions are skipped.
    auto subscribers = list->Snapshot();
    if (!subscribers) return;
    for (const auto& [token, action] : *subscribers)
        if (action) action(info);
}

// ---- log ----

std::string CrossPromotionAdLog::Line(const std::string& message,
                                      const engine::DateTime& localTime) {
    // The time is a parameter, so the same message and time give the same line.
    return "<color=orange>[CrossPromoSDK]</color> [" + localTime.ToString("HH:mm:ss") + "] " +
           message;
}

void CrossPromotionAdLog::Log(const std::string& message) {
    engine::Log::Info(Line(message, engine::DateTime::Now()));
}

void CrossPromotionAdLog::LogWarning(const std::string& message) {
    engine::Log::Warning(Line(message, engine::DateTime::Now()));
}

void CrossPromotionAdLog::LogError(const std::string& message) {
    engine::Log::Error(Line(message, engine::DateTime::Now()));
}

// ---- waits ----

std::shared_ptr<const engine::WaitForSeconds> WaitForSecondsCache::Get(float seconds) {
    // Written as a negation so that NaN is caught along with zero and negatives; a NaN key would
    // break the map's ordering. These calls get a fresh zero wait, uncached and without taking the
    // lock.
    if (!(seconds > 0)) return std::make_shared<const engine::WaitForSeconds>(0.0);
    State& s = S();
    // The lock spans lookup and creation, so two threads asking for the same new duration share
    // one wait. The returned shared pointer keeps the wait alive independently of the map.
    std::lock_guard<std::mutex> lock(*s.syncRoot);
    auto& slot = s.waits[seconds];
    if (!slot) slot = std::make_shared<const engine::WaitForSeconds>(seconds);
    return slot;
}

}  // namespace CrossPromotion
