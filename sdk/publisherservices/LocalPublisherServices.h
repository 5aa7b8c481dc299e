#pragma once
// Local stand-in for the publisher-services integration: keeps the defaults it was last handed
// and how often it was handed any; refuses them (throws) on demand.
#include <memory>

#include "sdk/publisherservices/IPublisherServices.h"

namespace sdk {

class LocalPublisherServices : public IPublisherServices {
public:
    static std::shared_ptr<LocalPublisherServices> Shared();

    void SetRemoteConfigDefaults(const std::map<std::string, std::string>& defaults) override;

    void SetFails(bool fails) { fails_ = fails; }
    const std::map<std::string, std::string>& defaults() const { return defaults_; }
    int calls() const { return calls_; }

private:
    std::map<std::string, std::string> defaults_;
    int calls_ = 0;
    bool fails_ = false;
};

}  // namespace sdk
