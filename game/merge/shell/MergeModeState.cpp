#include "game/merge/shell/MergeModeState.h"

#include "engine/core/Find.h"
#include "game/merge/shell/MergeSharedAssets.h"

namespace MergeGame {

namespace {

using SoSystem::IntegerVariable;

// The mode's own state: no built-in data stands behind these names, so none is looked up.
template <class T>
std::shared_ptr<T> Own(const char* name) {
    if (SoSystem::AssetLibrary::Has(name)) return SoSystem::AssetLibrary::Load<T>(name);
    return SoSystem::AssetLibrary::Create<T>(name);
}
std::shared_ptr<IntegerVariable> Int(const char* name) { return Own<IntegerVariable>(name); }

// A built-in asset, or an empty one under its name when its data is missing (logged by the
// loader), so the board still opens.
template <class T>
std::shared_ptr<T> BuiltIn(std::shared_ptr<T> loaded, const char* name) {
    return loaded ? loaded : SoSystem::AssetLibrary::Create<T>(name);
}

}  // namespace

MergeModeState MergeModeState::Shared() {
    MergeModeState s;
    s.boards = BuiltIn(Board::BoardDescriptionList::LoadBuiltIn(),
                       Board::BoardDescriptionList::kResourcePath);
    s.graph = BuiltIn(Board::BoardObjectUpgradeGraph::LoadBuiltIn(),
                      Board::BoardObjectUpgradeGraph::kResourcePath);
    s.rewards = BuiltIn(RewardConfigs::LoadBuiltIn(), RewardConfigs::kResourcePath);
    s.collection = BuiltIn(FlowerCollection::LoadBuiltIn(), FlowerCollection::kResourcePath);
    s.customers = BuiltIn(UserCustomerProgress::LoadBuiltIn(), UserCustomerProgress::kResourcePath);
    s.objects = Own<Board::BoardObjectPresenceList>(kObjectPresences);
    s.fullMatch = Own<FullMatchRequirementObjectList>(kFullMatchObjects);
    s.boardLevel = Int(kUserBoardLevel);
    s.gem = Int(kUserGem);
    s.energy = SharedAsset<IntegerVariable>(kEnergyAsset);
    s.goal = Int(kUserGoal);
    s.freeEnergyClaims = SharedAsset<IntegerVariable>("Merge/FreeEnergyClaimCount");
    s.dailyEnergyPurchases = Int("Merge/DailyEnergyGemPurchaseCount");
    s.mainStep = SharedAsset<IntegerVariable>(kTutorialMainStepAsset);
    s.subStep = SharedAsset<IntegerVariable>(kTutorialSubStepAsset);
    s.energyGemCost = Int("Merge/EnergyGemCost");
    s.energyGemExtraCost = Int("Merge/EnergyGemExtraCost");
    s.energyGemCostCap = Int("Merge/EnergyGemCostCap");
    s.energyGemGain = Int("Merge/EnergyGemGain");
    s.energyAdGain = Int("Merge/EnergyAdGain");
    s.energyPerLevel = SharedAsset<IntegerVariable>(kEnergyPerLevelAsset);
    s.heartCooldown = SharedAsset<IntegerVariable>("Merge/GreenHeartGenCooldown");
    s.secondsToNextHeart = Own<SoSystem::FloatVariable>("Merge/RemainTimeToNextGreenHeart");
    s.startSession = Own<SoSystem::StringVariable>("Merge/StartSessionTime");
    s.endSession = Own<SoSystem::StringVariable>("Merge/EndSessionTime");
    s.tutorialRecord = SharedAsset<IntegerListVariable>(kTutorialRecordAsset);
    // The queue's new customers follow the player's goal and the session's day.
    if (s.customers) {
        s.customers->_rewardConfigs = s.rewards;
        s.customers->_userCurrentGoal = s.goal;
        s.customers->_startSessionTime = s.startSession;
    }
    s.inventory = engine::FindObjectOfType<MaterialFlowerContainer>(true);
    return s;
}

MaterialFlowerContainer* MergeModeState::KeepInventory(engine::GameObject& keeper) {
    auto* inventory = keeper.AddComponent<MaterialFlowerContainer>();
    inventory->_baseCapacity = kBaseInventorySlots;
    inventory->_maxCapacity = kMaxInventorySlots;
    inventory->FirstTimeInit();
    return inventory;
}

std::shared_ptr<MergeGameDataSerializer> MergeModeState::Register() {
    if (auto registered = MergeGameDataSerializer::Registered()) return registered;
    const MergeModeState s = Shared();
    auto serializer = SoSystem::AssetLibrary::Create<MergeGameDataSerializer>(
        MergeGameDataSerializer::kAssetName);
    serializer->_localRemoteConfigs =
        SharedAsset<SoSystem::StringVariable>(kLocalRemoteConfigsAsset);
    serializer->_boardObjects = s.objects;
    serializer->_flowerContainer = s.inventory;
    serializer->_customer = s.customers;
    serializer->_flowerCollection = s.collection;
    serializer->_userGem = s.gem;
    serializer->_userEnergy = s.energy;
    serializer->_freeEnergyClaimCount = s.freeEnergyClaims;
    serializer->_remainTimeToNextGreenHeart = s.secondsToNextHeart;
    serializer->_userGoal = s.goal;
    serializer->_dailyEnergyGemPurchaseCount = s.dailyEnergyPurchases;
    serializer->_tutorialMainStep = s.mainStep;
    serializer->_tutorialSubStep = s.subStep;
    serializer->_tutorialRecord = s.tutorialRecord;
    serializer->_startSessionTime = s.startSession;
    serializer->_endSessionTime = s.endSession;
    return serializer;
}

}  // namespace MergeGame
