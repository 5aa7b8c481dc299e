/*
 * Turns board events into calls on the flower container and copies the container to and from a
 * local JSON file. Enabling loads the file if local data is wanted and then subscribes four
 * handlers; disabling removes them. Each handler checks for the container before it acts, so
 * without one an event does nothing. A load builds the complete flower list first and hands it
 * over in one Init call, so a failure part way leaves the container as it was.
 */
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

namespace {
using Sync::Arg;
using Args = Sync::Args;
using Record = MaterialFlowerContainer::Record;
}  // namespace

void MaterialFlowerContainerSynchronizer::OnEnable() {
    // Loading comes before subscribing because Init replaces the whole content: a flower taken in
    // earlier would be dropped.
    if (_useLocalData && _useLocalData->Value()) LocalLoadContainerData();
    Subscribe(true);
}

void MaterialFlowerContainerSynchronizer::OnDisable() { Subscribe(false); }

void MaterialFlowerContainerSynchronizer::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) LocalSaveContainerData();
}

void MaterialFlowerContainerSynchronizer::Subscribe(bool on) {
    using Self = MaterialFlowerContainerSynchronizer;
    using Action = SoSystem::GameEvent::Action;
    // One table serves both directions, so an event added here is also removed on disable. The
    // owner and the name given to Bind must stay the same for both calls, since the actions are
    // built anew each time.
    const Sync::Wire wiring[] = {
        {_onDraggedFlowerToContainer.get(),
         Action::Bind(this, &Self::SyncFlowerIn, "SyncFlowerIn")},
        {_onFinishedFlowerFusion.get(),
         Action::Bind(this, &Self::SyncFinishedFlowFusion, "SyncFinishedFlowFusion")},
        {_onRequestedFlowerContainerSlot.get(),
         Action::Bind(this, &Self::HandleRequestNewSlot, "HandleRequestNewSlot")},
        {_onTwoObjectsMerged.get(),
         Action::Bind(this, &Self::SetDirtyForContainer, "SetDirtyForContainer")},
    };
    Sync::Subscribe(wiring, on);
}

void MaterialFlowerContainerSynchronizer::SyncFlowerIn(const Args& args) {
    const Record* flower = Arg<Record>(args, 0);
    if (MaterialFlowerContainer* container = _container.get(); container && flower)
        container->TryAdd(*flower);
}

void MaterialFlowerContainerSynchronizer::SyncFinishedFlowFusion(const Args& args) {
    const auto* info = Arg<FlowerFusionInfo>(args, 0);
    MaterialFlowerContainer* container = _container.get();
    if (!info || !container) return;
    // Each call takes out only the first flower of its branch. Two parents of one branch therefore
    // use up two stored flowers, and a branch that is no longer stored is passed over.
    container->Remove(info->branch1);
    container->Remove(info->branch2);
}

void MaterialFlowerContainerSynchronizer::HandleRequestNewSlot(const Args&) {
    if (MaterialFlowerContainer* container = _container.get()) container->OpenNewSlot();
}

void MaterialFlowerContainerSynchronizer::SetDirtyForContainer(const Args& args) {
    if (!args || args->size() < 2) return;
    const Record* merged = Arg<Record>(args, 0);
    MaterialFlowerContainer* container = _container.get();
    if (!merged || !*merged || !container) return;
    // Level 7 is the first that unlocks. This handler sets the flag but does not clear it, so a
    // later low merge leaves the inventory unlocked.
    if ((*merged)->level > kUnlockMergeLevel) container->SetContainerDirty(true);
}

void MaterialFlowerContainerSynchronizer::LocalSaveContainerData() {
    const MaterialFlowerContainer* container = _container.get();
    if (!container) return;
    nlohmann::ordered_json file;
    file["slotCount"] = container->CurrentCapacity();
    // Both arrays are made before the loop so that an empty inventory is still written with two
    // empty arrays.
    file["branches"] = nlohmann::ordered_json::array();
    file["levels"] = nlohmann::ordered_json::array();
    for (const auto& [branch, level] : container->Flowers()) {
        file["branches"].push_back(branch);
        file["levels"].push_back(level);
    }
    FileIO::WriteText(kFlowerContainerFile, file.dump());
}

void MaterialFlowerContainerSynchronizer::LocalLoadContainerData() {
    MaterialFlowerContainer* container = _container.get();
    if (!container) return;
    const auto read = Sync::ReadLocalJson(kFlowerContainerFile, "FlowerContainer", this);
    if (!read.object) return;  // missing: nothing changes; damaged: logged by the reader
    const auto& file = *read.object;
    const auto fail = [this](const std::string& why) {
        MergeGameLogger::LogError("FlowerContainer - " + why, this);
    };
    // A file without a count loads as 0, which Init raises to the base capacity.
    int32_t slotCount = 0;
    if (auto it = file.find("slotCount"); it != file.end()) {
        if (!it->is_number_integer() || *it < 0 || *it > std::numeric_limits<int32_t>::max())
            return fail("\"slotCount\" is not a slot count");
        slotCount = it->get<int32_t>();
    }
    const nlohmann::json empty = nlohmann::json::array();
    const auto branchesIt = file.find("branches");
    const auto levelsIt = file.find("levels");
    const auto& branches = branchesIt != file.end() ? *branchesIt : empty;
    const auto& levels = levelsIt != file.end() ? *levelsIt : empty;
    if (!branches.is_array() || !levels.is_array())
        return fail("\"branches\" and \"levels\" must be arrays");
    // The whole load fails: an inventory half read would lose the other flowers.
    if (levels.size() < branches.size()) return fail("\"levels\" is shorter than \"branches\"");
    std::vector<Record> flowers;
    flowers.reserve(branches.size());
    // The branches set the number of flowers; surplus levels at the end are ignored.
    for (size_t i = 0; i < branches.size(); ++i) {
        const auto& level = levels[i];
        // The range is checked on the JSON number, before it is narrowed to 32 bits: 4294967304
        // would otherwise come out as level 8.
        if (!branches[i].is_string() || !level.is_number_integer() ||
            level < std::numeric_limits<int32_t>::min() ||
            level > std::numeric_limits<int32_t>::max())
            return fail("flower " + std::to_string(i) + " is not a branch and a level");
        auto flower = std::make_shared<Board::BoardObjectPresence>();
        flower->branchName = branches[i].get<std::string>();
        flower->level = level.get<int32_t>();
        flowers.push_back(std::move(flower));
    }
    container->Init(std::move(flowers), slotCount);
}

}  // namespace MergeGame
