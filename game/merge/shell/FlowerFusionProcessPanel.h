#pragma once
// The panel shown while a breeding runs: the two chosen flowers, a waiting message, then the new
// flower or the failure state, which alone lets the full-screen close button close it. Its
// states are set by whichever operation the scene's breeding events call last. Main thread only.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/RuntimeSprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace MergeGame {

class FlowerFusionProcessPanel : public engine::Behaviour {
public:
    static constexpr const char* kBreedingNotice = "This usually takes around 10-30 seconds";
    static constexpr const char* kFailedNotice =
        "Breeding failed due to a system error. Please try again.";

    // Set up with the scene.
    std::shared_ptr<Board::BoardObjectUpgradeGraph> _upgradePath;
    std::shared_ptr<SoSystem::IntegerVariable> _leftSelected, _rightSelected;
    engine::Ref<MaterialFlowerContainer> _container;
    std::shared_ptr<SpriteVariable> _fusedFlowerSprite;
    engine::Ref<engine::ui::Image> _leftMaterial, _rightMaterial;
    engine::Ref<RuntimeSpriteImage> _fusedFlower;
    engine::Ref<engine::GameObject> _loadingGroup;
    engine::Ref<engine::ui::Text> _breedingText, _timeOutText, _notifText, _tapToCloseText;
    engine::Ref<engine::ui::Image> _loadIcon, _failIcon;
    engine::Ref<engine::ui::Button> _fullScreenCloseButton;

    // While the selections still hold the two slots.
    void SetUp();
    void SetUpLoadingGroupForBreeding();
    void SetUpFusedFlowerSprite();
    void SetUpFailBreddingLoadingGroup();
};

}  // namespace MergeGame
