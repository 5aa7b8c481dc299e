#pragma once
// The merge board's screen: the panels of the merge shell placed on the board's canvas and the
// board-lifetime logic that answers them, all built with the board and gone with it.
//   MergeCanvas/{Hud/{CoinImage, CoinText, GemImage, GemText, EnergyImage, EnergyText},
//       CustomerPanel, SeedGenerator, BoostButton, OpenFlowerContainerButton,
//       OpenFlowerCollectionButton, FlowerCollectionPanel, FusionFlowerInspecPanel,
//       FlowerContainerPanel, FlowerFusionProcessPanel, ItemInfoPanel, BranchInfoPanel,
//       OutOfEngergyPanel, DailyMissionPanel, CheatButton, CheatPanel}; the hud's HeartCountDown
//   shows the time to the next heart while hearts regenerate (the debug panel: debug builds only)
// What answers what:
//   a claim on a customer card      the board model, the customer queue and the coins (the tile
//                                   game's "diamond" through the bridge)
//   the seed generator              a seed on the board for hearts, else the energy panel
//   the boost button                the next boost level
//   the inventory's open button     the inventory; its slot purchase the inventory and the gems;
//                                   its breed button the breeder and the process panel
//   the album's open button         the album; an entry the inspect panel, whose album button
//                                   goes back; a slot purchase the album and the gems
//   the energy panel's buttons      gems for hearts, a video for hearts, the tile game's level
//   the info bar's sell and undo    the selected object leaves the board / comes back
//   the info bar's info button      the branch view of the selected object
//   the customer panel's notebook   the day's missions in full
//   the cheat button                the debug panel (currencies, boost, buttons, a flower)
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardObjectSpawner.h"
#include "game/merge/shell/MergeModeState.h"

namespace MergeGame {

class CustomerPanel;

class MergeBoardPanels {
public:
    // The shared events the panels raise and the board answers.
    static constexpr const char* kOnServedCustomer = "Merge/OnServedCustomer";
    static constexpr const char* kOnRequestedChangeGreenHeart = "Merge/OnRequestedChangeGreenHeart";
    static constexpr const char* kOnRequestSellSelectedObject = "Merge/OnRequestSellSelectedObject";
    static constexpr const char* kOnRequestUndoSoldObject = "Merge/OnRequestUndoSoldObject";
    // The boost levels the seed generator steps through.
    static constexpr const char* kSeedGeneratorBranch = "SeedGenerator";
    // The heart generator's built-in settings.
    static constexpr const char* kFreeGreenHeartCap = "Merge/FreeGreenHeartCap";
    static constexpr const char* kGreenHeartDayQuota = "Merge/GreenHeartDayQuota";

    struct BoardParts {
        engine::Transform* canvas = nullptr;
        engine::GameObject* logic = nullptr;
        Board::BoardObjectSpawner* spawner = nullptr;
        std::shared_ptr<Board::BoardCoordinateVariable> selectedCell;
        std::shared_ptr<SoSystem::GameEvent> merged, toContainer, generated;
        // Every change of the board: the customers' matches are scanned again after each.
        std::vector<std::shared_ptr<SoSystem::GameEvent>> boardChanges;
    };

    static void Build(const MergeModeState& state, const BoardParts& board);
};

// On the board's canvas: opens the customer panel once the board is laid and keeps it in step
// with the queue and the board's matches.
class MergeBoardScreen : public engine::Behaviour {
public:
    engine::Ref<CustomerPanel> _customerPanel;
    std::shared_ptr<UserCustomerProgress> _customers;
    std::shared_ptr<SoSystem::GameEvent> _onMatchedObjectCountIncreased;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

}  // namespace MergeGame
