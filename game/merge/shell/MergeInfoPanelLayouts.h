#pragma once
// The layouts of the merge mode's info bar, branch view, out-of-energy panel and seed generator
// button, built in code under a parent; every part their components read is an object found by
// name. The scene sets the shared variables and events on the returned components.
//   ItemInfoPanel/{ItemNameText, InfoText, InfoButton, TrashButton, UndoButton, WarningIcon}
//   BranchInfoPanel/{Dimmer, Window/{InspectingItemImage, InspectingItemName,
//       InspectingItemLevel, Items/BranchItem*/{SelectedBg, ItemImage, Arrow, Uncertain},
//       CloseButton}}
//   OutOfEngergyPanel/{Dimmer, Window/{Title, EnergyIcon, BuyByGem/{GemCost, GemCostIcon,
//       FreeText}, WatchAd, PlayLevel, CloseButton}}
//   SeedGenerator/{NormalBoostIcon, ActiveBoostIcon, BoostLevelText}, BoostButton
//   CheatButton, CheatPanel/{Dimmer, Window/{EnergyInput, GemInput, CoinInput, MaxBoostInput,
//       FlowerDropdown, AddFlowerButton, ContainerToggle, CollectionToggle, BoostToggle,
//       ApplyButton, CloseButton}} (debug builds only)
// Popups are panels of the panel stack: they set themselves up as they open and their close
// buttons close them. The trash and undo buttons sell and bring back; buying, the video and
// the play button are the energy panel's three ways to energy. The cheat button opens the debug
// panel, which fills its fields as it opens and writes them back on Apply.
#include <string>

#include "engine/core/Math.h"
#include "game/merge/core/ui/MergeLayoutParts.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MergeGame {

class BranchInfoPanel;
class CheatPanel;
class ItemInfoPanel;
class OutOfEngergyPanel;
class SeedGenerationUI;
class UIPanel;

class MergeInfoPanelLayouts {
public:
    static ItemInfoPanel* BuildItemInfoPanel(engine::Transform& parent);
    static BranchInfoPanel* BuildBranchInfoPanel(engine::Transform& parent);
    static OutOfEngergyPanel* BuildOutOfEngergyPanel(engine::Transform& parent);
    static SeedGenerationUI* BuildSeedGenerator(engine::Transform& parent);
    // The debug panel and its open button in a debug build; nothing at all in any other.
    static CheatPanel* BuildCheatPanel(engine::Transform& parent);

    // A popup of the panel stack with the light window.
    using Popup = LayoutParts::Popup;
    static Popup MakePopup(const std::string& name, engine::Transform& parent,
                           engine::Vec2 windowSize);
};

}  // namespace MergeGame
