#pragma once
// The merge mode's debug panel: edits the energy, gems, coins and the highest boost level,
// shows or hides the inventory, album and boost buttons, and puts a flower of a chosen branch
// into the inventory. Only debug builds put it into a scene (AddTo).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeNode.h"
#include "game/merge/shell/MaterialFlowerContainer.h"

namespace MergeGame {

class CheatPanel : public engine::Behaviour {
public:
    static constexpr int kFlowerLevel = 8;
    static constexpr int kHighestBoostLevel = 7;

    // Set up with the scene.
    Board::BoardObjectUpgradeNode* _level6Node = nullptr;  // owned by the upgrade graph
    std::shared_ptr<SoSystem::IntegerVariable> _energy;
    std::shared_ptr<SoSystem::IntegerVariable> _gem;
    std::shared_ptr<SoSystem::IntegerVariable> _coin;
    std::shared_ptr<SoSystem::IntegerVariable> _maxBoostLevel;
    engine::Ref<MaterialFlowerContainer> _container;
    engine::Ref<engine::ui::InputField> _energyInput;
    engine::Ref<engine::ui::InputField> _gemInput;
    engine::Ref<engine::ui::InputField> _coinInput;
    engine::Ref<engine::ui::InputField> _maxBoostLevelInput;
    engine::Ref<engine::ui::Dropdown> _flowerDropdown;
    engine::Ref<engine::ui::Toggle> _containerToggle;
    engine::Ref<engine::ui::Toggle> _collectionToggle;
    engine::Ref<engine::ui::Toggle> _boostToggle;
    engine::Ref<engine::ui::Button> _openContainerButton;
    engine::Ref<engine::ui::Button> _openCollectionButton;
    engine::Ref<engine::ui::Button> _boostButton;
    engine::Ref<engine::ui::Button> _cheatButton;

    // The panel on that object in a debug build; nothing (and none added) in any other build.
    static CheatPanel* AddTo(engine::GameObject& go);

    void SetUp();
    // A level-8 flower of the chosen branch; a full inventory gets one more slot first.
    void AddToStorate();
    // A field that does not hold a whole number leaves its value as it is.
    void Apply();
};

}  // namespace MergeGame
