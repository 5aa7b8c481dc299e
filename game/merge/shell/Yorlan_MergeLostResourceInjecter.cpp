#include "game/merge/shell/Yorlan_MergeLostResourceInjecter.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/UiLayout.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/screens/level_end/StateTimeUp.h"

std::optional<int> Yorlan_MergeLostResourceInjecter::HeartsToShow(int levelNumber,
                                                                  const MergeHearts& hearts) {
    if (levelNumber < hearts.unlockLevel || hearts.greenHearts >= kGreenHeartCap ||
        hearts.heartsPerLevel <= 0)
        return std::nullopt;
    const int count = std::min(hearts.heartsPerLevel, kGreenHeartCap - hearts.greenHearts);
    if (count <= 0) return std::nullopt;
    return count;
}

std::optional<Yorlan_MergeLostResourceInjecter::MergeHearts>
Yorlan_MergeLostResourceInjecter::ReadMergeHearts() const {
    if (!_unlockVeradEvezuLevel || !_userGreenHeart || !_energyPerYorlanLevel) return std::nullopt;
    return MergeHearts{_unlockVeradEvezuLevel->Value(), _userGreenHeart->Value(),
                       _energyPerYorlanLevel->Value()};
}

void Yorlan_MergeLostResourceInjecter::Start() { StartRoutine(WatchRoutine()); }

engine::Routine Yorlan_MergeLostResourceInjecter::WatchRoutine() {
    // Polled frame by frame: the popup's canvas is switched by the state machine.
    // The popup makes its canvas when the state machine first sets it up.
    auto shown = [this] {
        if (!_timeUpCanvas && _timeUpPopup) _timeUpCanvas = _timeUpPopup->Canvas();
        return _timeUpCanvas && _timeUpCanvas->enabled();
    };
    auto hidden = [this] { return !_timeUpCanvas || !_timeUpCanvas->enabled(); };
    while (true) {
        co_await engine::Wait::Until(shown);
        if (!_timeUpPopup)
            _timeUpPopup = _timeUpCanvas->gameObject().GetComponentInChildren<StateTimeUp>(true);
        if (!_presenterParent && _timeUpPopup)
            _presenterParent = _timeUpPopup->Step1PanelTransform();
        const auto hearts = ReadMergeHearts();
        const auto count =
            hearts ? HeartsToShow(GameData::GetCurrentLevel() + 1, *hearts) : std::nullopt;
        if (count && _presenterParent) {
            if (!_managedPresenter && _resourceUIPresenterTemplate) {
                engine::GameObject* row = engine::GameObject::Instantiate(
                    *_resourceUIPresenterTemplate, _presenterParent.get());
                row->transform().SetLocalScale({1, 1, 1});
                _managedPresenter = row->GetComponent<ResourceUIPresenter>();
            }
            if (_managedPresenter) {
                _managedPresenter->SetUp(_energySprite, *count);
                _managedPresenter->gameObject().SetActive(true);
                if (_timeUpPopup) _timeUpPopup->SetExternalRequestShowLostResource(true);
            }
        }
        co_await engine::Wait::Until(hidden);
        if (_managedPresenter) _managedPresenter->gameObject().SetActive(false);
        if (_timeUpPopup) _timeUpPopup->SetExternalRequestShowLostResource(false);
    }
}

Yorlan_MergeLostResourceInjecter* Yorlan_MergeLostResourceInjecter::AttachTo(StateTimeUp& popup) {
    auto* injecter = popup.gameObject().AddComponent<Yorlan_MergeLostResourceInjecter>();
    injecter->_timeUpPopup = &popup;
    injecter->_timeUpCanvas = popup.Canvas();
    injecter->_unlockVeradEvezuLevel =
        MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::kUnlockLevelAsset);
    injecter->_userGreenHeart =
        MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::kEnergyAsset);
    injecter->_energyPerYorlanLevel =
        MergeGame::SharedAsset<SoSystem::IntegerVariable>(MergeGame::kEnergyPerLevelAsset);
    injecter->_energySprite.path = "Sprites/UI/green_heart";

    // The row's template: placed where the loss panel lists what giving up costs.
    engine::GameObject* row = engine::GameObject::CreateUI("MergeLostHearts", &popup.transform());
    row->SetActive(false);
    row->rectTransform()->SetAnchoredPosition({0, -150});
    row->rectTransform()->SetSizeDelta({400, 110});
    auto* presenter = row->AddComponent<ResourceUIPresenter>();
    auto* icon = engine::GameObject::CreateUI("Heart", &row->transform());
    icon->rectTransform()->SetAnchoredPosition({-80, 0});
    icon->rectTransform()->SetSizeDelta({100, 100});
    presenter->_icon = icon->AddComponent<engine::ui::Image>();
    presenter->_icon->raycastTarget = false;
    // Written like the stars' count of the same panel, so that "x20" reads at a glance.
    presenter->_countText = UiLayout::Label(row->transform(), "Quantity", "", {60, 0}, {160, 90});
    injecter->_resourceUIPresenterTemplate = row;
    return injecter;
}
