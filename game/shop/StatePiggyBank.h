#pragma once
// The popup "StatePiggyBank": the coins in the piggy bank, and from 300 coins its break button,
// which hands every coin to the player and empties it. Below 300 a stand-in button explains why
// it cannot be broken yet.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"
#include "game/shop/PiggyBankController.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace engine {
class RectTransform;
}

class StatePiggyBank : public GameState {
public:
    // While set, the popup opens without its entry animation; the opener clears it.
    static inline bool& ShouldShowWithoutAnim = PiggyBankController::popupShouldShowWithoutAnim;
    static constexpr const char* FullText =
        "Your piggy bank is full! Break it now to get all the coins.";
    static constexpr const char* BreakableText =
        "Break it now to collect the coins, or keep filling it up to 600.";
    static constexpr const char* NotYetText = "Add at least 300 coins to break the piggy bank.";

    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::ui::Image> ProgressImage;
    engine::Ref<engine::ui::Text> Content;
    engine::Ref<engine::ui::Button> PiggyTakeButton;
    engine::Ref<engine::ui::Button> FakeButton;
    engine::Ref<engine::ui::Text> InstructionText;
    engine::Ref<engine::RectTransform> InstructionRect;

    void Start() override;
    void OnEnter(bool isAnim) override;
    // The back key closes the popup, as its close button does.
    void OnKeyBack() override;

    void OnFakeButtonClicked();
    void OnTakeClicked();
    void OnCloseClicked();

    static StatePiggyBank* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void ResetInstruction();
    engine::Vec2 instructionTextOriginalAnchorPos;
    bool _anchorTaken = false;
};
