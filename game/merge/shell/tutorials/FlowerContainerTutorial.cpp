#include "game/merge/shell/tutorials/FlowerContainerTutorial.h"

namespace MergeGame {

bool FlowerContainerTutorial::DueAfterMerge(const Record& made) {
    return made->level >= kFlowerLevel;
}

FlowerContainerTutorial::Record FlowerContainerTutorial::DragSource() const {
    if (!_boardObjects) return {};
    for (const Record& record : _boardObjects->CurrentObjectsPresence())
        if (record && record->level == kFlowerLevel) return record;
    return {};
}

void FlowerContainerTutorial::ShowContainerInstruction() {
    if (_tutorialBlocker) _tutorialBlocker->Close();
    AddTextBox(kInstructionText, {0, -643, 0}, {980, 256});
}

}  // namespace MergeGame
