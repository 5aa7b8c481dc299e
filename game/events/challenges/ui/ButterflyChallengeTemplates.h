#pragma once
// The butterfly challenge's templates, described in code and registered under its template
// folder ("<folder>/<name>_Variant"): each theme's butterfly, its counter on the level screen and
// its level-end result icon, and the burst shown when a butterfly reaches the counter.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class ButterflyChallengeGameEvent;
class ButterflyChallengeGameplayIcon;

namespace QVXGameEvent::ButterflyChallenge {

class ButterflyChallengeTemplates {
public:
    // Registers the templates in the running engine (again is harmless).
    static void Register();
    // The event under `parent` (it lives as long as the game scene), registered with the
    // live-event hub; its home button goes into homeSlot when there is one.
    static ButterflyChallengeGameEvent* AddToScene(engine::Transform& parent,
                                                   engine::GameObject* homeSlot = nullptr);
    // The counter's node on the level screen, at its top left under the stars.
    static ButterflyChallengeGameplayIcon* AddGameplayIcon(engine::Transform& levelPanel);
};

}  // namespace QVXGameEvent::ButterflyChallenge
