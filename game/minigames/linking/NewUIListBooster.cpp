#include "game/minigames/linking/NewUIListBooster.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/minigames/linking/PellarinManager.h"

void NewUIListBooster::updateUIAllBooster() {
    for (auto& item : m_ListNewItemBoosters)
        if (item) item->updateUI();
}

void NewUIListBooster::checkLockAllBooster() {
    for (auto& item : m_ListNewItemBoosters)
        if (item) item->checkLock();
}

NewItemBooster* NewUIListBooster::findItemBooster(NewItemBooster::TypeBooster type) const {
    for (const auto& item : m_ListNewItemBoosters)
        if (item && item->m_TypeBooster == type) return item.get();
    return nullptr;
}

void NewUIListBooster::checkDeselect() {
    if (PellarinManager* b = board.get(); b && b->isAction) return;
    if (NewItemBooster* armed = GetCurrentItemBooster()) armed->onDeselect();
}

void NewUIListBooster::blurAllExcept() {
    for (auto& item : m_ListNewItemBoosters)
        if (item && item->m_TypeBooster != currentTypeBooster) item->blur();
}

void NewUIListBooster::highlighAll() {
    for (auto& item : m_ListNewItemBoosters)
        if (item) item->highlight();
}

void NewUIListBooster::updateUIBooster() {
    if (NewItemBooster* armed = GetCurrentItemBooster()) armed->updateUI();
}
