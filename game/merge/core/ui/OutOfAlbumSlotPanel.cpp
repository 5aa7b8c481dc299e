/*
 * Sells one album slot when the gem balance covers the price.
 */
#include "game/merge/core/ui/OutOfAlbumSlotPanel.h"

#include "engine/core/GameObject.h"
#include "game/merge/core/ui/UIPanel.h"

namespace MergeGame {

void OutOfAlbumSlotPanel::PurschaseAlbumSlot() {
    if (!_collection || !_userGem) return;
    // Read before OpenNewSlot, so the price tested is the price charged: 50 gems at cost 50 pass
    // and raise -50.
    const int cost = _collection->CollectionSlotCost();
    if (_userGem->Value() < cost) {
        if (_onInsufficientGem) _onInsufficientGem->Raise();
        return;
    }
    _collection->OpenNewSlot();
    if (_onRequestedChangeGem) _onRequestedChangeGem->Raise(SoSystem::EventArgs{-cost});
    if (auto* panel = GetComponent<UIPanel>()) panel->Close();
}

}  // namespace MergeGame
