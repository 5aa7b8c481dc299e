/*
 * Holds one local instance per engine, made on first request; the settings and counts on it are
 * seen by every holder of that pointer.
 */
#include "sdk/publisherservices/LocalPublisherServices.h"

#include <stdexcept>

#include "engine/core/PerEngine.h"

namespace sdk {
namespace {
struct State {
    std::shared_ptr<LocalPublisherServices> local;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

std::shared_ptr<LocalPublisherServices> LocalPublisherServices::Shared() {
    if (!S().local) S().local = std::make_shared<LocalPublisherServices>();
    return S().local;
}

void LocalPublisherServices::SetRemoteConfigDefaults(
    const std::map<std::string, std::string>& defaults) {
    // Counted before the throw, so a refused call shows in calls() while defaults_ keeps the last
    // accepted map.
    ++calls_;
    if (fails_) throw std::runtime_error("publisher services refused the defaults");
    defaults_ = defaults;
}

}  // namespace sdk
