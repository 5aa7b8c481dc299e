#pragma once
// The layouts of the merge mode's customer, inventory, album, breeding and inspect panels and of
// the two open buttons, built in code under a parent; every part their components read is an
// object found by name. The shared assets are read from `assets` when a panel is built and when
// its cards, slots or entries are made, so the scene fills them before building.
//   CustomerPanel/{Cards/CustomerItem*/{Bg, Requirements/Requirement*/{Match, Partial, Item,
//       Check}, Reward/{RewardImage, RewardCount}, Claim}, Notebook/{ProgressText,
//       ProgressSlider}, CoinFx, GemFx, EnergyFx, StarFx}
//   FlowerContainerPanel/{Dimmer, Window/{Slots/Slot*/{Normal, Selected, Icon, Dim, Select,
//       GemGroup/{GemText, Buy}}, LeftMaterial, RightMaterial, BreedButton/{GemCostIcon, Cost,
//       BreedText}, CloseButton}}
//   FlowerCollectionPanel/{Dimmer, Window/{Pages, LeftPlace, CenterPlace, RightPlace, Dots,
//       LeftButton, RightButton, CloseButton}}, each page Entries/Entry*/{Flower/Loading,
//       OrderGroup/Order, InactiveBg, GetSlotText, Purchase/{Cost, Buy}, Inspect}
//   FlowerFusionProcessPanel/{Dimmer, Window/{LeftMaterial, RightMaterial, FusedFlower,
//       LoadingGroup/{BreedingText, TimeOutText, NotifText, TapToCloseText, LoadIcon, FailIcon},
//       FullScreenCloseButton}}
//   FusionFlowerInspecPanel/{Dimmer, Window/{FusionFlower, LeftMat, RightMat, ShareButton,
//       ViewAlbumButton, CloseButton}}
//   OpenFlowerContainerButton, OpenFlowerCollectionButton, OpenButtonsAppearance
// The notebook is a button (the scene opens the day's missions with it). Popups are panels of
// the panel stack; their close buttons close them. The inventory and the
// album set themselves up as they open, the inspect panel too, and it resets when it hides.
#include <memory>

#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/album/FusionFlowerTextureContainer.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/RuntimeSprite.h"

namespace engine {
class Transform;
}

namespace MergeGame {

class CustomerPanel;
class FlowerCollectionPageContainer;
class FlowerContainerPanel;
class FlowerFusionProcessPanel;
class FusionFlowerInspecPanel;
class OpenFlowerCollectionButton;
class OpenFlowerContainerButton;

// What the panels share with the scene.
struct MergePanelAssets {
    std::shared_ptr<Board::BoardObjectUpgradeGraph> upgradeGraph;
    std::shared_ptr<UserCustomerProgress> customers;
    std::shared_ptr<Board::BoardObjectPresenceList> objectPresences;
    std::shared_ptr<FullMatchRequirementObjectList> fullMatchObjects;
    std::shared_ptr<RewardConfigs> rewardConfigs;
    std::shared_ptr<SoSystem::IntegerVariable> tutorialMainStep, tutorialSubStep;
    engine::Ref<MaterialFlowerContainer> flowerContainer;
    std::shared_ptr<FlowerCollection> collection;
    std::shared_ptr<FusionFlowerTextureContainer> textureContainer;
    std::shared_ptr<SpriteVariable> fusedFlowerSprite;
    std::shared_ptr<SoSystem::IntegerVariable> userGem, selectedLeft, selectedRight;
    std::shared_ptr<SoSystem::StringVariable> inspectingFlower;
    std::shared_ptr<SoSystem::GameEvent> onServedCustomer, onStartedFlowerFusion,
        onOutOfCollectionSlot, onInsufficientGem, onNoInternet, onRequestedFlowerContainerSlot,
        onRequestedChangeGem, openInspectingPanelCommand;
};

class MergeShellPanelLayouts {
public:
    using Assets = std::shared_ptr<const MergePanelAssets>;

    static CustomerPanel* BuildCustomerPanel(engine::Transform& parent, Assets assets);
    static FlowerContainerPanel* BuildFlowerContainerPanel(engine::Transform& parent,
                                                           Assets assets);
    static FlowerCollectionPageContainer* BuildFlowerCollectionPanel(engine::Transform& parent,
                                                                     Assets assets);
    static FlowerFusionProcessPanel* BuildFlowerFusionProcessPanel(engine::Transform& parent,
                                                                   Assets assets);
    static FusionFlowerInspecPanel* BuildFusionFlowerInspecPanel(engine::Transform& parent,
                                                                 Assets assets, bool fromAlbum);
    struct OpenButtons {
        OpenFlowerContainerButton* container;
        OpenFlowerCollectionButton* collection;
    };
    static OpenButtons BuildOpenButtons(engine::Transform& parent, Assets assets);
};

}  // namespace MergeGame
