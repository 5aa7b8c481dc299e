#pragma once
// The weekly challenge's counter on the level screen: the challenge object's icon with the number
// collected in this level. When the event reports a taken object, a copy of the icon flies from
// where the object lay on the screen to the counter; on arrival the count goes up by one, the
// icon flashes and a burst plays on it. Level play also reads where it shows on the screen (its
// transform's screen position), the end of the taken object's own flight.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/events/challenges/ChallengeGameplayIcon.h"

namespace QVXGameEvent::WeeklyChallenge {
class WeeklyChallengeGameEvent;
using GameplayIcon = Challenge::GameplayIcon<0>;
}  // namespace QVXGameEvent::WeeklyChallenge

class WeeklyChallengeGameplayIcon
    : public QVXGameEvent::Challenge::GameplayIconNode<
          0, QVXGameEvent::WeeklyChallenge::WeeklyChallengeGameEvent> {
public:
    // The two inner points of the copy's curve.
    struct Bend {
        engine::Vec3 in;
        engine::Vec3 out;
    };

    const GameEventInfo& GameEventType() const override;

    // An object taken at that screen point: its copy flies to the counter, which then counts
    // one. Ignored until a show found a visual.
    void OnMatch(engine::Vec3 screenPosition);
    // The copy's flight to the icon: it grows to full size, waits, curves in along the bend and
    // bounces on arrival (0.76 s); empty without a copy.
    engine::Sequence& GetMatchObjectToMatchIconAnimation(engine::GameObject* matchObjectImage,
                                                         engine::GameObject* matchIconImage);
    // The curve from the copy at `from` to the counter at `to`: its inner points a third and two
    // thirds of the way, pushed sideways by a bulge that grows with the distance against the
    // reference size (width when the way is wider than high, else height). The first point is
    // always on the copy's side; the push is to the left of the way when the copy starts left
    // of the counter, else to its right.
    static Bend FlightBend(engine::Vec3 from, engine::Vec3 to, engine::Vec2 referenceSize);
    const Bend& CurrentBend() const { return _bend; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetupVariant() override;

private:
    // The size the bulge is measured against: the camera's view or the screen's pixels.
    engine::Vec2 ReferenceSize();
    engine::GameObject* SpawnCopy(engine::Vec3 screenPosition);

    engine::Ref<engine::GameObject> _iconObject;
    bool _isSetScreenData = false;
    float _cameraHeightSize = 0;
    float _cameraWidthSize = 0;
    float _screenHeight = 0;
    float _screenWidth = 0;
    Bend _bend;
    int _matchListener = 0;
};
