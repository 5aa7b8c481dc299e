#pragma once
// What the merge panels' layouts need, over a given graph, board model, tutorial steps and
// inventory, the rest fresh: an empty album, no gems, no flower chosen for breeding, and every
// event the panels raise made.
#include <memory>

#include "game/merge/shell/MergeShellPanelLayouts.h"
#include "support/merge/CustomerFixtures.h"

namespace merge_panels {

inline std::shared_ptr<MergeGame::MergePanelAssets> MakePanelAssets(
    const std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph>& graph,
    const std::shared_ptr<MergeGame::Board::BoardObjectPresenceList>& objectPresences,
    const std::shared_ptr<SoSystem::IntegerVariable>& mainStep,
    const std::shared_ptr<SoSystem::IntegerVariable>& subStep,
    MergeGame::MaterialFlowerContainer* inventory) {
    auto a = std::make_shared<MergeGame::MergePanelAssets>();
    a->upgradeGraph = graph;
    a->customers = std::make_shared<MergeGame::UserCustomerProgress>();
    a->objectPresences = objectPresences;
    a->fullMatchObjects = std::make_shared<MergeGame::FullMatchRequirementObjectList>();
    a->rewardConfigs = merge_support::Rewards(10);
    a->tutorialMainStep = mainStep;
    a->tutorialSubStep = subStep;
    a->flowerContainer = inventory;
    a->collection = std::make_shared<MergeGame::FlowerCollection>();
    a->textureContainer = std::make_shared<MergeGame::FusionFlowerTextureContainer>();
    a->fusedFlowerSprite = std::make_shared<MergeGame::SpriteVariable>();
    a->userGem = std::make_shared<SoSystem::IntegerVariable>();
    a->selectedLeft = std::make_shared<SoSystem::IntegerVariable>();
    a->selectedRight = std::make_shared<SoSystem::IntegerVariable>();
    a->selectedLeft->SetValue(-1);
    a->selectedRight->SetValue(-1);
    a->inspectingFlower = std::make_shared<SoSystem::StringVariable>();
    for (auto* e : {&a->onServedCustomer, &a->onStartedFlowerFusion, &a->onOutOfCollectionSlot,
                    &a->onInsufficientGem, &a->onNoInternet, &a->onRequestedFlowerContainerSlot,
                    &a->onRequestedChangeGem, &a->openInspectingPanelCommand})
        *e = std::make_shared<SoSystem::GameEvent>();
    return a;
}

}  // namespace merge_panels
