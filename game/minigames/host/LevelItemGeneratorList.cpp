#include "game/minigames/host/LevelItemGeneratorList.h"

#include "game/minigames/host/LinkingLevelItemGenerator.h"

LevelItemGeneratorList LevelItemGeneratorList::BuiltIn() {
    return {{{MiniGameType::Linking, std::make_shared<LinkingLevelItemGenerator>()},
             {MiniGameType::FlowerSort, std::make_shared<MiniGameLevelItemGenerator>()}}};
}

std::shared_ptr<MiniGameLevelItemGenerator> LevelItemGeneratorList::Find(MiniGameType type) const {
    for (const LevelItemGeneratorDetail& detail : levelItemGeneratorList)
        if (detail.miniGameType == type) return detail.generator;
    return nullptr;
}
