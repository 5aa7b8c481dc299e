#pragma once
// The local attribution service: delivers the chosen conversion data (or failure) after a chosen
// delay once started. State lives for one engine.
#include "sdk/attribution/IAttributionService.h"

namespace sdk {

class LocalAttributionService : public IAttributionService {
public:
    static LocalAttributionService& Shared();

    void Start(std::function<void(const ConversionData&)> onConversionData,
               std::function<void(const std::string& error)> onConversionFail) override;
    bool started() const override { return started_; }

    void SetConversionData(ConversionData data, double delaySeconds);
    // A non-empty error makes the delivery fail with it.
    void SetFailure(std::string error, double delaySeconds);

private:
    ConversionData data_;
    std::string error_;
    double delay_ = 0;
    bool started_ = false;
};

}  // namespace sdk
