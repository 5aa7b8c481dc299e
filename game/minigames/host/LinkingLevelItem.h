#pragma once
// A row of the linking game's level list: locked (with the tile-game level that unlocks it),
// playable (with its coin reward and Play), completed, or coming soon.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/minigames/host/MiniGameLevelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class LinkingLevelItem : public MiniGameLevelItem {
public:
    enum class LevelItemState { Lock = 0, Unlock = 1, Complete = 2, ComingSoon = 3 };
    struct LinkingLevelItemData {
        LevelItemState State = LevelItemState::Lock;
        int Level = 0;
        int LevelToUnlock = 0;
        int CoinReward = 0;
    };

    engine::Ref<engine::GameObject> lockPart, unlockPart, comingSoonPart, completePart, levelPart;
    engine::Ref<engine::ui::Image> backgroundImg;
    std::vector<std::string> backgroundSprites;  // 0 playable rows, 1 the others
    engine::Ref<engine::ui::Text> levelText, lockLevelText, rewardText;

    void UpdateUI(const void* data) override;
    void OnClick() override;
    const LinkingLevelItemData& levelItemData() const { return _levelItemData; }

    // The row's object template.
    static void Build(engine::GameObject& root);

private:
    LinkingLevelItemData _levelItemData;
};
