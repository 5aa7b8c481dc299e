#pragma once
// A template by its resource path; loaded templates are kept for the process.
#include <map>
#include <memory>
#include <string>

#include "game/level/content/SmartLoadingObject.h"

class PathSmartLoadingObject : public SmartLoadingObject {
public:
    explicit PathSmartLoadingObject(std::string objectPath) : objectPath(std::move(objectPath)) {}

    bool NeedToPreload() override;
    std::shared_ptr<engine::Prefab> GetObject() override;

    // The kept template of the path, loading it on first use; none when there is no resource.
    static std::shared_ptr<engine::Prefab> LoadObject(const std::string& path);
    static bool HasPathExist(const std::string& path);

    std::string objectPath;

private:
    static std::map<std::string, std::shared_ptr<engine::Prefab>>& AllLoadedObjects();
};
