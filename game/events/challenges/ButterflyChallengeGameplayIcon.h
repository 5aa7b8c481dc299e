#pragma once
// The butterfly challenge's counter on the level screen: the butterfly icon with the number
// collected in this level. The butterfly logic flies a collected butterfly up here itself and
// tells the event, which raises its match event with a delay; after that delay the counter goes
// up by one, the icon flashes and a burst plays on it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "game/events/challenges/ChallengeGameplayIcon.h"

class ButterflyChallengeGameEvent;

namespace QVXGameEvent::ButterflyChallenge {
using GameplayIcon = Challenge::GameplayIcon<1>;
}  // namespace QVXGameEvent::ButterflyChallenge

class ButterflyChallengeGameplayIcon
    : public QVXGameEvent::Challenge::GameplayIconNode<1, ButterflyChallengeGameEvent> {
public:
    const GameEventInfo& GameEventType() const override;

    // A collected object: after `delay` seconds the count goes up, the icon flashes and the
    // burst plays; then `callback` runs. Ignored until a show found a visual.
    void OnMatch(engine::GameObject* gameObj, float delay, std::function<void()> callback);

    // A flown object's path from its place to the counter: bowed out to one side, then in.
    static std::vector<engine::Vec3> FlightPath(engine::Vec3 from, engine::Vec3 to);
    // A sequence that flies the object along that path to the destination in 1.5 s, facing
    // ahead, and turns it to rest from 1 s on; empty without an object.
    engine::Sequence& GetMatchObjectToMatchIconAnimation(engine::GameObject* matchObject,
                                                         engine::Vec3 destinationPos);

    void OnEnable() override;
    void OnDisable() override;

private:
    static void InsertFlight(engine::Sequence& seq, float at, engine::GameObject* object,
                             engine::Vec3 target);

    int _matchListener = 0;
};
