/*
 * Builds the level-list popup, fills it on entry and closes it. Create lays out a clipped viewport
 * with a scrolling column and stores that column in `container`; OnEnter then has the hub's
 * current generator fill it with rows. Closing leaves the popup first and may start the main-game
 * tutorial afterwards.
 */
#include "game/minigames/StateSelectFakeAdMGLevel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameData.h"
#include "game/core/GameStateTitleDetail.h"
#include "game/core/StateManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/FakeAdMGHomeManager.h"
#include "game/screens/LevelEndLayout.h"

void StateSelectFakeAdMGLevel::OnEnter(bool isAnim) {
    FakeAdMGHomeManager* hub = FakeAdMGHomeManager::instance();
    // Runs at each entry, so the rows follow the latest progress; the generator clears the old
    // ones itself. The level is passed one higher than stored: 11 is compared with the
    // requirements as 12.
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
        // The call comes half a second after the popup has closed, so it holds a reference to the
        // hub, tested when it fires, and nothing of the popup.
        engine::Ref<FakeAdMGHomeManager> held(hub);
        engine::Tweens::DelayedCall(0.5f, [held] {
            if (held) held->StartTutorialMainGame();
        });
    }
}

StateSelectFakeAdMGLevel* StateSelectFakeAdMGLevel::Create(engine::Transform* parent,
                                                           int sortingOrder) {
    using L = LevelEndLayout;
    auto* popup =
        CreateScreen<StateSelectFakeAdMGLevel>("StateSelectFakeAdMGLevel", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    engine::Ref<StateSelectFakeAdMGLevel> self(popup);
    L::Panel(panel, "Board", {0, 0}, {960, 1200}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 580}, "Levels", [self] {
        if (self) self->OnCloseClick();
    });

    engine::GameObject* viewport =
        UiLayout::Create("Viewport", panel, {0.5f, 0.5f}, {0, -40}, {900, 1040});
    viewport->AddComponent<engine::ui::RectMask2D>();
    // Drags anywhere in the list scroll it, between the rows too.
    auto* dragArea = viewport->AddComponent<engine::ui::Image>();
    dragArea->flatColour = true;
    dragArea->color = engine::Color::Clear();
    dragArea->raycastTarget = true;
    engine::GameObject* content = engine::GameObject::CreateUI("Container", &viewport->transform());
    auto* rect = content->rectTransform();
    // Anchored and pivoted at the top centre, the column grows downwards from the viewport's top
    // edge as rows are added.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->SetSizeDelta({880, 0});
    auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    // 414 - 380 leaves a gap of 34 between rows, which keeps the pitch equal to the one
    // GenerateLevelItems scrolls by.
    layout->spacing = LinkingLevelItemGenerator::kRowPitch - 380;
    layout->childForceExpandHeight = false;
    // Rows keep the height their template sets.
    layout->childControlHeight = false;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    // The column starts with height 0 and takes its height from the rows, which gives the scroll
    // its range.
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = rect;
    scroll->viewport = viewport->rectTransform();
    popup->container = rect;
    return popup;
}
