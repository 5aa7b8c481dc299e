#pragma once
// Where the live events' widgets go on the home and level screens: the one place that places
// them. Home's builder asks for its two slots (the mission pass among the right column's
// buttons, the other events' buttons below it), and the scene's parts list asks for the
// challenge widgets that need both screens once both exist.
#include "engine/core/GameObject.h"

class GameEventNode;
class MissionPassButton;
class MissionPassGameEvent;

class LiveEventPlaces {
public:
    // The mission pass's button (hidden until its event shows it) and the event itself.
    struct MissionPass {
        engine::GameObject* button = nullptr;
        MissionPassButton* passButton = nullptr;
        MissionPassGameEvent* event = nullptr;
        // The icon inside the button, where the reward fly-in lands.
        engine::GameObject* homeIcon = nullptr;
    };
    static MissionPass PlaceMissionPass(engine::Transform& homePanel);

    // The butterfly and tournament buttons (hidden until their events show them), the weekly
    // challenge with its offer button, and the special week's holder.
    struct HomeButtons {
        engine::GameObject* butterfly = nullptr;
        engine::GameObject* tournament = nullptr;
        GameEventNode* weeklyOffer = nullptr;
    };
    static HomeButtons PlaceHomeButtons(engine::Transform& homePanel, engine::Transform& home);

    // The butterfly challenge beside home's events (home's screen object and its butterfly
    // button), its counter on the level screen's panel, returned for that screen to show and
    // hide with its other event widgets (null without a panel); the butterfly logic sends
    // collected butterflies to the counter.
    static GameEventNode* PlaceButterflyChallenge(engine::Transform& home,
                                                  engine::GameObject* homeButton,
                                                  engine::Transform* levelPanel);
};
