#pragma once
// The merge mode's state that outlives a visit of the board, by the shared names both the game
// scene and the board take it from: the board model, the customers, the album, the currencies,
// the tutorial progress, the tuning the remote configuration writes, and the inventory (a
// component, on the object that keeps the state). The save's owner (MergeGameDataSerializer) is
// registered over the same objects, so the save the bridge loads is what the board shows.
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/RewardConfigs.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MergeGameDataSerializer.h"

namespace MergeGame {

struct MergeModeState {
    static constexpr const char* kObjectPresences = "Merge/BoardObjectPresenceList";
    static constexpr const char* kUserBoardLevel = "Merge/UserBoardLevel";
    static constexpr const char* kUserGem = "Merge/UserGem";
    static constexpr const char* kUserGoal = "Merge/UserGoal";
    static constexpr const char* kFullMatchObjects = "Merge/FullMatchRequirementObjectList";
    // The inventory's slots: every player's, and the most the panel offers.
    static constexpr int kBaseInventorySlots = 4;
    static constexpr int kMaxInventorySlots = 8;

    std::shared_ptr<Board::BoardDescriptionList> boards;
    std::shared_ptr<Board::BoardObjectUpgradeGraph> graph;
    std::shared_ptr<Board::BoardObjectPresenceList> objects;
    std::shared_ptr<UserCustomerProgress> customers;
    std::shared_ptr<RewardConfigs> rewards;
    std::shared_ptr<FlowerCollection> collection;
    std::shared_ptr<FullMatchRequirementObjectList> fullMatch;
    std::shared_ptr<SoSystem::IntegerVariable> boardLevel, gem, energy, goal, freeEnergyClaims,
        dailyEnergyPurchases, mainStep, subStep, energyGemCost, energyGemExtraCost,
        energyGemCostCap, energyGemGain, energyAdGain, energyPerLevel, heartCooldown;
    std::shared_ptr<SoSystem::FloatVariable> secondsToNextHeart;
    std::shared_ptr<SoSystem::StringVariable> startSession, endSession;
    std::shared_ptr<IntegerListVariable> tutorialRecord;
    // None until a keeper holds it (KeepInventory).
    engine::Ref<MaterialFlowerContainer> inventory;

    // The shared objects, made on first use; the scene's inventory, if any.
    static MergeModeState Shared();
    // Puts the inventory on `keeper`, empty with the base slots.
    static MaterialFlowerContainer* KeepInventory(engine::GameObject& keeper);
    // Registers the save's owner over the state and the scene's inventory (once per engine; a
    // second call gives the same serializer). Loading a save draws new customers from the shared
    // random source, so the scene registers it only when the board first opens: a tile-game
    // session that never opens the board draws what it always drew.
    static std::shared_ptr<MergeGameDataSerializer> Register();
};

}  // namespace MergeGame
