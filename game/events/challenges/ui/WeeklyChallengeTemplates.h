#pragma once
// The weekly challenge's templates, described in code and registered under its template folder
// ("<folder>/<name>_Variant"): the frame popup, the main button, a checkpoint, the board object,
// the level screen's counter and the result icon of each theme, the counter's burst, the offer
// popup with its home and shop buttons, and the home reward layer.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"

class WeeklyChallengeGameplayIcon;

namespace QVXGameEvent::WeeklyChallenge {

class WeeklyChallengeGameEvent;

class WeeklyChallengeTemplates {
public:
    // Registers the templates in the running engine (again is harmless).
    static void Register();
    // The event with its companions under `parent` (the home screen), its in-home button in
    // the home panel; registered with the live-event hub.
    static WeeklyChallengeGameEvent* AddToHome(engine::Transform& homePanel,
                                               engine::Transform& parent);
    // The counter's node on the level screen, at its top left under the stars.
    static ::WeeklyChallengeGameplayIcon* AddGameplayIcon(engine::Transform& levelPanel);
    // A host screen's slot for the offer button, hidden until the challenge shows it; the host
    // shows and hides it with its other live-event nodes.
    static WeeklyChallengeOfferButtonGeneral* AddOfferButton(engine::Transform& parent,
                                                             OfferButtonType type,
                                                             engine::Vec2 anchor, engine::Vec2 at,
                                                             engine::Vec2 size);
};

}  // namespace QVXGameEvent::WeeklyChallenge
