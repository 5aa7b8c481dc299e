#pragma once
// The breeding tutorial (FusionFlower, id 5): starts two frames after the player merges a flower
// (level 8 or above) of another branch than every stored one while the inventory holds some.
// Until then it steers each new bud (level 7) to a branch the inventory lacks, so the next flower
// can breed with a stored one. Its phases have the player store the flower, open the inventory,
// pick the two flowers and press the breed button; its two waits (two different flowers stored,
// both breeding inputs chosen) run until they hold and then raise the next-phase signal once.
#include <memory>
#include <string>
#include <vector>

#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/tutorials/InventoryTutorialBase.h"

namespace MergeGame {

class FusionTutorial : public InventoryTutorialBase {
public:
    static constexpr int kBudLevel = 7;
    static constexpr int kFlowerLevel = 8;
    static constexpr const char* kDragText =
        "Congrats on collecting your second flower! Store it in the inventory and try out the "
        "breeding feature!";
    static constexpr const char* kOpenText = "Well done! Go ahead and open the inventory now!";
    static constexpr const char* kSelectText = "Select the flowers";

    FusionTutorial() : InventoryTutorialBase(TutorialId::FusionFlower, kDragText, kOpenText) {}

    // Set up with the scene (with those of the base).
    engine::Ref<MaterialFlowerContainer> _container;
    std::shared_ptr<SoSystem::IntegerVariable> _leftMat;   // -1 while empty
    std::shared_ptr<SoSystem::IntegerVariable> _rightMat;  // -1 while empty
    Board::BoardObjectUpgradeNode* _nodeLevel6 = nullptr;  // owned by the upgrade graph
    std::shared_ptr<SoSystem::GameEvent> _nextPhaseSignal;

    // The base's, then the wait for two different stored flowers.
    void HighlightFlowerAndInstructToDrag() override;
    void HighlightFlowers();
    void HighlightBreedButton();
    void CloseBlocker();

    // Gives a new bud a branch whose flower the inventory lacks: an earlier such bud's, else its
    // own, else the first such next upgrade of the level-6 node; otherwise it stays.
    void InterfereBudGeneration(const Record& bud);
    // The last level-8 board object (board order) whose branch differs from that of at least one
    // stored flower; none without one.
    Record FindCorrectMaterial(const std::vector<MaterialFlowerContainer::MatInfo>& flowers) const;

protected:
    // Steers a bud; due for a flower of a branch not stored while the inventory holds some.
    bool DueAfterMerge(const Record& made) override;
    Record DragSource() const override;

private:
    engine::Routine Delay_HighlightFlowers();
    engine::Routine WaitForTwoDifferentFlowers();
    engine::Routine WaitForBothMaterials();
    bool Stored(const std::string& branch) const;
    void SetBranch(const Record& bud, const std::string& branch);
};

}  // namespace MergeGame
