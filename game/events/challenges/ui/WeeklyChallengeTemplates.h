#pragma once
// The weekly challenge's templates, described in code and registered under its template folder
// ("<folder>/<name>_Variant"): the frame popup, the main button, a checkpoint, the board object
// and the result icon of each theme, and the home reward layer.
#include "engine/core/Transform.h"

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
};

}  // namespace QVXGameEvent::WeeklyChallenge
