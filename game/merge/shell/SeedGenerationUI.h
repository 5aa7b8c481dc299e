#pragma once
// The look of the seed generator button: the normal icon below boost level 2, the active icon
// with the level number from 2 on; and the boost button, shown once the current board has
// enough cells without a bush.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardDescriptionList.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame {

class SeedGenerationUI : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _currentBoostLevel;
    std::shared_ptr<SoSystem::IntegerVariable> _userBoardLevel;  // 1-based
    std::shared_ptr<SoSystem::IntegerVariable> _spaceNeedToUnlockBoostButton;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    std::shared_ptr<Board::BoardDescriptionList> _boardsDescription;
    engine::Ref<engine::ui::Image> _seedGenerationButton;
    engine::ui::Sprite _normalBoostSprite;
    engine::ui::Sprite _activeBoostSprite;
    engine::Ref<engine::ui::Text> _boostLevelText;
    engine::Ref<engine::GameObject> _normalBoostIcon;
    engine::Ref<engine::GameObject> _onActiveBoostIcon;
    engine::Ref<engine::GameObject> _boostButton;

    void UpdateAppearence(int boostLevel);
    // Two frames after the request (the board has taken its latest change by then).
    void UpdateBoostButtonAppearance();

    // The current board's cells minus its bushes (LevelBlocker objects) reach `needed`. False
    // without a board for the level.
    static bool EnoughSpaceForBoost(Board::BoardDescriptionList* boards, int userBoardLevel,
                                    Board::BoardObjectPresenceList& objects, int needed);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Delay_UpdateBoostButtonAppearance();
    void Listen(bool on);
};

}  // namespace MergeGame
