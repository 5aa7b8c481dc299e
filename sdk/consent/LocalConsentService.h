#pragma once
// The local consent platform: chosen answers after chosen delays; the user's choice, once the form
// was shown, is kept for the engine's life.
#include "sdk/consent/IConsentService.h"

namespace sdk {

class LocalConsentService : public IConsentService {
public:
    static LocalConsentService& Shared();

    void RequestInfoUpdate(std::function<void(std::string error)> done) override;
    void LoadAndShowFormIfRequired(std::function<void(std::string error)> done) override;
    bool IsFormRequired() const override { return updated_ && formRequired_ && !consented_; }
    bool CanRequestAds() const override { return updated_ && (!formRequired_ || consented_); }

    // An error text makes the step fail with it.
    void SetInfoUpdate(std::string error, double delaySeconds);
    void SetFormRequired(bool required) { formRequired_ = required; }
    void SetFormOutcome(std::string error, double delaySeconds);
    int formShows() const { return formShows_; }

private:
    std::string infoError_, formError_;
    double infoDelay_ = 0, formDelay_ = 0;
    bool formRequired_ = false;
    bool updated_ = false;
    bool consented_ = false;
    int formShows_ = 0;
};

}  // namespace sdk
