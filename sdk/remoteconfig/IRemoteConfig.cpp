/*
 * Forwards the interface's static calls to one ServiceSlot, which pairs it with the local service;
 * Install hands its share of ownership to that slot.
 */
#include "sdk/remoteconfig/IRemoteConfig.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace sdk {
namespace {
// The slot LocalRemoteConfig::Shared reads too.
using Slot = ServiceSlot<IRemoteConfig, LocalRemoteConfig>;
}  // namespace

IRemoteConfig& IRemoteConfig::Current() { return Slot::Current(); }

void IRemoteConfig::Install(std::shared_ptr<IRemoteConfig> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
