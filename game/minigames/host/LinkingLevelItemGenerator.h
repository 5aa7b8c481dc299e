#pragma once
// The linking game's level list: one row per mini-game level of the unlock ranges and a
// coming-soon row, each locked until the tile game reaches its requirement.
#include "game/minigames/host/MiniGameLevelItemGenerator.h"

class LinkingLevelItemGenerator : public MiniGameLevelItemGenerator {
public:
    static constexpr const char* kTemplate = "MiniGame/LinkingLevelItem";
    static constexpr float kRowPitch = 414;

    LinkingLevelItemGenerator() : MiniGameLevelItemGenerator(kTemplate) {}
    // The row template, registered with the scene's resources.
    static void RegisterTemplates();
    void GenerateLevelItems(int mainGameLevel, const LevelUnlockConfig& config,
                            engine::RectTransform& verticalContainer) override;
    bool CheckNewLevelUnlock(int mainGameLevel, const LevelUnlockConfig& config) override;
};
