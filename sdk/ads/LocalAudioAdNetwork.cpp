/*
 * Answers a play with one deferred call, at delay 0 when no advert is available.
 */
#include "sdk/ads/LocalAudioAdNetwork.h"

#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using AudioSlot = ServiceSlot<IAudioAdNetwork, LocalAudioAdNetwork>;

LocalAudioAdNetwork& LocalAudioAdNetwork::Shared() { return AudioSlot::Shared(); }

void LocalAudioAdNetwork::Play(std::function<void(bool played)> done) {
    // Read once, so a SetAvailable during the delay leaves this answer unchanged.
    const bool played = available_;
    if (played) ++plays_;
    Deferred::Post(played ? delay_ : 0, [played, done = std::move(done)] {
        if (done) done(played);
    });
}

}  // namespace sdk
