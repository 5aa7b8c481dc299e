/*
 * Gives a mini-game its common start, installing its sounds and reading its canvas order, and
 * looks up its templates by name.
 */
#include "game/minigames/host/MiniGame.h"

#include "engine/core/Text.h"
#include "game/minigames/host/MiniGameAudioManager.h"

namespace MiniGames {

void MiniGame::Load(MiniGameData data) {
    MiniGameAudioManager::SetAudioList(miniGameAssetData.MiniGameAudioList);
    auto it = data.find("canvas_sort_order");
    // Parsed into a local, so a missing or malformed value leaves canvasSortOrder as it was.
    int order = 0;
    if (it != data.end() && engine::Text::ParseInt(it->second, order)) canvasSortOrder = order;
}

engine::Prefab MiniGame::GetTemplate(const std::string& templateName) {
    const MiniGameTemplateItem* item =
        miniGameAssetData.MiniGameTemplateItemList.GetTemplate(templateName);
    return item ? item->Template : engine::Prefab();
}

}  // namespace MiniGames
