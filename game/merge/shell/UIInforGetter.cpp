#include "game/merge/shell/UIInforGetter.h"

#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/shell/CustomerPanel.h"
#include "game/merge/shell/FlowerCollectionPanels.h"
#include "game/merge/shell/FlowerContainerPanel.h"
#include "game/merge/shell/FusionFlowerInspecPanel.h"

namespace MergeGame {

CustomerPanel* UIInforGetter::CustomterPanel() const { return _customerPanel.get(); }
FlowerContainerPanel* UIInforGetter::FlowerContainerPanel() const {
    return _flowerContainerPanel.get();
}
FusionFlowerInspecPanel* UIInforGetter::FusionFlowerInspecPanel() const {
    return _fusionFlowerInspecPanel.get();
}
FlowerCollectionPageContainer* UIInforGetter::FlowerCollectionPageContainer() const {
    return _flowerCollectionPageContainer.get();
}
IntegerVariableToText* UIInforGetter::HudCoinTextDisplayer() const {
    return _hudCoinTextDisplayer.get();
}
IntegerVariableToText* UIInforGetter::HudGemTextDisplayer() const {
    return _hudGemTextDisplayer.get();
}
IntegerVariableToText* UIInforGetter::HudEnergyTextDisplayer() const {
    return _hudEnergyTextDisplayer.get();
}

}  // namespace MergeGame
