#pragma once
// Which level list builder each mini-game uses.
#include <memory>
#include <vector>

#include "game/minigames/host/MiniGameLevelItemGenerator.h"
#include "game/minigames/host/MiniGameType.h"

struct LevelItemGeneratorList {
    struct LevelItemGeneratorDetail {
        MiniGameType miniGameType;
        std::shared_ptr<MiniGameLevelItemGenerator> generator;
    };
    std::vector<LevelItemGeneratorDetail> levelItemGeneratorList;

    // The built-in list: Linking has its level list, the flower-sort game only the base.
    static LevelItemGeneratorList BuiltIn();
    // The first entry's builder for the game, or null.
    std::shared_ptr<MiniGameLevelItemGenerator> Find(MiniGameType type) const;
};
