#pragma once
// Local stand-in for the native video player "com.qorvex.nativevideo.NativeRewardedVideo". It
// checks every call's arguments as the platform would and records the call; in auto mode a
// "load" answers "loaded" and a "show" of a held creative plays it through ("show_success",
// "completed", "closed"), the events in a later frame, in order. Loads fail, shows fail or
// end in "error", and calls throw on demand; tests may also send any event themselves.
//
// The creatives it holds are kept in "NativeVideo.sqlite" in the data folder (table "creatives",
// one row per native ad type and creative id, each write its own transaction, statements with
// bound values only), so "hasCached" answers the same after a relaunch.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/nativevideo/INativeVideoPlayer.h"
#include "sdk/sqlite/SqlStore.h"

namespace sdk {

class LocalNativeVideoPlayer : public INativeVideoPlayer {
public:
    static constexpr const char* kClassName = "com.qorvex.nativevideo.NativeRewardedVideo";
    static constexpr const char* kFileName = "NativeVideo.sqlite";

    struct Call {
        std::string method;
        std::vector<NativeArg> args;
    };

    LocalNativeVideoPlayer();
    ~LocalNativeVideoPlayer() override;
    LocalNativeVideoPlayer(const LocalNativeVideoPlayer&) = delete;
    LocalNativeVideoPlayer& operator=(const LocalNativeVideoPlayer&) = delete;

    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<NativeArg>& args) override;
    void SetMessageChannel(MessageChannel channel) override { channel_ = std::move(channel); }

    // ---- what tests ask of it ----
    // Auto mode (on at start): loads answer "loaded", shows play through.
    void SetAutoMode(bool on) { auto_ = on; }
    // The next n loads answer "load_failed" with the message (in auto mode or not).
    void FailNextLoads(int n, std::string message = "download failed");
    // The next show answers "show_failed" (or plays and ends in "error").
    void FailNextShow(std::string message = "cannot play");
    void ErrorOnNextShow(std::string message = "playback error");
    // The next n calls of the method throw.
    void ThrowNext(const std::string& method, int n) { throws_[method] = n; }
    // The player class is missing: every call throws.
    void SetClassMissing(bool missing) { classMissing_ = missing; }

    // Sends an event for the creative to the object and method its last load or show named, a
    // frame later. "loaded" also keeps the creative; "show_failed" and "error" drop it.
    void Answer(const std::string& creativeId, const std::string& type,
                const std::string& message = "");
    // Sends a text as it stands, a frame later.
    void Send(const std::string& object, const std::string& method, const std::string& text);

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }
    const std::string& Label() const { return label_; }
    std::optional<bool> EndCardTap() const { return endCardTap_; }
    // Project, auth and analytics ids of the last "setSourceIdentifiers" (nullopt for null).
    const std::vector<std::optional<std::string>>& SourceIds() const { return sourceIds_; }

    // The held creatives of a native ad type ("inter" or "reward"), from the store.
    std::vector<std::string> Held(const std::string& nativeAdType);
    // Empties the store (the player's cache cleared).
    void ClearHeld();

private:
    struct Target {
        std::string object, method, nativeAdType;
    };
    void DoLoad(const std::vector<NativeArg>& args);
    void DoShow(const std::vector<NativeArg>& args);
    bool DoHasCached(const std::vector<NativeArg>& args);
    void Event(const Target& target, const std::string& creativeId, const std::string& type,
               const std::string& message);
    bool Keep(const std::string& nativeAdType, const std::string& creativeId,
              const std::vector<NativeArg>& loadArgs);
    bool Drop(const std::string& nativeAdType, const std::string& creativeId);
    bool IsHeld(const std::string& nativeAdType, const std::string& creativeId);
    bool Open();

    SqlStore store_;
    MessageChannel channel_;
    bool auto_ = true;
    bool classMissing_ = false;
    int failLoads_ = 0;
    std::string failLoadMessage_;
    std::optional<std::pair<std::string, std::string>> nextShowFault_;  // type, message
    std::map<std::string, int> throws_;
    std::map<std::string, Target> targets_;                // by creative id
    std::map<std::string, std::vector<NativeArg>> loads_;  // the last load's arguments by id
    std::vector<Call> calls_;
    std::string label_;
    std::optional<bool> endCardTap_;
    std::vector<std::optional<std::string>> sourceIds_;
};

using NativeVideoPlayer = ServiceSlot<INativeVideoPlayer, LocalNativeVideoPlayer>;

}  // namespace sdk
