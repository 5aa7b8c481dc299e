#pragma once
// One in-level booster button: locked (with its unlock level), free, in stock with its count, or
// out of stock; and a short count-up when boosters are added during the level. Its only input
// gate is MainButton's interactable flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class BoosterButton : public engine::Behaviour {
public:
    ::BoosterType BoosterType = ::BoosterType::Hint;
    engine::Ref<engine::ui::Button> MainButton;
    engine::Ref<engine::GameObject> ActivePart;
    engine::Ref<engine::GameObject> DisactivePart;
    // Its parent object is the count badge.
    engine::Ref<engine::ui::Text> QuanlityText;
    engine::Ref<engine::ui::Text> LevelRequiredText;
    engine::Ref<engine::GameObject> OutOfStock;
    engine::Ref<engine::GameObject> FreeLabel;
    std::string TutInstructionText;
    engine::TweenHandle increaseAnimSeq;

    void Start() override;

    // Redraws the button; presses are taken only when isUsable (and the booster is unlocked).
    void UpdateBoosterUI(bool isUsable);
    // Counts up to the stored count after quantity boosters were added.
    void DoAnimIncrease(int quantity);
    // Ends a running count-up at its final state.
    void KillAnimIncrease();

    // The button object `name` under parent with its parts: "Active" (with the badge "Badge" and
    // its "Quantity" text, "OutOfStock" and "Free"), "Locked" with its "LevelRequired" text.
    static BoosterButton* Create(const std::string& name, engine::Transform* parent,
                                 ::BoosterType type);

private:
    void WriteLevelRequired();
    engine::GameObject* Badge() const;
};
