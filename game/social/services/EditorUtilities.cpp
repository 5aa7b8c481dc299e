#include "game/social/services/EditorUtilities.h"

EditorPackage& EditorPackage::I() {
    static EditorPackage instance;
    return instance;
}

std::string EditorScene::GetObjectPath(const engine::GameObject& obj) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* g = &obj; g; g = g->parentObject()) chain.push_back(g);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->name();
    return path;
}

engine::GameObject* EditorScene::AutoCreateObject(const std::string& name,
                                                  engine::Transform* parent) {
    if (parent) {
        // By exact name: a name holding "/" is not a path here.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject().name() == name)
                return &parent->GetChild(i)->gameObject();
    } else if (engine::GameObject* found = engine::GameObject::Find(name)) {
        return found;
    }
    engine::GameObject* created = engine::GameObject::Create(name);
    if (parent) created->transform().SetParent(parent, true);
    return created;
}

namespace {
template <class V>
engine::JsonNode ObjectOf(const std::vector<std::pair<std::string, V>>& values) {
    engine::JsonNode node = engine::JsonNode::Object();
    for (const auto& [key, value] : values) node.Set(key, engine::JsonNode(value));
    return node;
}
}  // namespace

namespace JSONCommon {
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, std::string>>& values) {
    return ObjectOf(values);
}
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, engine::JsonNode>>& values) {
    return ObjectOf(values);
}
engine::JsonNode CreateNode(const std::vector<std::pair<std::string, int32_t>>& values) {
    return ObjectOf(values);
}
}  // namespace JSONCommon
