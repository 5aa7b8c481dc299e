#pragma once
// The local audio-ad network: an advert is available unless a test says otherwise, and a play
// answers after a chosen delay of real time.
#include "sdk/ads/IAudioAdNetwork.h"

namespace sdk {

class LocalAudioAdNetwork : public IAudioAdNetwork {
public:
    static LocalAudioAdNetwork& Shared();

    bool IsAdAvailable() const override { return available_; }
    void Play(std::function<void(bool played)> done) override;

    void SetAvailable(bool available) { available_ = available; }
    void SetPlayDelay(double seconds) { delay_ = seconds; }
    int plays() const { return plays_; }

private:
    bool available_ = true;
    double delay_ = 0.5;
    int plays_ = 0;
};

}  // namespace sdk
