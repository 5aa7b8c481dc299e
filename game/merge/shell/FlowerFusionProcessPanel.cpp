#include "game/merge/shell/FlowerFusionProcessPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/shell/PanelViewParts.h"

namespace MergeGame {

namespace {

using PanelViews::Show;

}  // namespace

void FlowerFusionProcessPanel::SetUp() {
    auto showSlot = [this](const engine::Ref<engine::ui::Image>& image,
                           const std::shared_ptr<SoSystem::IntegerVariable>& selected) {
        if (!image) return;
        engine::ui::Sprite sprite;
        const auto info =
            _container && selected ? _container->GetMatInfoAt(selected->Value()) : std::nullopt;
        if (info && _upgradePath)
            if (Board::BoardObjectUpgradeNode* node =
                    _upgradePath->GetNode(info->first, info->second))
                sprite = PanelViews::UiSpriteOf(*node);
        image->sprite = sprite;
        image->gameObject().SetActive(true);
    };
    showSlot(_leftMaterial, _leftSelected);
    showSlot(_rightMaterial, _rightSelected);
    Show(_fusedFlower, false);
}

void FlowerFusionProcessPanel::SetUpLoadingGroupForBreeding() {
    Show(_loadingGroup, true);
    Show(_breedingText, true);
    Show(_tapToCloseText, false);
    if (_fullScreenCloseButton) _fullScreenCloseButton->SetInteractable(false);
    Show(_timeOutText, false);
    Show(_loadIcon, true);
    Show(_failIcon, false);
    if (_notifText) _notifText->text = kBreedingNotice;
}

void FlowerFusionProcessPanel::SetUpFusedFlowerSprite() {
    if (!_fusedFlower) return;
    _fusedFlower->sprite = _fusedFlowerSprite ? _fusedFlowerSprite->Value() : nullptr;
    _fusedFlower->gameObject().SetActive(true);
}

void FlowerFusionProcessPanel::SetUpFailBreddingLoadingGroup() {
    Show(_loadingGroup, true);
    Show(_breedingText, false);
    Show(_timeOutText, true);
    Show(_tapToCloseText, true);
    if (_fullScreenCloseButton) _fullScreenCloseButton->SetInteractable(true);
    Show(_loadIcon, false);
    Show(_failIcon, true);
    if (_notifText) _notifText->text = kFailedNotice;
}

}  // namespace MergeGame
