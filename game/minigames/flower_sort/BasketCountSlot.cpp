/*
 * Writes the basket counter's text and punches it when the count changes. Init sets the goal and
 * resets the count through SetData, which later calls use for each new count. Both numbers live
 * per engine, not in the component, so a copied slot shows the same values through its own
 * remapped text.
 */
#include "game/minigames/flower_sort/BasketCountSlot.h"

#include <string>

#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"

namespace MiniGames::M02FS {

void BasketCountSlot::SetParts(engine::GameObject* tabGlow, engine::ui::Text* basketCount) {
    _tabGlow = tabGlow;
    _basketCountTMP = basketCount;
}

void BasketCountSlot::RemapCopiedReferences(const engine::CopyMap& copies) {
    copies.Remap(_tabGlow);
    copies.Remap(_basketCountTMP);
}

engine::ui::Text* BasketCountSlot::CountText() const { return _basketCountTMP.get(); }

namespace {
struct Shown {
    int max = 0;
    int count = 0;
};
}  // namespace

int& BasketCountSlot::MaxBasketToWin() { return engine::PerEngine<Shown>().max; }
int& BasketCountSlot::CurrentBasketCount() { return engine::PerEngine<Shown>().count; }

void BasketCountSlot::Init(int maxBasketToWin) {
    // Set before SetData, which already writes the goal into the text.
    MaxBasketToWin() = maxBasketToWin;
    SetData(0);
}

void BasketCountSlot::SetData(int count) {
    CurrentBasketCount() = count;
    if (!_basketCountTMP) return;
    if (count != 0 && !GameTutorialManager::I()->IsDuringTutor()) {
        engine::Transform& t = _basketCountTMP->transform();
        // Ends the earlier punch first, so quick counts do not stack their scaling.
        engine::Tweens::Kill(t, true);
        engine::Tweens::PunchScale(t, {1, 1, 1}, 0.3f, 3, 1);
    }
    _basketCountTMP->text = std::to_string(count) + "/" + std::to_string(MaxBasketToWin());
}

void BasketCountSlot::SetActiveGlow() {
    if (engine::GameObject* glow = _tabGlow.get(); glow && !glow->activeSelf())
        glow->SetActive(true);
}

}  // namespace MiniGames::M02FS
