/*
 * Moves values through three maps: a good fetch copies server_ to fetched_, and Activate copies
 * fetched_ to active_, so a server change reaches GetValue only after both steps. Defaults stand
 * apart and answer for keys that active_ lacks. Callbacks are posted through Deferred, and posts
 * that touch members capture a plain this, so the object must still exist when they run.
 */
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<IRemoteConfig, LocalRemoteConfig>;

LocalRemoteConfig& LocalRemoteConfig::Shared() { return Slot::Shared(); }

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults,
                                    std::function<void()> done) {
    // Replaces the whole map at once, dropping keys of an earlier call; only the callback waits
    // for the delay.
    defaults_ = std::move(defaults);
    Deferred::Post(defaultsDelay_, [done = std::move(done)] {
        if (done) done();
    });
}

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, std::function<void(FetchStatus)> done) {
    ++fetches_;
    lastCacheAge_ = cacheAgeSeconds;
    // The status is fixed at the call, while the clock and server_ are read when the post runs, so
    // values set during the delay are still fetched.
    const FetchStatus status = status_;
    Deferred::Post(fetchDelay_, [this, status, cacheAgeSeconds, done = std::move(done)] {
        const double now = engine::Engine::Current().clock.realtime;
        // With a good fetch at second 100 and a cache age of 60, a fetch answered at 130 copies
        // nothing yet reports Success; at 160 the age is no longer below 60 and the values are
        // copied again.
        const bool cached =
            lastGoodFetch_ && cacheAgeSeconds > 0 && now - *lastGoodFetch_ < cacheAgeSeconds;
        if (status == FetchStatus::Success && !cached) {
            fetched_ = server_;
            hasFetched_ = true;
            lastGoodFetch_ = now;
        }
        if (done) done(status);
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    auto apply = [this] {
        // Without a fetch since the last activation there is nothing to apply, so a second
        // Activate in a row reports false.
        if (!hasFetched_) return false;
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        hasFetched_ = false;
        return changed;
    };
    if (activateDelay_ <= 0) {
        // Applied before posting, so GetValue sees the new values as soon as Activate returns.
        // With a positive delay the swap itself waits too.
        const bool changed = apply();
        Deferred::Post(0, [changed, done = std::move(done)] {
            if (done) done(changed);
        });
        return;
    }
    Deferred::Post(activateDelay_, [apply, done = std::move(done)] {
        const bool changed = apply();
        if (done) done(changed);
    });
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    // Presence of the key decides, not its text: an empty remote value still wins over a default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

void LocalRemoteConfig::SetServerValue(const std::string& key, std::string text) {
    server_[key] = std::move(text);
}

bool LocalRemoteConfig::LoadServerJson(const std::string& text) {
    // Tested before parsing, so a too deeply nested text never becomes a document for dump() to
    // recurse into.
    if (!engine::JsonDepthWithin(text)) {
        engine::Log::Error("RemoteConfig - server file is nested too deeply; the values are kept");
        return false;
    }
    auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("RemoteConfig - server file is not a JSON object");
        return false;
    }
    // Merges into server_: keys absent from the text keep their values. A member true becomes the
    // text "true", 5 becomes "5".
    for (auto it = doc.begin(); it != doc.end(); ++it)
        server_[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

bool LocalRemoteConfig::LoadServerFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("RemoteConfig - cannot read ", path);
        return false;
    }
    std::ostringstream os;
    os << in.rdbuf();
    return LoadServerJson(os.str());
}

bool LocalRemoteConfig::ConfigureFromArgs(const std::vector<std::string>& args) {
    // Stops one short of the end, so a flag given last, with no file after it, is ignored. The
    // first flag with a follower decides the result.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--remote-config") return LoadServerFile(args[i + 1]);
    return false;
}

void LocalRemoteConfig::SetFetchOutcome(FetchStatus status, double delaySeconds) {
    status_ = status;
    fetchDelay_ = delaySeconds;
}

}  // namespace sdk
