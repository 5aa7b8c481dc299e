/*
 * Keeps one flag per engine that says whether the last probe pass got an answer, and combines it
 * with the device's present connection report when asked. The monitor's CheckOnce routine writes
 * the flag through SetAvailability, while IsInternetAvailable reads it without sending a request,
 * so the answer can lag until the next pass ends. Passes come from the endless CheckLoop and from
 * RequestImmediateCheck, and two flags in the monitor keep them from overlapping.
 */
#include "game/postbid/crosspromo/InternetAvailability.h"

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/postbid/crosspromo/CrossPromotionShared.h"

namespace CrossPromotion {
namespace {

struct State {
    engine::Ref<InternetAvailabilityMonitor> monitor;
    bool isAvailable = false;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

std::vector<std::string> InternetAvailability::DefaultProbeUrls() {
    const char* v = std::getenv("TESSERA_CROSSPROMO_PROBE_URLS");
    if (!v || !*v)
        return {"https://www.google.com/", "https://www.apple.com/", "https://www.samsung.com/",
                "https://www.facebook.com/"};
    std::vector<std::string> urls;
    const std::string all = v;
    size_t start = 0;
    // The bound includes size() so that the text after the last comma is taken too. For "a,b" the
    // passes start at 0 and 2, then start is 4 and the loop ends; "a," gives "a" and an empty
    // entry, which CheckOnce skips.
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        urls.push_back(Trim(std::string_view(all).substr(start, comma - start)));
        start = comma + 1;
    }
    return urls;
}

void InternetAvailability::Initialize() { EnsureMonitor(); }

void InternetAvailability::EnsureMonitor() {
    if (S().monitor) return;
    auto* go = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(go);
    S().monitor = go->AddComponent<InternetAvailabilityMonitor>();
}

InternetAvailabilityMonitor* InternetAvailability::Monitor() { return S().monitor.get(); }

bool InternetAvailability::IsInternetAvailable() {
    EnsureMonitor();
    // The live device report overrides a true left by the last pass, so a dropped connection shows
    // without waiting for the next one.
    return S().isAvailable &&
           engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

std::vector<std::string> InternetAvailability::GetProbeUrls() { return DefaultProbeUrls(); }

void InternetAvailability::SetAvailability(bool available) { S().isAvailable = available; }

// ---- monitor ----

std::string InternetAvailabilityMonitor::AddCacheBuster(const std::string& url, int64_t utcTicks) {
    const char* separator = url.find('?') != std::string::npos ? "&" : "?";
    // The ticks differ from pass to pass, so a cache that goes by the full address does not answer
    // in the site's place.
    return url + separator + "cp_probe_ticks=" + std::to_string(utcTicks);
}

bool InternetAvailabilityMonitor::DeviceReportsNetwork() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void InternetAvailabilityMonitor::OnEnable() {
    if (!checkInternetInterval)
        checkInternetInterval = WaitForSecondsCache::Get(CheckIntervalSeconds);
    _loop = StartRoutine(CheckLoop());
}

void InternetAvailabilityMonitor::OnDisable() {
    // The routines stop with the component; a pass cut short must not block the next one.
    StopRoutine(_loop);
    _loop = {};
    _checking = false;
    _pendingImmediate = false;
}

void InternetAvailabilityMonitor::OnApplicationFocus(bool focused) {
    if (focused) RequestImmediateCheck();
}

void InternetAvailabilityMonitor::RequestImmediateCheck() { StartRoutine(CheckOnce()); }

engine::Routine InternetAvailabilityMonitor::CheckLoop() {
    for (;;) {
        co_await CheckOnce();
        co_await *checkInternetInterval;
    }
}

engine::Routine InternetAvailabilityMonitor::CheckOnce() {
    // Another pass is suspended at its request. Leaving a note instead of starting a second one
    // keeps two passes from writing the flag in turn.
    if (_checking) {
        _pendingImmediate = true;
        co_return;
    }
    _checking = true;
    do {
        // Cleared before probing, so a request that arrives during this round is seen by the loop
        // condition. Several requests in one round still cause only one more.
        _pendingImmediate = false;
        bool result = false;
        if (!DeviceReportsNetwork()) {
            InternetAvailability::SetAvailability(false);
            _checking = false;
            co_return;
        }
        for (const std::string& url : InternetAvailability::GetProbeUrls()) {
            // The connection can drop while an earlier address is awaited, so it is asked again
            // before each one. This exit must clear _checking as well, or later passes would
            // return at the top.
            if (!DeviceReportsNetwork()) {
                InternetAvailability::SetAvailability(false);
                _checking = false;
                co_return;
            }
            if (url.empty()) continue;
            auto request =
                engine::WebRequest::Get(AddCacheBuster(url, engine::DateTime::UtcNow().Ticks()));
            request->SetRequestHeader("Cache-Control", "no-cache, no-store, must-revalidate");
            request->SetRequestHeader("Pragma", "no-cache");
            request->SetTimeout(RequestTimeoutSeconds);
            request->Send();
            co_await request;
            const long code = request->ResponseCode();
            // An answer such as 302 proves that a server was reached even when the result is not
            // Success.
            const bool reached = request->Result() == engine::WebRequestResult::Success ||
                                 (code >= 200 && code <= 399);
            request.reset();
            if (reached) {
                result = true;
                // One answer settles the pass. With the four default addresses and a timeout of 2
                // s each, a pass that reaches nobody can take about 8 s.
                break;
            }
        }
        InternetAvailability::SetAvailability(result);
    } while (_pendingImmediate);
    _checking = false;
}

}  // namespace CrossPromotion
