#pragma once
// The merge scene's directory of its main panels, the seed generator and the top bar's icons and
// counters, through which panels, tutorials and board objects reach them. Found or made on first
// use; what the scene has not set reads as none.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/base/Singleton.h"

namespace MergeGame {

class CustomerPanel;
class FlowerCollectionPageContainer;
class FlowerContainerPanel;
class FusionFlowerInspecPanel;
class IntegerVariableToText;

class UIInforGetter : public Utils::MonoSingleton<UIInforGetter> {
public:
    // Set up with the scene.
    engine::Ref<CustomerPanel> _customerPanel;
    engine::Ref<MergeGame::FlowerContainerPanel> _flowerContainerPanel;
    engine::Ref<MergeGame::FusionFlowerInspecPanel> _fusionFlowerInspecPanel;
    engine::Ref<MergeGame::FlowerCollectionPageContainer> _flowerCollectionPageContainer;
    engine::Ref<engine::GameObject> _seedGenerator;
    engine::Ref<engine::Transform> _hudCoinImage, _hudGemImage, _hudEnergyImage;
    engine::Ref<IntegerVariableToText> _hudCoinTextDisplayer, _hudGemTextDisplayer,
        _hudEnergyTextDisplayer;

    // Defined with the panels' types complete.
    CustomerPanel* CustomterPanel() const;
    MergeGame::FlowerContainerPanel* FlowerContainerPanel() const;
    MergeGame::FusionFlowerInspecPanel* FusionFlowerInspecPanel() const;
    MergeGame::FlowerCollectionPageContainer* FlowerCollectionPageContainer() const;
    engine::GameObject* SeedGenerator() const { return _seedGenerator.get(); }
    engine::Transform* HudCoinImage() const { return _hudCoinImage.get(); }
    engine::Transform* HudGemImage() const { return _hudGemImage.get(); }
    engine::Transform* HudEnergyImage() const { return _hudEnergyImage.get(); }
    IntegerVariableToText* HudCoinTextDisplayer() const;
    IntegerVariableToText* HudGemTextDisplayer() const;
    IntegerVariableToText* HudEnergyTextDisplayer() const;
};

}  // namespace MergeGame
