#include "game/ads/SceneLoadDetector.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"

namespace {
struct DetectorState {
    engine::Ref<SceneLoadDetector> detector;
    std::vector<std::function<void()>> actions;
};
DetectorState& S() { return engine::PerEngine<DetectorState>(); }
}  // namespace

void SceneLoadDetector::Initialize() {
    if (S().detector) return;
    engine::GameObject* go = engine::GameObject::Create("SceneLoadDetector");
    engine::GameObject::DontDestroyOnLoad(go);
    S().detector = go->AddComponent<SceneLoadDetector>();
}

bool SceneLoadDetector::IsInitialized() { return static_cast<bool>(S().detector); }

void SceneLoadDetector::Enqueue(std::function<void()> action) {
    if (action) S().actions.push_back(std::move(action));
}

void SceneLoadDetector::Update() {
    // An action may queue another: that one waits for the next frame.
    auto ready = std::move(S().actions);
    S().actions.clear();
    for (auto& a : ready) a();
}
