#pragma once
// The inventory tutorial (FlowerContainer, id 4): starts two frames after the player first
// merges an object of level 8 or above, shows how to drag a level-8 flower into the inventory,
// has the player open it and tells how to go on to breeding. It listens to merges only while
// the tutorial is not in the record, and stops once it has asked for the tutorial.
#include "game/merge/shell/tutorials/InventoryTutorialBase.h"

namespace MergeGame {

class FlowerContainerTutorial : public InventoryTutorialBase {
public:
    static constexpr int kFlowerLevel = 8;
    static constexpr const char* kDragText =
        "Congrats! You've collected a <color=\"yellow\">flower</color>. Move it to your "
        "<color=\"yellow\">inventory</color> to save space!";
    static constexpr const char* kOpenText = "Great job! Tap the inventory to open it now!";
    static constexpr const char* kInstructionText =
        "You can access your items anytime. Close the inventory, collect one more flower, and "
        "try out the <color=\"yellow\">breeding</color> feature!";

    FlowerContainerTutorial()
        : InventoryTutorialBase(TutorialId::FlowerContainer, kDragText, kOpenText) {}

    void ShowContainerInstruction();

protected:
    bool DueAfterMerge(const Record& made) override;
    // The first level-8 board object (board order).
    Record DragSource() const override;
};

}  // namespace MergeGame
