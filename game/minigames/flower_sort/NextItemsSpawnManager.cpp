#include "game/minigames/flower_sort/NextItemsSpawnManager.h"

#include "game/core/NotBuilt.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"

namespace MiniGames::M02FS {

void NextItemsSpawnManager::Init() {
    NotBuilt("NextItemsSpawnManager - the conveyor's items (none comes)");
    _isCancelRepeat = false;
    _subscriptions.push_back(
        GameTutorialManager::IsDoneTutorialAction().AddListener(this, [this] { ReInvokeSpawn(); }));
}

void NextItemsSpawnManager::ReInvokeSpawn() { _isCancelRepeat = false; }

void NextItemsSpawnManager::ResetAll() {
    _isCancelRepeat = true;
    LeaveDoneEvent();
}

void NextItemsSpawnManager::OnDisable() { LeaveDoneEvent(); }

void NextItemsSpawnManager::LeaveDoneEvent() {
    // As an event's removal does: one subscription a time.
    if (_subscriptions.empty()) return;
    GameTutorialManager::IsDoneTutorialAction().RemoveListener(_subscriptions.back());
    _subscriptions.pop_back();
}

}  // namespace MiniGames::M02FS
