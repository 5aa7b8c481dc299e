#pragma once
// Small helpers of the social services' tooling that the game carries along: scene lookups by
// object path, a find-or-create for named objects, and JSON objects built from ordered maps.
// The asset and package tooling only acts in the editor; in the game it answers nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

class EditorPackage {
public:
    static EditorPackage& I();

    bool LoadingPackage = false;

    void InstallPackage(const std::string& /*packagePath*/) {}
    void RemovePackage(const std::string& /*packageName*/) {}
    void OnAddPackage() {}
    void OnRemovePackage() {}
};

class EditorScene {
public:
    // "/Root/Child/Object": the names from the root down to the object itself.
    static std::string GetObjectPath(const engine::GameObject& obj);

    // The child `name` of parent (or the scene's object of that name without a parent); when
    // there is none, a new empty object of that name at the world origin, under parent.
    static engine::GameObject* AutoCreateObject(const std::string& name,
                                                engine::Transform* parent = nullptr);
    static engine::GameObject* CreateObjectFromTemplate(const std::string& /*path*/,
                                                        engine::Transform* /*parent*/ = nullptr) {
        return nullptr;
    }
    static engine::GameObject* CreateEmptyObject(const std::string& /*name*/,
                                                 engine::Transform* /*parent*/ = nullptr) {
        return nullptr;
    }

    // Every T in the loaded scenes, inactive ones included. With singletonAlert, more than
    // one found warns once per instance, naming where it stands.
    template <class T>
    static std::vector<T*> FindComponentsOfType(bool singletonAlert = false) {
        std::vector<T*> found = engine::FindObjectsOfType<T>(true);
        if (singletonAlert && found.size() > 1)
            for (T* t : found)
                engine::Log::Warning(engine::FullTypeName<T>(),
                                     " duplicated: ", GetObjectPath(t->gameObject()));
        return found;
    }
    template <class T>
    static std::vector<engine::GameObject*> FindObjectsOfType(bool singletonAlert = false) {
        std::vector<engine::GameObject*> objects;
        for (T* t : FindComponentsOfType<T>(singletonAlert)) objects.push_back(&t->gameObject());
        return objects;
    }
    // Adds a T to parent unless the scenes already hold one.
    template <class T>
    static T* AutoAddComponent(engine::GameObject& parent) {
        std::vector<T*> found = FindComponentsOfType<T>(true);
        if (!found.empty()) return nullptr;
        return parent.AddComponent<T>();
    }
};

namespace JSONCommon {
// A JSON object whose members follow the pairs' order.
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, std::string>>& values);
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, engine::JsonNode>>& values);
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, int32_t>>& values);
}  // namespace JSONCommon

struct SerializableButton {
    explicit SerializableButton(std::string name) : Name(std::move(name)) {}
    std::string Name;
};
