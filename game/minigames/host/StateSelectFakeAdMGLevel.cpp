#include "game/minigames/host/StateSelectFakeAdMGLevel.h"

#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/host/LinkingLevelItemGenerator.h"

void StateSelectFakeAdMGLevel::OnEnter(bool isAnim) {
    FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance();
    if (hub && hub->currentLevelItemGenerator && container)
        hub->currentLevelItemGenerator->GenerateLevelItems(GameData::GetCurrentLevel() + 1,
                                                           hub->levelUnlockConfig, *container);
    GameState::OnEnter(isAnim);
    AudioSystem::playEffect("Game Bonus_2_Points", 1.0f);
}

void StateSelectFakeAdMGLevel::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance();
    if (hub && hub->CheckTutorialMainGameAtHome()) {
        engine::Tweens::DelayedCall(hub, 0.5f, [hub] { hub->StartTutorialMainGame(); });
    }
}

StateSelectFakeAdMGLevel* StateSelectFakeAdMGLevel::Create(engine::Transform* parent,
                                                           int sortingOrder) {
    using L = UiLayout;
    auto* popup =
        CreateScreen<StateSelectFakeAdMGLevel>("StateSelectFakeAdMGLevel", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, 0}, {960, 1200}, "Sprites/UI/popup_back");
    // The title's close button is the popup's own child: it cannot outlive the popup.
    popup->titleDetail = L::Title(panel, {0, 580}, "Levels", [popup] { popup->OnCloseClick(); });

    popup->container = UiLayout::ScrollList(panel, {0, -40}, {900, 1040}, 880,
                                            {.spacing = LinkingLevelItemGenerator::kRowPitch - 380,
                                             .fitContent = true,
                                             .dragAnywhere = true})
                           .content;
    return popup;
}
