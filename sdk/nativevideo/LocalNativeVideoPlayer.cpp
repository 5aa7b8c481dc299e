/*
 * Imitates a native player class behind one string-dispatched entry point, CallStatic. A call is
 * checked, recorded and then acted on; loads and shows remember which scene object and method to
 * answer, change the SQLite store of held creatives, and queue JSON events for a later frame.
 * Answer follows the same path for events that tests trigger by hand, so it needs an earlier load
 * or show of that creative. Faults set in advance are used up by the calls they affect.
 */
#include "sdk/nativevideo/LocalNativeVideoPlayer.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sdk/analytics/NextFrame.h"
#include "sdk/sqlite/SqlStatement.h"

namespace sdk {
namespace {

// The key is the pair, so one creative id may be held under two ad types as two rows. The upsert
// in Keep relies on this key.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS creatives (ad_type TEXT NOT NULL, creative_id TEXT NOT NULL, "
    "video_url TEXT, end_card_url TEXT, icon_url TEXT, store_target TEXT, game_name TEXT, "
    "PRIMARY KEY (ad_type, creative_id))";

// Does not return, so code after a failed check may assume that the check held.
[[noreturn]] void Mismatch(const std::string& method, const std::string& why) {
    throw std::runtime_error("NativeRewardedVideo." + method + ": argument mismatch: " + why);
}

// Text or null at each of the positions.
void ExpectShape(const std::string& method, const std::vector<NativeArg>& args, size_t count,
                 bool activityFirst) {
    // The count is checked first because the activity check and the callers then index args
    // directly.
    if (args.size() != count)
        Mismatch(method, std::to_string(args.size()) + " arguments, " + std::to_string(count) +
                             " expected");
    if (activityFirst && !std::holds_alternative<NativeActivity>(args[0]))
        Mismatch(method, "argument 1 is not the activity");
}

// Null passes as well as text. The message counts from one: index 2 is reported as argument 3.
void ExpectText(const std::string& method, const std::vector<NativeArg>& args, size_t index) {
    if (!std::holds_alternative<std::string>(args[index]) &&
        !std::holds_alternative<std::nullptr_t>(args[index]))
        Mismatch(method, "argument " + std::to_string(index + 1) + " is not text");
}

// Null turns into empty text here; code that must tell them apart reads the variant itself. The
// index must be within args.
std::string TextAt(const std::vector<NativeArg>& args, size_t index) {
    const auto* s = std::get_if<std::string>(&args[index]);
    return s ? *s : std::string();
}

}  // namespace

LocalNativeVideoPlayer::LocalNativeVideoPlayer() : store_("NativeVideo", kSchema) {}

LocalNativeVideoPlayer::~LocalNativeVideoPlayer() = default;

// The store operations below call this first and give up with false, an empty list or no action
// when it fails.
bool LocalNativeVideoPlayer::Open() {
    return store_.OpenAt(engine::Files::InData(kFileName).string());
}

// Inserts the creative or, if the pair is already held, overwrites its five detail columns, so a
// repeated load leaves one row.
bool LocalNativeVideoPlayer::Keep(const std::string& nativeAdType, const std::string& creativeId,
                                  const std::vector<NativeArg>& a) {
    if (!Open()) return false;
    SqlStatement s(
        store_.db(),
        "INSERT INTO creatives (ad_type, creative_id, video_url, end_card_url, icon_url, "
        "store_target, game_name) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT (ad_type, creative_id) DO UPDATE SET video_url = excluded.video_url, "
        "end_card_url = excluded.end_card_url, icon_url = excluded.icon_url, "
        "store_target = excluded.store_target, game_name = excluded.game_name");
    if (!s.ok()) return false;
    s.Text(1, nativeAdType);
    s.Text(2, creativeId);
    // Load arguments: 3 video, 6 end card, 7 icon, 8 store target, 9 game name.
    const size_t columns[] = {2, 5, 6, 7, 8};
    // Positions in columns count from zero and parameters from one. For i = 1, a[5] is the sixth
    // argument, the end card, and goes to ?4, end_card_url. Null or absent arguments are stored as
    // NULL.
    for (int i = 0; i < 5; ++i) {
        const size_t at = columns[i];
        if (at < a.size() && std::holds_alternative<std::string>(a[at]))
            s.Text(3 + i, std::get<std::string>(a[at]));
        else
            s.Null(3 + i);
    }
    return s.Step() == SQLITE_DONE;
}

// True means that the statement ran; dropping a creative that is not held also succeeds.
bool LocalNativeVideoPlayer::Drop(const std::string& nativeAdType, const std::string& creativeId) {
    if (!Open()) return false;
    SqlStatement s(store_.db(), "DELETE FROM creatives WHERE ad_type = ?1 AND creative_id = ?2");
    if (!s.ok()) return false;
    s.Text(1, nativeAdType);
    s.Text(2, creativeId);
    return s.Step() == SQLITE_DONE;
}

bool LocalNativeVideoPlayer::IsHeld(const std::string& nativeAdType,
                                    const std::string& creativeId) {
    if (!Open()) return false;
    SqlStatement s(store_.db(), "SELECT 1 FROM creatives WHERE ad_type = ?1 AND creative_id = ?2");
    if (!s.ok()) return false;
    s.Text(1, nativeAdType);
    s.Text(2, creativeId);
    // A row means a match; with no match the first step gives SQLITE_DONE.
    return s.Step() == SQLITE_ROW;
}

std::vector<std::string> LocalNativeVideoPlayer::Held(const std::string& nativeAdType) {
    std::vector<std::string> out;
    if (!Open()) return out;
    SqlStatement s(store_.db(),
                   "SELECT creative_id FROM creatives WHERE ad_type = ?1 ORDER BY creative_id");
    if (!s.ok()) return out;
    s.Text(1, nativeAdType);
    while (s.Step() == SQLITE_ROW) out.push_back(s.ColumnText(0));
    return out;
}

void LocalNativeVideoPlayer::ClearHeld() {
    if (!Open()) return;
    sqlite3_exec(store_.db(), "DELETE FROM creatives", nullptr, nullptr, nullptr);
}

// Sets the count rather than adding to it: 3 followed by 1 leaves one failing load.
void LocalNativeVideoPlayer::FailNextLoads(int n, std::string message) {
    failLoads_ = n;
    failLoadMessage_ = std::move(message);
}

void LocalNativeVideoPlayer::FailNextShow(std::string message) {
    // Shares one slot with ErrorOnNextShow, so the later of the two calls replaces the earlier.
    nextShowFault_ = std::make_pair(std::string("show_failed"), std::move(message));
}

void LocalNativeVideoPlayer::ErrorOnNextShow(std::string message) {
    nextShowFault_ = std::make_pair(std::string("error"), std::move(message));
}

std::vector<LocalNativeVideoPlayer::Call> LocalNativeVideoPlayer::CallsOf(
    const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

bool LocalNativeVideoPlayer::CallStatic(const std::string& className, const std::string& method,
                                        const std::vector<NativeArg>& args) {
    // This and the injected failure below come before the dispatch, so calls they stop are not
    // recorded in calls_.
    if (classMissing_ || className != kClassName)
        throw std::runtime_error("ClassNotFoundException: " + className);
    if (auto it = throws_.find(method); it != throws_.end() && it->second > 0) {
        --it->second;
        throw std::runtime_error("NativeRewardedVideo." + method + " failed (injected)");
    }
    if (method == "load") {
        DoLoad(args);
    } else if (method == "show") {
        DoShow(args);
    } else if (method == "hasCached") {
        // The one method with a result of its own; the other known methods fall through to the
        // false at the end.
        return DoHasCached(args);
    } else if (method == "setAdLabelText") {
        ExpectShape(method, args, 1, false);
        ExpectText(method, args, 0);
        calls_.push_back({method, args});
        label_ = TextAt(args, 0);
    } else if (method == "setEndCardFullscreenTapEnabled") {
        ExpectShape(method, args, 1, false);
        if (!std::holds_alternative<bool>(args[0])) Mismatch(method, "argument 1 is not boolean");
        calls_.push_back({method, args});
        endCardTap_ = std::get<bool>(args[0]);
    } else if (method == "setSourceIdentifiers") {
        ExpectShape(method, args, 3, false);
        sourceIds_.clear();
        for (size_t i = 0; i < 3; ++i) {
            ExpectText(method, args, i);
            const auto* s = std::get_if<std::string>(&args[i]);
            // Null is kept as nullopt, distinct from empty text.
            sourceIds_.push_back(s ? std::optional<std::string>(*s) : std::nullopt);
        }
        calls_.push_back({method, args});
    } else {
        throw std::runtime_error("NoSuchMethodError: NativeRewardedVideo." + method);
    }
    return false;
}

// Remembers the target and arguments before deciding the outcome, so Answer can work for a failed
// load too. With auto mode off and no failure due, no event is sent and the test answers by hand.
void LocalNativeVideoPlayer::DoLoad(const std::vector<NativeArg>& args) {
    const std::string method = "load";
    ExpectShape(method, args, 15, true);
    for (size_t i = 1; i < 15; ++i) ExpectText(method, args, i);
    calls_.push_back({method, args});
    const std::string id = TextAt(args, 1);
    // Arguments 4 and 5 name the object and method that receive events; argument 14 is the native
    // ad type under which the creative is held.
    const Target target{TextAt(args, 3), TextAt(args, 4), TextAt(args, 13)};
    targets_[id] = target;
    loads_[id] = args;
    // Tested before the failure count, so a load without an id does not use up a prepared failure.
    if (id.empty()) {
        Event(target, id, "load_failed", "missing creative id");
    } else if (failLoads_ > 0) {
        --failLoads_;
        Event(target, id, "load_failed", failLoadMessage_);
    } else if (auto_) {
        // Stored before the event is queued, so a receiver of "loaded" that asks hasCached finds
        // the row written by a successful Keep.
        Keep(target.nativeAdType, id, args);
        Event(target, id, "loaded", "");
    }
}

// Sends either "show_failed" alone or "show_success" first, followed by "error", by "completed"
// and "closed" in auto mode, or by nothing when auto mode is off. A creative that plays through
// stays held and can be shown again.
void LocalNativeVideoPlayer::DoShow(const std::vector<NativeArg>& args) {
    const std::string method = "show";
    ExpectShape(method, args, 6, true);
    ExpectText(method, args, 1);
    if (!std::holds_alternative<int32_t>(args[2])) Mismatch(method, "argument 3 is not int");
    for (size_t i = 3; i < 6; ++i) ExpectText(method, args, i);
    calls_.push_back({method, args});
    const std::string id = TextAt(args, 1);
    const Target target{TextAt(args, 3), TextAt(args, 4), TextAt(args, 5)};
    targets_[id] = target;
    // The fault is taken before the cache check, so a show of a creative that is not held uses it
    // up too.
    auto fault = std::move(nextShowFault_);
    // Moving from an optional leaves it engaged, so without this reset the fault would come back
    // on the next show.
    nextShowFault_.reset();
    if (!IsHeld(target.nativeAdType, id)) {
        Event(target, id, "show_failed", "creative not cached");
        return;
    }
    if (fault && fault->first == "show_failed") {
        Drop(target.nativeAdType, id);
        Event(target, id, "show_failed", fault->second);
        return;
    }
    Event(target, id, "show_success", "");
    // The "show_failed" kind has returned above, so a fault left here is the "error" kind.
    if (fault) {
        Drop(target.nativeAdType, id);
        Event(target, id, "error", fault->second);
    } else if (auto_) {
        Event(target, id, "completed", "");
        Event(target, id, "closed", "");
    }
}

bool LocalNativeVideoPlayer::DoHasCached(const std::vector<NativeArg>& args) {
    const std::string method = "hasCached";
    ExpectShape(method, args, 2, true);
    ExpectText(method, args, 1);
    calls_.push_back({method, args});
    // Asks about an ad type, not a creative: one held creative of that type is enough.
    return !Held(TextAt(args, 1)).empty();
}

void LocalNativeVideoPlayer::Answer(const std::string& creativeId, const std::string& type,
                                    const std::string& message) {
    // Targets are keyed by creative id alone, so if the same id was used for two ad types, the
    // latest load or show decides which one is meant.
    const auto it = targets_.find(creativeId);
    if (it == targets_.end()) {
        engine::Log::Warning("NativeVideo - no load or show for ", creativeId, "; ", type,
                             " not sent");
        return;
    }
    const Target target = it->second;
    if (type == "loaded") {
        const auto load = loads_.find(creativeId);
        // A creative that was shown but never loaded has no stored arguments; the empty list makes
        // Keep write NULL in the detail columns.
        Keep(target.nativeAdType, creativeId,
             load != loads_.end() ? load->second : std::vector<NativeArg>{});
    } else if (type == "show_failed" || type == "error") {
        Drop(target.nativeAdType, creativeId);
    }
    Event(target, creativeId, type, message);
}

// A "loaded" event for creative c1 carries type "loaded", an empty message and creativeId "c1".
void LocalNativeVideoPlayer::Event(const Target& target, const std::string& creativeId,
                                   const std::string& type, const std::string& message) {
    nlohmann::json j;
    j["type"] = type;
    j["message"] = message;
    j["creativeId"] = creativeId;
    Send(target.object, target.method, j.dump());
}

void LocalNativeVideoPlayer::Send(const std::string& object, const std::string& method,
                                  const std::string& text) {
    NextFrame::Post([this, object, method, text] {
        // The channel is read at delivery, so one installed after the event was queued still
        // receives it.
        if (channel_)
            channel_(object, method, text);
        else
            engine::Log::Warning("NativeVideo - no message channel; dropped: ", text);
    });
}

}  // namespace sdk
