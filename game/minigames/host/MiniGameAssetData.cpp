/*
 * Finds sounds and templates by a linear search; the returned pointers lead into the lists'
 * vectors and last until those are changed.
 */
#include "game/minigames/host/MiniGameAssetData.h"

namespace MiniGames {

const MiniGameAudioItem* MiniGameAudioList::GetAudioItem(const std::string& name) const {
    for (const MiniGameAudioItem& item : MiniGameAudioItems)
        if (item.AudioName == name) return &item;
    return nullptr;
}

const MiniGameTemplateItem* MiniGameTemplateItemList::GetTemplate(const std::string& name) const {
    // Empty templates are skipped before their name is read.
    for (const MiniGameTemplateItem& item : MiniGameParticleItems)
        if (item.Template && item.Template.name() == name) return &item;
    return nullptr;
}

}  // namespace MiniGames
