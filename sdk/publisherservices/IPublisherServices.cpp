/*
 * Keeps one service pointer per engine. Current fills an empty slot with the shared local service
 * on first use, so passing null to SetCurrent brings the local one back at the next call.
 */
#include "sdk/publisherservices/IPublisherServices.h"

#include "engine/core/PerEngine.h"
#include "sdk/publisherservices/LocalPublisherServices.h"

namespace sdk {
namespace {
struct Installed {
    std::shared_ptr<IPublisherServices> current;
};
Installed& S() { return engine::PerEngine<Installed>(); }
}  // namespace

IPublisherServices& IPublisherServices::Current() {
    if (!S().current) S().current = LocalPublisherServices::Shared();
    return *S().current;
}

void IPublisherServices::SetCurrent(std::shared_ptr<IPublisherServices> service) {
    S().current = std::move(service);
}

}  // namespace sdk
