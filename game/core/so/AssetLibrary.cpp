#include "game/core/so/AssetLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"

namespace SoSystem {

std::map<std::string, std::shared_ptr<DataAsset>>& AssetLibrary::Assets() {
    struct Library {
        std::map<std::string, std::shared_ptr<DataAsset>> assets;
    };
    return engine::PerEngine<Library>().assets;
}

std::shared_ptr<DataAsset> AssetLibrary::Find(const std::string& name) {
    auto& all = Assets();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

void AssetLibrary::Register(const std::string& name, std::shared_ptr<DataAsset> asset) {
    Assets()[name] = std::move(asset);
}

bool AssetLibrary::Has(const std::string& name) { return Find(name) != nullptr; }

void AssetLibrary::Unload(const std::string& name) {
    if (auto a = Find(name)) a->Unload();
}

void AssetLibrary::UnloadAll() {
    for (auto& [name, asset] : Assets()) asset->Unload();
}

bool AssetLibrary::ReadDataFile(const std::string& name, engine::JsonNode& out) {
    auto text = engine::Resources::Load<engine::TextAsset>("SO/" + name);
    if (!text) {
        engine::Log::Warning("AssetLibrary - no asset named ", name);
        return false;
    }
    std::string error;
    out = engine::JsonNode::Parse(text->text(), &error);
    if (!out.IsObject()) {
        engine::Log::Warning("AssetLibrary - asset ", name, " is not a JSON object: ", error);
        return false;
    }
    return true;
}

void AssetLibrary::LogWrongType(const std::string& name) {
    engine::Log::Warning("AssetLibrary - asset ", name, " is of another type");
}

void AssetLibrary::LogNameTaken(const std::string& name) {
    engine::Log::Warning("AssetLibrary - an asset named ", name, " already exists");
}

}  // namespace SoSystem
