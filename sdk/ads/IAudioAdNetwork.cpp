/*
 * Routes the static access through a slot type of its own; Install moves its shared pointer on
 * rather than taking another reference.
 */
#include "sdk/ads/IAudioAdNetwork.h"

#include "sdk/ads/LocalAudioAdNetwork.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalAudioAdNetwork::Shared reads too.
using Slot = ServiceSlot<IAudioAdNetwork, LocalAudioAdNetwork>;
}  // namespace

IAudioAdNetwork& IAudioAdNetwork::Current() { return Slot::Current(); }

void IAudioAdNetwork::Install(std::shared_ptr<IAudioAdNetwork> service) {
    Slot::Install(std::move(service));
}

}  // namespace sdk
