#pragma once
// Whether the device really reaches the internet: the device's own report of a connection is
// not enough (a local network may have no way out), so a monitor on its own surviving object
// probes a few public web sites every 5 s and whenever the app regains focus. Available means
// the last probe pass reached one of them and the device still reports a connection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace CrossPromotion {

class InternetAvailabilityMonitor;

class InternetAvailability {
public:
    static constexpr const char* kObjectName = "CrossPromotionInternetAvailability";

    // A setting of the build: TESSERA_CROSSPROMO_PROBE_URLS (addresses joined by commas), else
    // the home pages of a search engine, an operating-system vendor, a device maker and a
    // social network, in the order they are probed.
    static std::vector<std::string> DefaultProbeUrls();

    // Creates the monitor; the app's start does it once.
    static void Initialize();
    // Creates the monitor when missing; false until a probe pass has reached a site.
    static bool IsInternetAvailable();
    static std::vector<std::string> GetProbeUrls();
    static void SetAvailability(bool available);
    static InternetAvailabilityMonitor* Monitor();

private:
    static void EnsureMonitor();
};

class InternetAvailabilityMonitor : public engine::Behaviour {
public:
    static constexpr float CheckIntervalSeconds = 5.0f;
    static constexpr int32_t RequestTimeoutSeconds = 2;

    // Starts a probe pass now; during one, makes it run once more when it ends.
    void RequestImmediateCheck();
    bool checking() const { return _checking; }

    // "{0}{1}cp_probe_ticks={2}": "&" when the address already holds "?", else "?".
    static std::string AddCacheBuster(const std::string& url, int64_t utcTicks);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CheckLoop();
    engine::Routine CheckOnce();
    static bool DeviceReportsNetwork();

    std::shared_ptr<const engine::WaitForSeconds> checkInternetInterval;
    bool _checking = false;
    bool _pendingImmediate = false;
    engine::RoutineHandle _loop;
};

}  // namespace CrossPromotion
