#include "game/screens/home/LiveEventPlaces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/challenges/ui/ButterflyChallengeTemplates.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"
#include "game/events/challenges/ui/WeeklyChallengeTemplates.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassGameEvent.h"
#include "game/events/mission_pass/MissionPassGameEventDelegates.h"
#include "game/events/tournament/SpecialWeekButton.h"

namespace {
// The soft disc behind an icon that is a child of its button.
constexpr const char* kIconBack = "Sprites/UI/round_back";
}  // namespace

LiveEventPlaces::MissionPass LiveEventPlaces::PlaceMissionPass(engine::Transform& panel) {
    MissionPass pass;
    pass.button = UiLayout::Create("ButtonMissionPass", panel, {1, 0.5f}, {-110, 300}, {160, 160});
    UiLayout::Picture(*pass.button, kIconBack, true);
    pass.button->AddComponent<engine::ui::Button>();
    pass.passButton = pass.button->AddComponent<MissionPassButton>();
    // The event stays awake while its button is hidden, so it sits on its own object.
    engine::GameObject* eventObject =
        UiLayout::Create("MissionPassGameEvent", panel, {1, 0.5f}, {}, {});
    pass.event = eventObject->AddComponent<MissionPassGameEvent>();
    pass.event->missionPassButton = pass.passButton;
    // The pass's fronts are bound to this event and its popup.
    eventObject->AddComponent<MissionPassGameEventDelegates>();
    eventObject->AddComponent<MissionPassDelegates>();
    pass.homeIcon = UiLayout::Create("MissionPassHomeIcon", pass.button->transform(), {0.5f, 0.5f},
                                     {}, {130, 130});
    UiLayout::Picture(*pass.homeIcon, "Sprites/UI/mission_pass");
    pass.button->SetActive(false);
    return pass;
}

LiveEventPlaces::HomeButtons LiveEventPlaces::PlaceHomeButtons(engine::Transform& panel,
                                                               engine::Transform& home) {
    namespace Weekly = QVXGameEvent::WeeklyChallenge;
    HomeButtons buttons;
    buttons.butterfly =
        UiLayout::Create("ButterflyChallengeButton", panel, {1, 0.5f}, {-110, -80}, {160, 160});
    UiLayout::Picture(*buttons.butterfly, "Sprites/UI/event");
    buttons.butterfly->SetActive(false);
    buttons.tournament =
        UiLayout::Create("TournamentButton", panel, {1, 0.5f}, {-110, -270}, {160, 160});
    UiLayout::Picture(*buttons.tournament, "Sprites/Tournament/medal_1");
    buttons.tournament->SetActive(false);
    // The weekly challenge, its button on the left under the daily reward, a little smaller and
    // in from the screen's edge so that it stays clear of both the edge and Play.
    Weekly::WeeklyChallengeTemplates::AddToHome(panel, home);
    if (engine::Transform* weekly = panel.Find("WeeklyChallengeButton"))
        if (engine::RectTransform* rect = weekly->gameObject().rectTransform()) {
            rect->SetAnchoredPosition({137, rect->anchoredPosition.y});
            rect->SetLocalScale({0.92f, 0.92f, 1});
        }
    // Its offer button beside the daily reward, inward of the left column, which is full when
    // every offer shows; while the season runs and from the offer's level.
    buttons.weeklyOffer = Weekly::WeeklyChallengeTemplates::AddOfferButton(
        panel, Weekly::OfferButtonType::InHome, {0, 0.5f}, {290, -270}, {150, 150});
    // The special week's holder hides itself until a week is open.
    UiLayout::Create("SpecialWeekButton", panel, {1, 0.5f}, {-110, -460}, {160, 190})
        ->AddComponent<SpecialWeekButton>();
    return buttons;
}

GameEventNode* LiveEventPlaces::PlaceButterflyChallenge(engine::Transform& home,
                                                        engine::GameObject* homeButton,
                                                        engine::Transform* levelPanel) {
    namespace Butterfly = QVXGameEvent::ButterflyChallenge;
    Butterfly::ButterflyChallengeTemplates::AddToScene(home, homeButton);
    if (!levelPanel) return nullptr;
    auto* counter = Butterfly::ButterflyChallengeTemplates::AddGameplayIcon(*levelPanel);
    if (ButterflyLogicManager* butterflies = ButterflyLogicManager::instance())
        butterflies->butterflyChallengeGameplayIcon = &counter->transform();
    return counter;
}
