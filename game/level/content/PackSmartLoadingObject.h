#pragma once
// A template by its position in a pack folder's load order ("Packs/<pack>"). The folder's
// templates are loaded together on first use and kept for the process.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/content/SmartLoadingObject.h"

class PackSmartLoadingObject : public SmartLoadingObject {
public:
    PackSmartLoadingObject(std::string packPath, int indexOfPack)
        : packPath(std::move(packPath)), indexOfPack(indexOfPack) {}

    bool NeedToPreload() override;
    // Spawns and despawns the template twice, so the pool holds instances before a level needs
    // them.
    std::shared_ptr<engine::Prefab> GetObject() override;

    // Every template of the folder, sorted as the resources list them; loaded once per folder.
    static const std::vector<std::shared_ptr<engine::Prefab>>& LoadPack(const std::string& folder);
    static bool HasPackExist(const std::string& folder);

    std::string packPath;
    int indexOfPack = 0;

private:
    static std::map<std::string, std::vector<std::shared_ptr<engine::Prefab>>>& AllLoadedPack();
};
