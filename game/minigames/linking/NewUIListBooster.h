#pragma once
// The bar of boosters under the linking board: which item is armed and the refreshes of their
// counts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/NewItemBooster.h"

class PellarinManager;

class NewUIListBooster : public engine::Behaviour {
public:
    std::vector<engine::Ref<NewItemBooster>> m_ListNewItemBoosters;
    NewItemBooster::TypeBooster currentTypeBooster = NewItemBooster::TypeBooster::None;
    // The board controller the bar arms (set by the scene's builder).
    engine::Ref<PellarinManager> board;

    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        for (auto& item : m_ListNewItemBoosters) copies.Remap(item);
        copies.Remap(board);
    }

    void updateUIAllBooster();
    // The items' locks for the save's current level.
    void checkLockAllBooster();
    NewItemBooster* GetCurrentItemBooster() const { return findItemBooster(currentTypeBooster); }
    NewItemBooster* findItemBooster(NewItemBooster::TypeBooster type) const;
    // Disarms the armed item unless the board is busy.
    void checkDeselect();
    void blurAllExcept();
    void highlighAll();
    void updateUIBooster();
};
