/*
 * Takes the coin event with an empty handler and replays the counter's particle effect on request.
 */
#include "game/minigames/linking/CoinsUI.h"

#include "game/minigames/linking/EventDispatcher.h"

void CoinsUI::Awake() {
    EventDispatcherExtension::RegisterListener(*this, EventDispatcher::EventID::UsingCoin,
                                               [](const std::any&) {});
}

void CoinsUI::playParticle() {
    if (auto* ps = _particleSystem.get()) {
        // Clearing what is left of a running effect lets Play start from nothing.
        ps->Stop();
        ps->Clear();
        ps->Play();
    }
}
