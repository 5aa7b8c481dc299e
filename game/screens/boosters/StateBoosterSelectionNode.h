#pragma once
// One pre-booster toggle of the booster selection. Its look tells the state: locked below the
// booster's unlock level; switched on with a count, or by an unlimited period (with the time
// left, and then it cannot be switched off); switched off with a count, or out of stock (a press
// then opens its shop); or the subject of the pre-booster tutorial. Switching writes the
// booster's "IsActive" key, which outlives the level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine::ui {
class Text;
}

class StateBoosterSelectionNode : public engine::Behaviour {
public:
    BoosterType boosterType = BoosterType::ExtraTime;
    std::string ShopPopupName = "StateShopTime";
    engine::Ref<engine::GameObject> LockedPart;
    engine::Ref<engine::GameObject> UnlockedPart;
    engine::Ref<engine::ui::Text> Quantity;
    engine::Ref<engine::GameObject> ActivePart;
    engine::Ref<engine::GameObject> UnlimitedPart;
    engine::Ref<engine::ui::Text> UnlimitedTime;
    engine::Ref<engine::GameObject> DisactivePart;
    engine::Ref<engine::GameObject> OutOfStockPart;
    engine::Ref<engine::GameObject> TutorialPart;
    bool isTurnedOnTutorial = false;

    // Locked or unlocked look by the level being played (a locked node is switched off).
    void UpdatePreboosterAvaiability();
    // The owned count, when there is at least one.
    void UpdatePreboosterQuantity();
    // On when unlimited, or when stored on with a count; else off.
    void CheckHistoryAndUpdateUI();
    // The unlimited time left; falls back to the stored switch once the period has ended.
    void UpdatePerSecond();
    bool IsActive() const;
    void SaveStatusActive(bool active);
    void ActivePrebooster();
    void DisActivePrebooster();
    void ActiveForTutorial();
    void OnBoosterClicked();

    // A toggle object `name` under parent with its parts, its labels and its button.
    static StateBoosterSelectionNode* Create(engine::Transform& parent, const std::string& name,
                                             BoosterType type, const std::string& shopPopupName,
                                             engine::Vec2 position);

private:
    bool IsLocked() const;
};
