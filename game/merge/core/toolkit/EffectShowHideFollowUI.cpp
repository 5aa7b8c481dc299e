#include "game/merge/core/toolkit/EffectShowHideFollowUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace MergeGame {

void EffectShowHideFollowUI::Update() {
    if (engine::Time::frameCount() % 10 != 0) return;
    bool shown = false;
    if (_uiController) {
        for (const auto& panel : _ignorePanels) {
            if (panel && _uiController(*panel)) {
                shown = true;
                break;
            }
        }
    }
    for (const auto& graphic : _awareUiElemenents) {
        if (graphic && graphic->enabled()) {
            shown = false;
            break;
        }
    }
    if (_paricleSystem) _paricleSystem->gameObject().SetActive(shown);
}

}  // namespace MergeGame
