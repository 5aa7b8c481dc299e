#pragma once
// The audio-ad network: a short audio advert played over the game, with a small icon. The
// answer of a play arrives later (see Deferred): true when the advert was played.
#include <functional>
#include <memory>

namespace sdk {

class IAudioAdNetwork {
public:
    virtual ~IAudioAdNetwork() = default;
    virtual bool IsAdAvailable() const = 0;
    virtual void Play(std::function<void(bool played)> done) = 0;

    static IAudioAdNetwork& Current();
    static void Install(std::shared_ptr<IAudioAdNetwork> service);
};

}  // namespace sdk
