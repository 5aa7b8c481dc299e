/*
 * Shows or hides the count-down parts by comparing two shared variables, once on enable and again
 * on each change of the heart count.
 */
#include "game/merge/core/ui/TopPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/so/Handler.h"

namespace MergeGame {
namespace {
// Subscribe and Unsubscribe both build their handler here, so target, method and name match.
SoSystem::Handler<int32_t> CountHandler(TopPanel* self) {
    return SoSystem::Handler<int32_t>::Bind(self, &TopPanel::ShowHideGreenHeartDowndownGroup,
                                            "ShowHideGreenHeartDowndownGroup");
}
}  // namespace

void TopPanel::OnEnable() {
    if (_greenHeart) _greenHeart->OnValueChange.Subscribe(CountHandler(this));
    ShowHideGreenHeartDowndownGroup(_greenHeart ? _greenHeart->Value() : 0);
}

void TopPanel::OnDisable() {
    if (_greenHeart) _greenHeart->OnValueChange.Unsubscribe(CountHandler(this));
}

void TopPanel::ShowHideGreenHeartDowndownGroup(int32_t /*newValue*/) {
    // With a cap of 5, 4 hearts show the parts and 5 hide them.
    const bool regenerating =
        _greenHeart && _freeGreenHeartCap && _greenHeart->Value() < _freeGreenHeartCap->Value();
    for (const auto& part : _greenHeartCountGroup)
        if (part) part->SetActive(regenerating);
}

}  // namespace MergeGame
