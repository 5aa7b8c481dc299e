#pragma once
// The breeding tutorial (FusionFlower, id 5): starts two frames after the player merges a flower
// (level 8 or above) of another branch than every stored one while the inventory holds some.
// Until then it steers each new bud (level 7) to a branch the inventory lacks, so the next flower
// can breed with a stored one. Its phases have the player store the flower, open the inventory,
// pick the two flowers and press the breed button; its two waits (two different flowers stored,
// both breeding inputs chosen) run until they hold and then raise the next-phase signal once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/tutorials/MergeTutorialBase.h"

namespace MergeGame {

class FusionTutorial : public MergeTutorialBase {
public:
    static constexpr int kBudLevel = 7;
    static constexpr int kFlowerLevel = 8;
    static constexpr const char* kDragText =
        "Congrats on collecting your second flower! Store it in the inventory and try out the "
        "breeding feature!";
    static constexpr const char* kOpenText = "Well done! Go ahead and open the inventory now!";
    static constexpr const char* kSelectText = "Select the flowers";

    // Set up with the scene.
    std::shared_ptr<Board::BoardDescriptionList> _boards;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;  // 1-based
    std::shared_ptr<SoSystem::Vector3Variable> _containerPosition;
    std::shared_ptr<IntegerListVariable> _tutorialRecord;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    engine::Ref<MaterialFlowerContainer> _container;
    std::shared_ptr<SoSystem::IntegerVariable> _leftMat;          // -1 while empty
    std::shared_ptr<SoSystem::IntegerVariable> _rightMat;         // -1 while empty
    Board::BoardObjectUpgradeNode* _nodeLevel6 = nullptr;         // owned by the upgrade graph
    engine::ui::UiEvent<> _onTutorialNeeded;                      // expected to start the executor
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawned;  // [the new record]
    std::shared_ptr<SoSystem::GameEvent> _nextPhaseSignal;
    engine::Ref<TutorialBlocker> _tutorialBlocker;
    engine::Ref<engine::ui::Button> _openContainerButton;
    engine::Ref<engine::GameObject> _boardInput;  // the board's input handler object
    std::shared_ptr<SoSystem::GameEvent> _hideHandEvent;
    engine::Ref<engine::GameObject> _refreshHandAndHighlighter;

    void TrackEventToStartTutorialIfNeeded(const std::optional<SoSystem::EventArgs>& args);
    void HighlightFlowerAndInstructToDrag();
    void RefreshHandAndHighlighter();
    void HighlightContainerButton();
    void HighlightFlowers();
    void HighlightBreedButton();
    void CloseBlocker();

    // Gives a new bud a branch whose flower the inventory lacks: an earlier such bud's, else its
    // own, else the first such next upgrade of the level-6 node; otherwise it stays.
    void InterfereBudGeneration(const Board::BoardObjectPresenceList::Record& bud);
    // The last level-8 board object (board order) whose branch differs from that of at least one
    // stored flower; none without one.
    Board::BoardObjectPresenceList::Record FindCorrectMaterial(
        const std::vector<MaterialFlowerContainer::MatInfo>& flowers) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine NextFrame_RefreshHandAndHighlighter();
    engine::Routine Delay_RequestTutorial();
    engine::Routine Delay_HighlightFlowers();
    engine::Routine WaitForTwoDifferentFlowers();
    engine::Routine WaitForBothMaterials();
    void Listen(bool on);
    bool Recorded() const;
    bool Stored(const std::string& branch) const;
    void SetBranch(const Board::BoardObjectPresenceList::Record& bud, const std::string& branch);

    engine::Ref<engine::Camera> _mainCam;
};

}  // namespace MergeGame
