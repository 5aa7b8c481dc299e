#pragma once
// The assets of the running program by name, each loaded once and shared by reference.
//
//   auto energy = SoSystem::AssetLibrary::Load<SoSystem::IntegerVariable>("Merge/Energy");
//
// Load gives the registered asset of that name (loading it again if it was unloaded), or reads
// "SO/<name>.json" from the assets folder into a new asset of type T, registers and loads it.
// Create makes a new asset in code under a free name. A name held by an asset of another type,
// or a data file that is missing or not a JSON object, logs and gives an empty pointer.
// The library is emptied for every new engine. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "game/core/so/DataAsset.h"

namespace SoSystem {

class AssetLibrary {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        if (auto existing = Find(name)) {
            auto typed = std::dynamic_pointer_cast<T>(existing);
            if (!typed) {
                LogWrongType(name);
                return nullptr;
            }
            if (!typed->isLoaded()) typed->Load();
            return typed;
        }
        engine::JsonNode fields;
        if (!ReadDataFile(name, fields)) return nullptr;
        auto asset = std::make_shared<T>();
        asset->SetName(name);
        asset->ReadFields(fields);
        Register(name, asset);
        asset->Load();
        return asset;
    }

    template <class T>
    static std::shared_ptr<T> Create(const std::string& name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        if (Find(name)) {
            LogNameTaken(name);
            return nullptr;
        }
        auto asset = std::make_shared<T>();
        asset->SetName(name);
        Register(name, asset);
        asset->Load();
        return asset;
    }

    // Runs the unload rule; the asset stays registered, and its holders keep it.
    static void Unload(const std::string& name);
    static void UnloadAll();
    static bool Has(const std::string& name);

private:
    static std::shared_ptr<DataAsset> Find(const std::string& name);
    static void Register(const std::string& name, std::shared_ptr<DataAsset> asset);
    static bool ReadDataFile(const std::string& name, engine::JsonNode& out);
    static void LogWrongType(const std::string& name);
    static void LogNameTaken(const std::string& name);
    static std::map<std::string, std::shared_ptr<DataAsset>>& Assets();
};

}  // namespace SoSystem
