#pragma once
// Local stand-in for the attribution service (the limited back end). Events go to the journal
// under "limited". The install's attribution id is made once ("<unix ms>-<19 digits>") and kept
// in "analytics/attribution_id" in the data folder, so it survives a relaunch; a file that is not
// a regular file holding a short token of digits and dashes is replaced by a new id. The conversion
// data of the install (set by a test or a developer) reaches the listener on a later frame once
// the service has started and is online.
#include <memory>
#include <optional>

#include "sdk/analytics/ILimitedAnalyticsBackend.h"
#include "sdk/analytics/LocalAnalyticsChannel.h"

namespace sdk {

class LocalAttribution : public ILimitedAnalyticsBackend, public LocalAnalyticsChannel {
public:
    LocalAttribution() : LocalAnalyticsChannel("limited") {}
    static std::shared_ptr<LocalAttribution> Shared();

    std::string Name() const override { return "limited"; }
    void Initialize(std::function<void(bool)> done) override { StartChannel(std::move(done)); }
    void LogEvent(const std::string& name, const AnalyticsParams& params) override {
        Deliver(name, params);
    }
    void GetAttributionId(std::function<void(std::string)> done) override;
    void SetConversionDataListener(std::function<void(const ConversionData&)> listener) override;

    // The campaign data this install came with; delivered once per start.
    void SetInstallConversionData(ConversionData data);
    static constexpr const char* kIdFile = "analytics/attribution_id";

protected:
    void OnReady() override;

private:
    std::string LoadOrMakeId();
    std::function<void(const ConversionData&)> listener_;
    std::optional<ConversionData> conversion_;
    bool conversionDelivered_ = false;
};

}  // namespace sdk
